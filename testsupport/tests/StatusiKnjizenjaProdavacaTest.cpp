// The posting statuses a sales clerk sets on a database that holds the module rights: the code
// table is the administration's, so the clerk's work only reads it; a status the administrator
// renamed or removed stops the clerk with a message naming it and who mends it, and the
// administrator's own work writes it back as it shipped.
#include "framework/StatusKnjizenja.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

QString tekst(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql).toString();
}

} // namespace

TEST(StatusiKnjizenjaProdavaca, TheClerkReadsTheShippedStatusesAndTheAdministratorMendsThem) {
    if (!testsupport::drziPravaModula())
        GTEST_SKIP() << "the suite's folder does not hold the module rights";
    ado::TADOConnection& prodavac = testsupport::connMain();
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const QString ro =
        vlasnik.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Statusi d.o.o.') RETURNING ID")
            .toString();
    const QString ponude = tekst(prodavac, "SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Ponude'");
    ASSERT_FALSE(ponude.isEmpty()) << "the shipped offers are missing";
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = {ponude, ro, {}, {2032, 5, 4}};
    d.korisnik = testsupport::suiteParams().User;
    const QString id = sales::dokumenti::SpremiDokumentProdaje(prodavac, d, {}).id;
    ASSERT_FALSE(id.isEmpty());
    framework::StatusiKnjizenja statusi(prodavac);
    // The shipped statuses as they are: the clerk reserves his offer.
    ASSERT_TRUE(statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), id, QStringLiteral("R")));
    EXPECT_EQ(statusi.OznakaZaglavlja(QStringLiteral("FakturiranjeZaglavlja"), id), "R");
    ASSERT_TRUE(statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), id, QString()));

    struct Slucaj {
        const char* oznaka;
        const char* izmjena; // the administrator's change of the code table
        const char* poruka;  // what the clerk is told
    };
    const Slucaj slucajevi[] = {
        {"R", "UPDATE StatusiKnjizenja SET Naziv = 'Rezervirano' WHERE Oznaka = 'R'",
         "Status knjiženja „R“ (Rezerviran dokument) u šifarniku statusa knjiženja je preimenovan u "
         "„Rezervirano“."},
        {"X", "DELETE FROM StatusiKnjizenja WHERE Oznaka = 'X'",
         "Status knjiženja „X“ (Neisplativo) nema u šifarniku statusa knjiženja."},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.oznaka);
        const QString oznaka = QString::fromLatin1(s.oznaka);
        vlasnik.Execute(QString::fromUtf8(s.izmjena));
        const QString prije = tekst(
            vlasnik, "SELECT coalesce(string_agg(Oznaka || ' ' || Naziv, ', ' ORDER BY Oznaka), '') FROM "
                     "StatusiKnjizenja");
        try {
            statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), id, oznaka);
            ADD_FAILURE() << "the clerk set a status the code table does not hold as shipped";
        } catch (const framework::EStatusKnjizenja& e) {
            EXPECT_EQ(e.korak, framework::EStatusKnjizenja::Sifarnik) << e.greska.toStdString();
            EXPECT_TRUE(e.greska.startsWith(QString::fromUtf8(s.poruka))) << e.greska.toStdString();
            EXPECT_TRUE(e.greska.contains(QString::fromUtf8("administrator"))) << e.greska.toStdString();
        }
        // Neither the code table nor the header changed.
        EXPECT_EQ(tekst(vlasnik,
                        "SELECT coalesce(string_agg(Oznaka || ' ' || Naziv, ', ' ORDER BY Oznaka), '') "
                        "FROM StatusiKnjizenja"),
                  prije);
        EXPECT_EQ(statusi.OznakaZaglavlja(QStringLiteral("FakturiranjeZaglavlja"), id), "");
        // The administrator's work writes the status back as it shipped; then the clerk sets it.
        framework::StatusiKnjizenja(vlasnik).IDStatusa(oznaka);
        EXPECT_EQ(framework::StatusPoOznaci(oznaka)->naziv,
                  tekst(prodavac, "SELECT Naziv FROM StatusiKnjizenja WHERE Oznaka = '" + oznaka + "'")
                      .toStdString());
        EXPECT_TRUE(statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), id, oznaka));
        EXPECT_EQ(statusi.OznakaZaglavlja(QStringLiteral("FakturiranjeZaglavlja"), id), oznaka);
        ASSERT_TRUE(statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), id, QString()));
    }
}
