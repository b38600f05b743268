// Approval and rejection of incoming e-invoices at the Dravik service (its loopback fake):
// one request for the rows of the entity, the rows the service refused named in the report
// and left as they were, the others marked; a failed call marks nothing.

#include "einvoice/razmjena/LikvidacijaERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/tests/OkruzenjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KWFunctions.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace einvoice;
using namespace einvoice::razmjena;
using testsupport::FakeEInvoiceIntermediary;

namespace {

// Checks LikvidirajERacuneKodDravika from both ends: by the request that reached the loopback fake
// and by the register rows left behind. The fixture connects the intermediary layer to the fake
// and creates the entity, after which redak() writes rows carrying the identifiers the fake handed
// out and stanje() condenses a row's marks into one comparable string. The tests read the returned
// text as the report: empty when all went through, otherwise naming the refused documents or
// carrying the service's tag and code.
class LikvidacijaERacunaTest : public einvoice::test::OkruzenjeERacuna {
protected:
    FakeEInvoiceIntermediary dravik{FakeEInvoiceIntermediary::Kind::Dravik};

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        OkruzenjeERacuna::SetUp();
        posrednik(dravik);
        // Has to follow posrednik(), which assigns a fresh settings object; a root set before it
        // would be lost.
        posrednici::postavkePosrednika().dravikFiksniRoot = dravik.root();
        // Gives the entity the same user name and password that posrednik() registered at the
        // fake, and fills ro, which redak() falls back on.
        subjekt(racunPosrednika());
    }

    // A register row of the entity (or another) for a document at the service.
    QString redak(const QString& broj, const QString& dravikId, const QString& electronicId,
                  const QString& radnaOrganizacija = {}) {
        // The values are pasted into the statement as they stand, so none of them may hold a
        // single quote. The row's key comes back through RETURNING.
        return redakSQL("INSERT INTO FinancijskoUlazniERacuni (RadnaOrganizacijaID, BrojRacuna, Datum, "
                        "eRacunDravikElectronicId, eRacunPosrednikElectronicId) VALUES ('" +
                        (radnaOrganizacija.isEmpty() ? ro : radnaOrganizacija) + "', '" + broj +
                        "', '2026-03-02', '" + dravikId + "', '" + electronicId + "')");
    }

    std::string stanje(const QString& id) {
        // Approved flag, rejected flag and presence of the approval date in one string: "10true"
        // is an approved row with its date, "01false" a rejected one, "00false" an untouched one.
        // Without coalesce a single NULL flag would make the whole concatenation NULL.
        return bazaTesta()
            .ExecuteScalar("SELECT coalesce(Likvidirano, 0)::text || coalesce(Odbijeno, 0)::text || "
                           "(DatumLikvidacije IS NOT NULL)::text FROM FinancijskoUlazniERacuni WHERE ID = '" +
                           id + "'")
            .toString()
            .toStdString();
    }
};

TEST_F(LikvidacijaERacunaTest, TheServiceApprovesWhatItKnowsAndTheReportNamesTheRest) {
    const auto a = dravik.addIncoming(dobavljac, "Dobavljač d.d.", oib, "U-1", QDate(2026, 3, 2), 2);
    const auto b = dravik.addIncoming(dobavljac, "Dobavljač d.d.", oib, "U-2", QDate(2026, 3, 2), 2);
    const QString ra = redak("U-1", a.dravikId, QString::number(a.electronicId));
    const QString rb = redak("U-2", b.dravikId, QString::number(b.electronicId));
    // Neither identifier came from addIncoming(), so this is the row the service will refuse.
    const QString nepoznat = redak("U-3", "drv-nema", "777");
    const QString drugi = redakAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Drugi') ");
    // Carries an identifier the service does know, but on another entity's row, so only a filter
    // by entity can keep it out of the request.
    const QString tudji = redak("U-9", a.dravikId, "999", drugi);

    // Four keys go in and three rows are sent: tudji drops out without a word in the report, while
    // nepoznat is sent, refused and named.
    const QString izvjestaj = LikvidirajERacuneKodDravika({ra, rb, nepoznat, tudji}, false);
    EXPECT_EQ(izvjestaj, QString::fromUtf8("[U-3] je neuspješno likvidiran"));
    EXPECT_EQ(stanje(ra), "10true");
    EXPECT_EQ(stanje(rb), "10true");
    EXPECT_EQ(stanje(nepoznat), "00false");
    EXPECT_EQ(stanje(tudji), "00false");

    // One request for the entity's rows, with its credentials and nothing of the other entity.
    const auto zahtjev = dravik.server.received().back();
    EXPECT_EQ(zahtjev.path, "/api/likvidiraj");
    const auto j = nlohmann::json::parse(zahtjev.body.toStdString());
    EXPECT_EQ(j["username"], "korisnik");
    EXPECT_EQ(j["password"], "lozinka");
    EXPECT_EQ(j["companyid"], oib.toStdString());
    EXPECT_EQ(j["db"], "ura");
    // Fatal on a wrong count, because indexing a const JSON array past its end is undefined.
    ASSERT_EQ(j["eRacuni"].size(), 3u);
    EXPECT_EQ(j["eRacuni"][0]["id"], a.dravikId.toStdString());
    EXPECT_EQ(j["eRacuni"][0]["Likvidiran"], true);
    EXPECT_EQ(j["eRacuni"][0]["Odbijen"], false);
    EXPECT_EQ(j["eRacuni"][0]["ElectronicId"], QString::number(a.electronicId).toStdString());
}

TEST_F(LikvidacijaERacunaTest, ARejectionNeedsItsReasonAndAFailedCallMarksNothing) {
    const auto a = dravik.addIncoming(dobavljac, "Dobavljač d.d.", oib, "U-1", QDate(2026, 3, 2), 2);
    const QString ra = redak("U-1", a.dravikId, QString::number(a.electronicId));
    // An empty reason is reported against the document's number, and the row keeps both flags at
    // 0.
    EXPECT_EQ(LikvidirajERacuneKodDravika({ra}, true, "", "N"),
              QString::fromUtf8("[U-1] je neuspješno odbijen"));
    EXPECT_EQ(stanje(ra), "00false");

    // Replaces one reply only, so the identical call further down gets the fake's ordinary answer
    // and succeeds.
    dravik.replaceNextReply(testsupport::FakeHttpsServer::Reply::json(R"({"error":"down"})", 500));
    const QString pad = LikvidirajERacuneKodDravika({ra}, true, "Pogrešna cijena", "U");
    // When the call itself fails, the text starts with the service's tag and the HTTP code instead
    // of a document number.
    EXPECT_TRUE(pad.startsWith("[Dravik_api] 500")) << pad.toStdString();
    EXPECT_EQ(stanje(ra), "00false");

    EXPECT_EQ(LikvidirajERacuneKodDravika({ra}, true, "Pogrešna cijena", "U"), "");
    // A rejection sets its own flag and leaves the approval date NULL.
    EXPECT_EQ(stanje(ra), "01false");
    const auto j = nlohmann::json::parse(dravik.server.received().back().body.toStdString());
    EXPECT_EQ(j["eRacuni"][0]["RazlogOdbijanja"], "Pogrešna cijena");
    EXPECT_EQ(j["eRacuni"][0]["KodOdbijanja"], "U");
}

} // namespace
