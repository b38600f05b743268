// The Teya client against the loopback API of testsupport: the device login (the address
// handed to the browser opener, the token stored scrambled), payments with the bearer token,
// the proxy's encrypted bodies, and refusals, time-outs and bad answers that write nothing.
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOConnection.h"
#include "platform/net/HttpClient.h"
#include "pos/uredaji/TeyaSdkConnectionProtocol.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeTeya.h"

#include <gtest/gtest.h>

using namespace pos::uredaji;

namespace {

// Runs the client against a loopback server over TLS, with settings and token rows in the real
// tables. The hooks and the certificate file set here are global to the process, so TearDown() has
// to put them back for the tests that follow.
class TeyaKlijent : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    // postavke() writes these same three values into the settings, so the two places have to
    // change together.
    testsupport::FakeTeya teya{"klijent-7", "tajna-9", "WlmTy"};
    QStringList otvoreno;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        // The hook captures this fixture. TearDown() replaces it through postaviNeutralneKuke();
        // left in place, it would point to a destroyed object.
        framework::izvjestaj::reportEnvironment().openUrl = [this](const QString& a) {
            otvoreno << a;
            return true;
        };
        // The loopback server has its own certificate, which the client accepts once this file is
        // its default authority.
        netio::HttpClient::setDefaultCaFile(teya.server.caFile());
        // The terminal is paired from its settings window, whose rows are the installation's data.
        testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
        // Both tables are emptied so that no token survives from an earlier test; the last test
        // counts on there being none.
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkePaymentPOS");
        postavke(teya.server.url()); // without its trailing "/"
    }
    void TearDown() override {
        netio::HttpClient::setDefaultCaFile({});
        testsupport::postaviNeutralneKuke();
    }
    // Deletes before it inserts, so a test can call it again to change the address and still have
    // one row. The last three values are stored scrambled, while the store's mark stays readable.
    void postavke(const QString& root) {
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI");
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, WebApiKey, ApiLozinka, "
            "VektorPotpisa) VALUES ('Teya', '" +
            root + "', 'S-15', '" + shell::sakrijLozinkuZaPostavke("klijent-7") + "', '" +
            shell::sakrijLozinkuZaPostavke("tajna-9") + "', '" + shell::sakrijLozinkuZaPostavke("WlmTy") +
            "')");
    }
    // The state starts as stIdle, so any other value returned was set by the client. The request
    // data are passed by address and are thus never null here; the last test calls the interface
    // directly for that case.
    TeyaStanje pokreni(const QString& akcija, const QJsonObject& podaci = {}, int citanjeMs = 5000) {
        TeyaStanje s = TeyaStanje::stIdle;
        TeyaSdkConnectionInterface(c, akcija, s, &podaci, citanjeMs);
        return s;
    }
    // Holds just the reference and the amount. The transaction type, store and terminal that the
    // login test finds in the request are added by the client.
    QJsonObject placanje() const {
        return {{"merchant_reference", "15-PJ1-2"},
                {"requested_amount", QJsonObject{{"amount", "570"}, {"currency", "EUR"}}}};
    }
};

} // namespace

