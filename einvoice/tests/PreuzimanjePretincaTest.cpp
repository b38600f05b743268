// The download of the inbox and the outbox: the period from the parameter dialog, the
// listing, and only the documents that the register of the entity does not hold yet fetched.

#include "einvoice/razmjena/PreuzimanjePretinca.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/IzborParametaraPretinca.h"
#include "einvoice/tests/OkruzenjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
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
using namespace einvoice::razmjena;
using testsupport::FakeEInvoiceIntermediary;

namespace {

// Each test here scripts the parameter dialog, calls one of the two download functions, and then
// checks the returned message, the register table or the requests the fake server received. SetUp
// points the entity under test at that fake server and leaves one partner with the supplier's
// number, so the tests only add listings and register rows.
class PreuzimanjePretincaTest : public einvoice::test::OkruzenjeERacuna {
protected:
    // GoogleTest builds a new fixture for every test, so listed documents and recorded requests do
    // not carry over from one test to the next.
    FakeEInvoiceIntermediary mer{FakeEInvoiceIntermediary::Kind::MojERacun};
    // Key of the partner row inserted in SetUp; register rows that the tests insert themselves
    // refer to it.
    QString partner;

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        OkruzenjeERacuna::SetUp();
        // One partner of the supplier's number: the listing's rows find it alone.
        bazaTesta().Execute("UPDATE PoslovniPartneri SET PorezniBroj = NULL WHERE PorezniBroj = '" +
                            dobavljac + "'");
        posrednik(mer);
        posrednici::OslobodiPostavkePosrednika();
        Stupci stupci = racunPosrednika();
        // The value carries its own SQL quotes. The settings hold the root address of the fake,
        // which is how the download reaches it.
        stupci << qMakePair(QString("parametarAPI_eRacunID"),
                            "'" + postavkeAPI("Moj-eRačun", mer.root()) + "'");
        partner = redakSQL("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Dobavljač d.d.', '" +
                           dobavljac + "')");
        // The entity comes last because its columns must already include the key of the API
        // settings.
        subjekt(stupci);
    }

    // The parameter dialog confirmed with this start of the period.
    void potvrdiOd(const QDate& od) {
        // The date is captured by value because the handler runs after this method has returned.
        // The cast to a reference throws if another dialog appears, and only the start of the
        // period is set.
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
    // No request at all, so the dialog is settled before the intermediary is contacted, in both
    // directions.
    EXPECT_TRUE(mer.server.received().empty());
}

TEST_F(PreuzimanjePretincaTest, OnlyDocumentsTheRegisterLacksAreFetched) {
    // One number listed on two sending days (only the latest counts), one already in the
    // register, one of another company (never listed to us).
    mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "A-1", QDate(2026, 3, 1), 30);
    // The result is kept because its electronic ID tells the later A-1 listing from the one of 1
    // March.
    const auto zadnji = mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "A-1", QDate(2026, 3, 3), 30);
    const auto b2 = mer.addIncoming(dobavljac, "Dobavljač d.d.", oib, "B-2", QDate(2026, 3, 2), 30);
    mer.addIncoming(dobavljac, "Dobavljač d.d.", "69435151530", "C-3", QDate(2026, 3, 2), 30);
    // Inserted without an electronic ID, so an ID on B-2 later can only come from the download.
    bazaTesta().Execute("INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, PoslovniPartnerID, "
                        "BrojRacuna, Datum) VALUES ('" +
                        ro + "', '" + partner + "', 'B-2', '2026-03-02')");
    // Puts the entity's rows into one ordered string. Without coalesce a NULL ID would make the
    // whole row text NULL, and string_agg would silently drop it; with it, such a row reads "B-2
    // 2026-03-02 -".
    auto registar = [&] {
        return bazaTesta()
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
    // Both A-1 listings and B-2 make three: the repeated number is still in the header table, and
    // C-3 never gets there.
    EXPECT_EQ(bazaTesta().ExecuteScalar("SELECT count(*) FROM _tempERacunPretinacZaglavlja").toInt(), 3);

    // The same document registered by another entity does not count as ours.
    bazaTesta().Execute("UPDATE FinancijskoUlazniERacuni SET RadnaOrganizacijaID = gen_random_uuid() "
                        "WHERE BrojRacuna = 'B-2'");
    potvrdiOd(QDate(2026, 3, 1));
    poruka = PreuzmiUlazniPretinac();
    EXPECT_EQ(registar().toStdString(), QStringLiteral("A-1 2026-03-03 %1, B-2 2026-03-02 %2")
                                            .arg(zadnji.electronicId)
                                            .arg(b2.electronicId)
                                            .toStdString())
        << poruka.toStdString();
    // Counted across all entities: the moved row stays and a new one is added, which the
    // per-entity string above cannot show.
    EXPECT_EQ(bazaTesta()
                  .ExecuteScalar("SELECT count(*) FROM FinancijskoUlazniERacuni WHERE BrojRacuna = 'B-2'")
                  .toInt(),
              2);

    // Everything registered: nothing to fetch.
    potvrdiOd(QDate(2026, 3, 1));
    EXPECT_EQ(PreuzmiUlazniPretinac(), "Uvezeni su svi podaci. Ne postoje novi podaci za uvoz.");
}

// The roles are swapped against the inbox: our number is now the sender and the partner's the
// recipient.
TEST_F(PreuzimanjePretincaTest, TheOutboxComparesWithTheOutgoingRegister) {
    mer.addOutgoing(oib, dobavljac, "7-P1-1", QDate(2026, 3, 2), 30);
    mer.addOutgoing(oib, dobavljac, "8-P1-1", QDate(2026, 3, 2), 30);
    bazaTesta().Execute("INSERT INTO FinancijskoIzlazniERacuni (RadnaOrganizacijaID, PoslovniPartnerID, "
                        "BrojRacuna, Datum) VALUES ('" +
                        ro + "', '" + partner + "', '7-P1-1', '2026-03-02')");
    potvrdiOd(QDate(2026, 3, 1));
    const QString poruka = PreuzmiIzlazniPretinac();
    // A second import of 7-P1-1 would show as "7-P1-1,7-P1-1,8-P1-1", so the string proves both
    // the skip and the fetch.
    EXPECT_EQ(bazaTesta()
                  .ExecuteScalar("SELECT string_agg(BrojRacuna, ',' ORDER BY BrojRacuna) FROM "
                                 "FinancijskoIzlazniERacuni WHERE RadnaOrganizacijaID = '" +
                                 ro + "'")
                  .toString(),
              "7-P1-1,8-P1-1")
        << poruka.toStdString();
}

} // namespace
