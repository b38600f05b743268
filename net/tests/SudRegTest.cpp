// The court-register client against the fake register on loopback HTTPS.
#include "net/ApiSudRegNovoThread.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/SettingsPassword.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCourtRegister.h"

#include <gtest/gtest.h>

using net::DohvatiSudskiRegistar;
using net::TeRequestParameters_Rec;
using testsupport::FakeCourtRegister;
using testsupport::FakeHttpsServer;

namespace {

const QByteArray kSubjekt = R"({"mbs":80012345,"skracena_tvrtka":{"ime":"ŽUTI ĆUK d.o.o."},
  "sjediste":{"ulica":"Ilica","kucni_broj":12,"naziv_naselja":"Zagreb"},
  "email_adrese":[{"adresa":"info@zuti-cuk.hr"}]})";

// gtest builds a new fixture for each test, so the fake's tokens start at t1 and its request list
// is empty. log and odgovor are kept between calls of pitaj within a test, which shows whether a
// call clears what the previous one left.
class SudReg : public ::testing::Test {
protected:
    FakeCourtRegister fake;
    QString log;
    std::optional<nlohmann::ordered_json> odgovor;

    void SetUp() override {
        // The client has to trust the fake server's certificate; the setting is shared by the
        // whole process, so TearDown takes it back.
        netio::HttpClient::setDefaultCaFile(fake.server.caFile());
        fake.setClient("klijent-7", "Tajna:ž");
        fake.addSubject("94577403194", kSubjekt);
        postavke(fake.root(), "klijent-7", "Tajna:ž");
        // Set again for each test, because TransportFailuresReachTheCaller lowers this global to
        // 600.
        net::SudRegReadTimeoutMs = 72000;
    }
    void TearDown() override { netio::HttpClient::setDefaultCaFile({}); }

    static void postavke(const QString& root, const QString& id, const QString& tajna) {
        // The API servers' settings are the administrator's rows.
        testsupport::connOwner().Execute("DELETE FROM PostavkeAPI");
        // With the table emptied first, a later call within a test replaces the settings instead
        // of adding a second row.
        ado::TADOQuery q;
        q.SetConnection(&testsupport::connOwner());
        q.SQL.SetText("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka) "
                      "VALUES ('sudski_registar', :r, :k, :l)");
        q.Parameters.ParamByName("r").SetValue(root);
        q.Parameters.ParamByName("k").SetValue(id);
        q.Parameters.ParamByName("l").SetValue(shell::sakrijLozinkuZaPostavke(tajna));
        q.ExecSQL();
    }
    // An empty timestamp leaves timestamp_id out of the query. Transport exceptions pass through
    // to the test; other outcomes land in log and odgovor.
    void pitaj(const QString& oib, const QString& timestamp = {}) {
        TeRequestParameters_Rec p{"oib", oib, true, timestamp};
        DohvatiSudskiRegistar(testsupport::connMain(), "subjekt_detalji_Get", "GET", p, log, odgovor);
    }
    // Replaces the answer of the details path alone; the fake goes on issuing tokens as before.
    // The handler outlives this call, hence the copy of reply.
    void odgovoriDetalje(const FakeHttpsServer::Reply& reply) {
        fake.server.on("GET", "/api/javni/detalji_subjekta", [reply](const auto&) { return reply; });
    }
};

} // namespace

TEST_F(SudReg, TokenThenDetailsOfTheSubject) {
    pitaj("94577403194");
    EXPECT_EQ(log, "");
    ASSERT_TRUE(odgovor.has_value());
    EXPECT_EQ((*odgovor)["skracena_tvrtka"]["ime"], "ŽUTI ĆUK d.o.o.");
    EXPECT_EQ((*odgovor)["email_adrese"][0]["adresa"], "info@zuti-cuk.hr");
    const auto got = fake.server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].body, "{}");
    EXPECT_EQ(got[0].header("User-Agent"), "PostmanRuntime/7.33.0");
    EXPECT_EQ(got[1].query, "tip_identifikatora=oib&identifikator=94577403194&expand_relations=True");
    EXPECT_EQ(got[1].header("Authorization"), "Bearer t1");
    EXPECT_TRUE(fake.problems().isEmpty());

    // Each call asks for a token of its own; the second never shows the first one's answer.
    pitaj("11111111119", "2024-05-01");
    EXPECT_EQ(fake.tokensIssued(), QStringList({"t1", "t2"}));
    EXPECT_EQ(fake.tokensUsed(), QStringList({"t1", "t2"}));
    EXPECT_FALSE(odgovor.has_value());
    EXPECT_EQ(log, "Ne postoji subjekt u bazi Sudskog Registra.");
    EXPECT_EQ(
        fake.server.received().back().query,
        "tip_identifikatora=oib&identifikator=11111111119&expand_relations=True&timestamp_id=2024-05-01");
}

