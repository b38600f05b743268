// The run-time work tables as a program user makes them: only the owner's routine makes a
// table, of a fixed layout under a name of that layout's form; another workstation takes the
// rows over; the routine drops work tables only.
#include "funkcije/RadneTablice.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

using namespace funkcije;

namespace {

const QString kGuid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

QString poruka(const std::function<void()>& korak) {
    try {
        korak();
    } catch (const ado::EDatabaseError& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(RadneTablice, AProgramUserMakesOnlyTheLayoutsUnderTheirNames) {
    ado::TADOConnection& blagajnik = testsupport::connMain();
    // Not by itself: the program's users create no table.
    EXPECT_TRUE(poruka([&] {
                    blagajnik.Execute("CREATE TABLE _POS_1_Zaglavlja_" + kGuid + " (ID uuid)");
                }).contains("Nemate pravo na tu radnju u shemi public"));
    const struct {
        const char* opis;
        QString izgled, naziv, povezana, greska;
    } slucajevi[] = {
        {"unknown layout", "Nepostojeci", "_POS_1_Zaglavlja_" + kGuid, {}, "Nepoznat izgled radne tablice"},
        {"name of another layout", izgled::POSZaglavlja, "_POS_1_Stavke_" + kGuid, {}, "nije ispravan"},
        {"a statement for a name",
         izgled::POSZaglavlja,
         "_POS_1_Zaglavlja_x; DROP TABLE Valute",
         {},
         "nije ispravan"},
        {"a master table's name", izgled::ObavijestiBlagajne, "Valute", {}, "nije ispravan"},
        {"items without their header",
         izgled::POSStavkePozicija,
         "_POS_Pozicije_1_Stavke_" + kGuid,
         {},
         "Naziv povezane tablice"},
    };
    for (const auto& s : slucajevi)
        EXPECT_TRUE(
            poruka([&] { KreirajRadnuTablicu(blagajnik, s.izgled, s.naziv, s.povezana); }).contains(s.greska))
            << s.opis;
    EXPECT_FALSE(blagajnik.ExecuteScalar("SELECT to_regclass('valute')").isNull());

    // A till's set of the new screen: its items tell the header of every change.
    const QString z = "_POS_Pozicije_2_Zaglavlja_" + kGuid, st = "_POS_Pozicije_2_Stavke_" + kGuid;
    KreirajRadnuTablicu(blagajnik, izgled::POSZaglavljaPozicija, z);
    KreirajRadnuTablicu(blagajnik, izgled::POSStavkePozicija, st, z);
    EXPECT_TRUE(poruka([&] {
                    KreirajRadnuTablicu(blagajnik, izgled::POSZaglavljaPozicija, z);
                }).contains(QString::fromUtf8("Taj objekt već postoji u bazi")));
    blagajnik.Execute(
        "INSERT INTO " + z +
        " (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "PosBlagajnaBlagajnaID, Datum, Broj, Pozicija, UpdateTime) VALUES (gen_random_uuid(), "
        "gen_random_uuid(), gen_random_uuid(), gen_random_uuid(), gen_random_uuid(), now(), 1, 4, "
        "'2020-01-01')");
    // Another workstation (the waiters' server) writes an item of the position.
    auto drugi = testsupport::newConnection();
    drugi->Execute("INSERT INTO " + st + " (ID, RedniBroj, RobaID, Pozicija) VALUES (gen_random_uuid(), 1, " +
                   "gen_random_uuid(), 4)");
    EXPECT_GT(blagajnik.ExecuteScalar("SELECT UpdateTime FROM " + z).toDateTime().date().year(), 2020);

    // Dropped by the routine, items first; a table that is not a work table is refused.
    EXPECT_TRUE(poruka([&] { ObrisiRadnuTablicu(blagajnik, "Valute"); }).contains("nije radna tablica"));
    EXPECT_TRUE(ObrisiRadnuTablicu(*drugi, st));
    EXPECT_TRUE(ObrisiRadnuTablicu(blagajnik, z));
    EXPECT_FALSE(ObrisiRadnuTablicu(blagajnik, z));
    EXPECT_TRUE(blagajnik.ExecuteScalar("SELECT to_regclass('" + z.toLower() + "')").isNull());
}
