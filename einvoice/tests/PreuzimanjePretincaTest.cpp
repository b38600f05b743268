// The download of the inbox and the outbox: the period from the parameter dialog, the
// listing, and only the documents that the register of the entity does not hold yet fetched.

#include "einvoice/exchange/PreuzimanjePretinca.h"
#include "einvoice/exchange/IzborParametaraPretinca.h"
#include "einvoice/intermediaries/Posrednici.h"
#include "framework/ModalResult.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KWFunctions.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace einvoice;
using testsupport::FakeEInvoiceIntermediary;

namespace {

ado::TADOConnection& bazaPretinca() {
    return shell::dmMain->connMain;
}

QString redakPretinca(const QString& sql) {
    return bazaPretinca().ExecuteScalar(sql + " RETURNING ID").toString();
}

class PreuzimanjePretincaTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    FakeEInvoiceIntermediary mer{FakeEInvoiceIntermediary::Kind::MojERacun};
    const QString oib = "12345678903";
    const QString dobavljac = "98765432106";
    QString ro, partner;

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        // One partner of the supplier's number: the listing's rows find it alone.
        bazaPretinca().Execute("UPDATE PoslovniPartneri SET PorezniBroj = NULL WHERE PorezniBroj = '" +
                               dobavljac + "'");
        postavkePosrednika() = PostavkePosrednika();
        postavkePosrednika().caDatoteka = mer.server.caFile();
        postavkePosrednika().resolve = {mer.resolve()};
        mer.addAccount("korisnik", "lozinka", "", oib);
        OslobodiPostavkePosrednika();
        const QString api =
            redakPretinca("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, JsonPorukeIOdgovori) VALUES "
                          "('Moj-eRačun " +
                          QUuid::createUuid().toString() + "', '" + mer.root() + "', 0)");
        ro = redakPretinca(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj, parametarKorisnik_eRacun, "
            "parametarLozinka_eRacun, parametarAPI_eRacunID) VALUES ('Kupac d.o.o.', 'Kupac d.o.o.', '" +
            oib + "', 'korisnik', '" +
            QString::fromLatin1(shell::SifrirajTekst("lozinka")).replace("'", "''") + "', '" + api + "')");
        partner =
            redakPretinca("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Dobavljač d.d.', '" +
                          dobavljac + "')");
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
    }

    void TearDown() override {
        OslobodiPostavkePosrednika();
        dm.reset();
    }

    // The parameter dialog confirmed with this start of the period.
    void potvrdiOd(const QDate& od) {
        dijalozi.onDialog([od](QDialog& d) {
            auto& p = dynamic_cast<TfrmIzborParametaraERacunPretinac&>(d);
            p.FOdDatuma = QDateTime(od, QTime(0, 0));
            return framework::mrOk;
        });
    }
};

TEST_F(PreuzimanjePretincaTest, ACancelledDialogAsksNobody) {
    dijalozi.onDialog([](QDialog&) { return framework::mrCancel; });
    EXPECT_EQ(PreuzmiUlazniPretinac(), "");
    dijalozi.onDialog([](QDialog&) { return framework::mrCancel; });
    EXPECT_EQ(PreuzmiIzlazniPretinac(), "");
    EXPECT_TRUE(mer.server.received().empty());
}

TEST_F(PreuzimanjePretincaTest, OnlyDocumentsTheRegisterLacksAreFetched) {
    // One number listed on two sending days (only the latest counts), one already in the
    // register, one of another company (never listed to us).
    mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "A-1", QDate(2026, 3, 1), 30);
    const auto zadnji = mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "A-1", QDate(2026, 3, 3), 30);
    const auto b2 = mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "B-2", QDate(2026, 3, 2), 30);
    mer.addIncoming(dobavljac, "Dobavljač d.d.", "69435151530", "C-3", QDate(2026, 3, 2), 30);
    bazaPretinca().Execute("INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, PoslovniPartnerID, "
                           "BrojRacuna, Datum) VALUES ('" +
                           ro + "', '" + partner + "', 'B-2', '2026-03-02')");
    auto registar = [&] {
        return bazaPretinca()
            .ExecuteScalar("SELECT string_agg(BrojRacuna || ' ' || Datum::date::text || ' ' || "
                           "coalesce(eRacunPosrednikElectronicId, '-'), ', ' ORDER BY BrojRacuna) FROM "
                           "FinancijskoUlazniERacuni WHERE RadnaOrganizacijaID = '" +
                           ro + "'")
            .toString();
    };
    potvrdiOd(QDate(2026, 3, 1));
    QString poruka = PreuzmiUlazniPretinac();
    EXPECT_EQ(poruka, QString::fromUtf8("- Završen uvoz podataka ulaznog pretinca."));
    // The row already registered gets its electronic ID from the listing.
    EXPECT_EQ(registar().toStdString(), QStringLiteral("A-1 2026-03-03 %1, B-2 2026-03-02 %2")
                                            .arg(zadnji.electronicId)
                                            .arg(b2.electronicId)
                                            .toStdString());
    EXPECT_EQ(bazaPretinca().ExecuteScalar("SELECT count(*) FROM _tempERacunPretinacZaglavlja").toInt(), 3);

    // The same document registered by another entity does not count as ours.
    bazaPretinca().Execute("UPDATE FinancijskoUlazniERacuni SET RadnaOrganizacijaID = gen_random_uuid() "
                           "WHERE BrojRacuna = 'B-2'");
    potvrdiOd(QDate(2026, 3, 1));
    poruka = PreuzmiUlazniPretinac();
    EXPECT_EQ(registar().toStdString(), QStringLiteral("A-1 2026-03-03 %1, B-2 2026-03-02 %2")
                                            .arg(zadnji.electronicId)
                                            .arg(b2.electronicId)
                                            .toStdString())
        << poruka.toStdString();
    EXPECT_EQ(bazaPretinca()
                  .ExecuteScalar("SELECT count(*) FROM FinancijskoUlazniERacuni WHERE BrojRacuna = 'B-2'")
                  .toInt(),
              2);

    // Everything registered: nothing to fetch.
    potvrdiOd(QDate(2026, 3, 1));
    EXPECT_EQ(PreuzmiUlazniPretinac(), "Uvezeni su svi podaci. Ne postoje novi podaci za uvoz.");
}

TEST_F(PreuzimanjePretincaTest, TheOutboxComparesWithTheOutgoingRegister) {
    mer.addOutgoing(oib, dobavljac, "7-P1-1", QDate(2026, 3, 2), 30);
    mer.addOutgoing(oib, dobavljac, "8-P1-1", QDate(2026, 3, 2), 30);
    bazaPretinca().Execute("INSERT INTO FinancijskoIzlazniERacuni (RadnaOrganizacijaID, PoslovniPartnerID, "
                           "BrojRacuna, Datum) VALUES ('" +
                           ro + "', '" + partner + "', '7-P1-1', '2026-03-02')");
    potvrdiOd(QDate(2026, 3, 1));
    const QString poruka = PreuzmiIzlazniPretinac();
    EXPECT_EQ(bazaPretinca()
                  .ExecuteScalar("SELECT string_agg(BrojRacuna, ',' ORDER BY BrojRacuna) FROM "
                                 "FinancijskoIzlazniERacuni WHERE RadnaOrganizacijaID = '" +
                                 ro + "'")
                  .toString(),
              "7-P1-1,8-P1-1")
        << poruka.toStdString();
}

} // namespace