TEST_F(TeyaKlijent, DeviceLoginStoresTheTokenThatPaymentsCarry) {
    // The box that shows the device code is answered with its first custom button.
    seam.answer(framework::kCustomButtonBase, "Uređaj: DEV-42");
    EXPECT_EQ(pokreni("oauth-login"), TeyaStanje::stRedy);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(otvoreno, QStringList({"https://prijava.welmo.test/device?code=DEV-42"}));
    EXPECT_EQ(seam.lastText(), "Vaš Teya terminal je sada spreman za rad.");
    EXPECT_EQ(DohvatiTeyaToken(c, "S-15"), "tok-123");
    EXPECT_NE(
        c.ExecuteScalar("SELECT AuthToken FROM PostavkePaymentPOS WHERE Naziv = 'teya_S-15'").toString(),
        "tok-123"); // scrambled at rest
    const auto z = teya.zahtjevi();
    // Two requests make a login: the first obtains the device code, the second trades that code
    // for the token.
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].first, "/oauth/v2/device");
    EXPECT_EQ(z[1].first, "/oauth/v2/oauth-token");
    EXPECT_EQ(z[1].second["device_code"].toString(), "DEV-42");
    const auto kljucevi = teya.idempotencyKljucevi();
    EXPECT_NE(kljucevi[0], kljucevi[1]); // one key per client object

    // A second login replaces the token rather than adding a row.
    teya.token = "tok-456";
    seam.answer(framework::kCustomButtonBase, "Uređaj: DEV-42");
    pokreni("oauth-login");
    EXPECT_EQ(DohvatiTeyaToken(c, "S-15"), "tok-456");
    // The token was replaced in the row named after the store, so there is still one row.
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PostavkePaymentPOS").toInt(), 1);

    // A payment carries the token and the till's store and terminal.
    testsupport::vlasnikVeze(c).Execute("UPDATE PostavkePaymentPOS SET NazivTerminala = 'TRM00001'");
    // The terminal's name was written to the same row as the token, and the request takes it from
    // there.
    EXPECT_EQ(pokreni("payment-requests", placanje()), TeyaStanje::stRedy);
    const QJsonObject p = teya.zahtjevi().last().second;
    EXPECT_EQ(teya.zahtjevi().last().first, "/poslink/v3/payment-requests");
    EXPECT_EQ(p["transaction_type"].toString(), "SALE");
    EXPECT_EQ(p["store_id"].toString(), "S-15");
    EXPECT_EQ(p["terminal_id"].toString(), "TRM00001");
    EXPECT_EQ(p["requested_amount"].toObject()["amount"].toString(), "570");
    EXPECT_TRUE(teya.greske().isEmpty()) << teya.greske().join("; ").toStdString();
}

TEST_F(TeyaKlijent, ThroughTheProxyTheBodyIsEncrypted) {
    // It is the same server under another host name, and the name alone makes the client take the
    // encrypted way.
    postavke(teya.server.url("localhost"));
    // Storing a token directly spares the test the whole device login.
    ASSERT_TRUE(SpremiTeyaToken(c, "S-15", "tok-123"));
    EXPECT_EQ(pokreni("payment-requests", placanje()), TeyaStanje::stRedy);
    const auto primljeno = teya.server.received();
    ASSERT_EQ(primljeno.size(), 1u);
    // The raw body is checked here and the decrypted one below. Together they show that the type
    // does not travel in the clear and that the receiver can still recover it.
    EXPECT_FALSE(primljeno[0].body.contains("SALE")); // only data and x-timestamp travel
    EXPECT_EQ(teya.zahtjevi().last().second["transaction_type"].toString(), "SALE");
    EXPECT_TRUE(teya.greske().isEmpty()) << teya.greske().join("; ").toStdString();
}

// The proxy's prefix is a setting: without it nothing is sent and the cashier is told where to
// set it.
TEST_F(TeyaKlijent, ThroughTheProxyWithoutItsPrefixNothingIsSent) {
    postavke(teya.server.url("localhost"));
    ASSERT_TRUE(SpremiTeyaToken(c, "S-15", "tok-123"));
    // This must follow postavke(), which writes the row anew with its prefix.
    testsupport::vlasnikVeze(c).Execute("UPDATE PostavkeAPI SET VektorPotpisa = NULL");
    EXPECT_EQ(pokreni("payment-requests", placanje()), TeyaStanje::stError);
    EXPECT_EQ(seam.shown().first().text,
              "[TeyaSdk] Nedostaje prefiks šifriranja za proxy (Postavke API servera - Teya).");
    EXPECT_TRUE(teya.server.received().empty());
}