TEST_F(SudReg, AnswersAndErrorsBecomeTheLog) {
    FakeHttpsServer::Reply down;
    down.status = 500;
    down.body = "Service Unavailable";
    down.contentType = "text/plain";
    FakeHttpsServer::Reply broken = FakeHttpsServer::Reply::json(R"({"mbs": 8001)");
    FakeHttpsServer::Reply text;
    text.body = "Održavanje sustava";
    text.contentType = "text/plain; charset=utf-8";
    struct Case {
        const char* name;
        FakeHttpsServer::Reply reply;
        const char* log;
        bool answer;
    };
    // In these rows either log has text or odgovor has a value, not both. The 500 puts its body
    // between two sentences, while a plain text body becomes the log itself. The empty log
    // expected for the array follows a row with text, so a call must clear the old log.
    const Case cases[] = {
        {"server error without JSON", down,
         "Došlo je do greške prilikom slanja zahtjeva. \r\nService Unavailable\r\n\r\nSudReg server je "
         "trenutno "
         "nedostupan.",
         false},
        {"subject not registered", FakeHttpsServer::Reply::json(R"({"error_code": 505})", 404),
         "Ne postoji subjekt u bazi Sudskog Registra.", false},
        {"bare array", FakeHttpsServer::Reply::json(R"([{"mbs":1},{"mbs":2}])"), "", true},
        {"plain text answer", text, "Održavanje sustava", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        odgovoriDetalje(k.reply);
        pitaj("94577403194");
        EXPECT_EQ(log, QString::fromUtf8(k.log));
        EXPECT_EQ(odgovor.has_value(), k.answer);
    }
    odgovoriDetalje(FakeHttpsServer::Reply::json(R"([{"mbs":1},{"mbs":2}])"));
    pitaj("94577403194");
    ASSERT_TRUE(odgovor.has_value());
    // A bare array is put into an object under ArrayJsonOdgovor, so index 1 of that list is the
    // second subject, with mbs 2.
    EXPECT_EQ((*odgovor)["ArrayJsonOdgovor"][1]["mbs"], 2);

    odgovoriDetalje(broken);
    pitaj("94577403194");
    EXPECT_FALSE(odgovor.has_value());
    // The body lacks its closing brace. Just the start is compared, since the rest is the parser's
    // own wording.
    EXPECT_TRUE(log.startsWith("Pogreška prilikom obrade odgovora. EJSONException: ")) << log.toStdString();
}

TEST_F(SudReg, ExpiredOrRefusedTokenLeavesTheServicesAnswer) {
    // A negative lifetime makes the token expired the moment it is issued, so the token request
    // succeeds and the details request is refused. The log is the general sentence followed by the
    // body as received.
    fake.setTokenLifetimeMs(-1000);
    pitaj("94577403194");
    EXPECT_FALSE(odgovor.has_value());
    EXPECT_EQ(log, QStringLiteral("Došlo je do greške prilikom slanja zahtjeva. \r\n"
                                  R"({"error":"invalid_token","error_description":"Token je istekao"})"));

    // A wrong client secret: no token, the details request goes out with Basic only.
    fake.setTokenLifetimeMs(60000);
    // The fake still expects the secret from SetUp; with the lifetime valid again, the secret
    // alone is what gets refused.
    postavke(fake.root(), "klijent-7", "kriva");
    pitaj("94577403194");
    EXPECT_FALSE(odgovor.has_value());
    EXPECT_TRUE(fake.server.received().back().header("Authorization").startsWith("Basic "));
    EXPECT_TRUE(log.contains("unauthorized"));
}

TEST_F(SudReg, MissingSettingsSendNothing) {
    testsupport::connOwner().Execute("DELETE FROM PostavkeAPI");
    pitaj("94577403194");
    EXPECT_EQ(
        log, QStringLiteral("- Nije moguće pronaći podatke za Api - Sudski registar. \r\nProvjerite postavke "
                            "(Program > Matični podaci > Postavke API servera)."));
    EXPECT_FALSE(odgovor.has_value());
    EXPECT_TRUE(fake.server.received().empty());
}

TEST_F(SudReg, TransportFailuresReachTheCaller) {
    // 600 ms is far below the 3000 ms delay of late, so the read gives up first. HTTP errors end
    // in the log, but failures of the connection itself are thrown as ENetError.
    net::SudRegReadTimeoutMs = 600;
    FakeHttpsServer::Reply late = FakeHttpsServer::Reply::json(kSubjekt);
    late.delayMs = 3000;
    FakeHttpsServer::Reply dropped = FakeHttpsServer::Reply::json(kSubjekt);
    dropped.drop = true;
    for (const auto& [reply, kind] :
         {std::pair{late, netio::NetErrorKind::Timeout}, std::pair{dropped, netio::NetErrorKind::Dropped}}) {
        odgovoriDetalje(reply);
        try {
            pitaj("94577403194");
            ADD_FAILURE() << "no failure";
        } catch (const netio::ENetError& e) {
            EXPECT_EQ(e.kind(), kind) << e.what();
        }
    }
    // Nothing listens on this port, so the very first connection is refused and the credentials a
    // and b play no part.
    postavke(QStringLiteral("https://127.0.0.1:%1/api/").arg(testsupport::unusedLoopbackPort()), "a", "b");
    try {
        pitaj("94577403194");
        ADD_FAILURE() << "no failure";
    } catch (const netio::ENetError& e) {
        EXPECT_EQ(e.kind(), netio::NetErrorKind::Refused);
    }
}