TEST_F(TeyaKlijent, RefusalsTimeOutsAndBadAnswersWriteNothing) {
    // The token comes first, because saving it creates the row that the UPDATE then changes.
    ASSERT_TRUE(SpremiTeyaToken(c, "S-15", "tok-123"));
    testsupport::vlasnikVeze(c).Execute("UPDATE PostavkePaymentPOS SET NazivTerminala = 'TRM00001'");
    testsupport::FakeHttpsServer::Reply spori =
        testsupport::FakeHttpsServer::Reply::json(R"({"action":"payment"})");
    // The delay of 1500 ms is well over the read limit of 500 ms that the loop passes to
    // pokreni().
    spori.delayMs = 1500;
    // An empty expected text means that no box may appear. The late answer and the body of just
    // over 2 MiB end in the same "(e)" message, as calls that failed, while a body that arrives
    // but is not JSON has its own.
    const struct {
        const char* opis;
        testsupport::FakeHttpsServer::Reply odgovor;
        const char* poruka;
    } slucajevi[] = {
        {"refused",
         testsupport::FakeHttpsServer::Reply::json(R"({"code":"declined","description":"Odbijeno"})", 402),
         "Greška (402): \r\n{\"code\":\"declined\""},
        {"time-out", spori, "Greška (e): \r\n"},
        {"not JSON", testsupport::FakeHttpsServer::Reply::json("<html>greška</html>"),
         "[TeyaSdk] Odgovor servisa nije ispravan; ništa nije upisano."},
        {"oversized",
         testsupport::FakeHttpsServer::Reply::json("{\"x\":\"" + QByteArray(2 * 1024 * 1024, 'a') + "\"}"),
         "Greška (e): \r\n"},
        {"a token answer without its data",
         testsupport::FakeHttpsServer::Reply::json(R"({"action":"getToken"})"), ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        teya.zamijeni = true;
        teya.zamjena = s.odgovor;
        seam.clear();
        pokreni("payment-requests", placanje(), 500);
        const QString prikazano = seam.shown().isEmpty() ? QString() : seam.shown().last().text;
        // The empty case needs its own branch, because every text starts with an empty one and the
        // check would pass whatever was shown.
        EXPECT_TRUE(*s.poruka ? prikazano.startsWith(QString::fromUtf8(s.poruka)) : prikazano.isEmpty())
            << prikazano.toStdString();
        // Neither the token nor the number of rows may change, even after the answer that
        // announces a token but brings none.
        EXPECT_EQ(DohvatiTeyaToken(c, "S-15"), "tok-123");
        EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PostavkePaymentPOS").toInt(), 1);
    }
}

TEST_F(TeyaKlijent, WithoutSettingsOrTokenNothingIsSent) {
    // No token: a payment is refused at the set-up; the device login still runs.
    EXPECT_EQ(pokreni("payment-requests", placanje()), TeyaStanje::stError);
    EXPECT_EQ(seam.shown().first().text,
              "Nedostaje Teya-token za autorizaciju (Program - api postavke - Api key).");
    EXPECT_EQ(seam.lastText(), "[TeyaSdk] Greška(01): Nije uspjela konekcija.");
    EXPECT_TRUE(teya.server.received().empty());

    // Without the settings row even the login is refused, before anything is sent.
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI");
    seam.clear();
    EXPECT_EQ(pokreni("oauth-login"), TeyaStanje::stError);
    EXPECT_EQ(seam.shown().first().text, "[TeyaSdk] Provjerite postavke za Teya-api.");
    EXPECT_TRUE(teya.server.received().empty());

    // Without request data nothing happens at all.
    TeyaStanje s = TeyaStanje::stOk;
    seam.clear();
    // The state goes in as stOk and must come out unchanged, which shows that the call returns
    // before it touches anything.
    TeyaSdkConnectionInterface(c, "payment-requests", s, nullptr);
    EXPECT_EQ(s, TeyaStanje::stOk);
    EXPECT_TRUE(seam.shown().isEmpty());

    // The proxy's cipher: "Abc" under key and vector "WlmTy17000000000".
    // printf Abc | openssl enc -aes-128-cbc -K <hex of the text> -iv <the same> | base64
    EXPECT_EQ(Dravik_Encription("Abc", "1700000000000", "WlmTy"), "gWDUqtbu5shkLZlQbcqMKw==");
}
