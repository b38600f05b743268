// The phytosanitary client against the fake service on loopback HTTPS.
#include "net/ApiFitosanitarniInfSustavThread.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakePhytosanitaryService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using net::PozoviFisApi;
using net::TOdgovorList;
using net::TParametriFis;
using testsupport::FakeHttpsServer;
using testsupport::FakePhytosanitaryService;

namespace {

// Each test gets its own fake service and a settings row pointing to it. A call through zovi
// replaces the contents of odgovori and poruka, so they describe the latest call only.
class FisApi : public ::testing::Test {
protected:
    FakePhytosanitaryService fake;
    TOdgovorList odgovori;
    QString poruka;

    void SetUp() override {
        // HTTPS to the fake succeeds only if its certificate authority is known. The setting is
        // static and outlives the test, so TearDown clears it again.
        netio::HttpClient::setDefaultCaFile(fake.server.caFile());
        postavke(fake.root(), "fis-kljuc-1");
        // The read time-out is a global that the failure test shortens, so it is set anew before
        // each test.
        net::FisReadTimeoutMs = 72000;
    }
    void TearDown() override { netio::HttpClient::setDefaultCaFile({}); }

    // Replaces the whole table, so a test may call it repeatedly and still have one row. An empty
    // root or key stands for a setting that was not filled in.
    static void postavke(const QString& root, const QString& kljuc) {
        // The API servers' settings are the administrator's rows.
        testsupport::connOwner().Execute("DELETE FROM PostavkeAPI");
        ado::TADOQuery q;
        q.SetConnection(&testsupport::connOwner());
        q.SQL.SetText("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, WebApiKey) VALUES ('FIS', :r, :k)");
        q.Parameters.ParamByName("r").SetValue(root);
        // The key is stored in its concealed form, so the client has to recover it before it can
        // send it to the service.
        q.Parameters.ParamByName("k").SetValue(shell::sakrijLozinkuZaPostavke(kljuc));
        q.ExecSQL();
    }
    // The parameters are passed by address and may be a temporary. The call has finished when this
    // returns, so results can be checked at once.
    void zovi(const QString& op, const TParametriFis& p = {}, bool dijagnostika = false) {
        PozoviFisApi(testsupport::connMain(), op, &p, odgovori, poruka, dijagnostika);
    }
};

} // namespace

TEST_F(FisApi, CatalogueAndOneProduct) {
    // The blanks around the operation's name are deliberate: they must not keep it from being
    // recognised.
    zovi(" PlantProtectionAllProducts ", {{"startDate", "2026-01-01"}, {"endDate", "2026-12-31"}});
    ASSERT_EQ(odgovori.Count(), 2);
    EXPECT_EQ(odgovori.Get(0).FProductName, QStringLiteral("Bakreno sredstvo Žuti"));
    EXPECT_EQ(odgovori.Get(1).FProductName, QStringLiteral("Šumski štit"));
    // Asserted, not merely expected, because the next lines index into the packaging.
    ASSERT_EQ(odgovori.Get(0).FPackaging.size(), 2u);
    EXPECT_EQ(odgovori.Get(0).FPackaging[0].FID, "NK-1");
    EXPECT_EQ(odgovori.Get(0).FPackaging[0].FUsageTypes, QStringList({"profesionalna"}));
    EXPECT_TRUE(poruka.startsWith("[")) << "the raw answer";
    // The last entry of received() is the request just made, so this has to be read before another
    // call.
    EXPECT_EQ(fake.server.received().back().query, "startDate=2026-01-01&endDate=2026-12-31");

    zovi("PlantProtectionAllProducts");
    // Missing dates are still sent, as empty values, and are not dropped from the query.
    EXPECT_EQ(fake.server.received().back().query, "startDate=&endDate=");

    // One product object: the product itself, then each element of its packaging array.
    zovi("PlantProtectionProduct", {{"ppid", "SZB-200"}});
    // Two answers for one product: the product object and the single element of its packaging
    // array.
    ASSERT_EQ(odgovori.Count(), 2);
    EXPECT_EQ(odgovori.Get(0).FPppId, "SZB-200");
    // The product's identifier becomes part of the path, not a query parameter.
    EXPECT_EQ(fake.server.received().back().path, "/api/external/v1/plant-protection-product/SZB-200");
    EXPECT_EQ(odgovori.Get(0).FPackaging.at(0).FApprovedQuantity, "0,5 l");
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("\n").toStdString();
}

TEST_F(FisApi, VerificationsAndSalesReports) {
    struct Case {
        const char* name;
        const char* op;
        TParametriFis params;
        const char* poruka; // exact, or "*" for the raw answer
        int answers;
        const char* errorCode; // of the first answer
    };
    // A complete sale, which the fake accepts even with an empty oibCustomer. The next text stops
    // after oibSeller and is refused with S-1.
    const QString prodaja = R"([{"pppId":"SZB-100","oibSeller":"94577403194","transactionId":"7_PJ1_B1_2026",
        "packagingId":"NK-1","quantityPerBasicUnitOfMeasure":"1","quantityPerPackage":"2",
        "pricePerPackage":"12.50","oibCustomer":"","dateOfSale":"2026-03-02"}])";
    const QString nepotpuna = R"([{"pppId":"SZB-100","oibSeller":"94577403194"}])";
    // The same OIB gives a ready sentence for a seller and the raw answer for a customer, so the
    // type decides the message. "[200]" with no answers means plain acceptance; the sales report
    // form confirms receipts on it.
    const Case cases[] = {
        {"seller verified",
         "Participant",
         {{"oib", "94577403194"}, {"type", "seller"}},
         "Prodavatelj zadovoljava sve uvjete za prodaju SZB.",
         1,
         ""},
        {"customer verified", "Participant", {{"oib", "94577403194"}, {"type", "customer"}}, "*", 1, ""},
        {"customer unknown", "Participant", {{"oib", "11111111119"}, {"type", "customer"}}, "", 1, "P-404"},
        {"order products",
         "Product",
         {{"customerOib", "94577403194"}, {"products", R"([{"pppId":"SZB-100"}])"}},
         "[200]",
         0,
         ""},
        {"sales accepted", "Sales", {{"json", prodaja}}, "[200]", 0, ""},
        {"sales refused", "Sales", {{"json", nepotpuna}}, "Fitosanitarni sustav - greška.", 1, "S-1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        zovi(k.op, k.params);
        // Wrapped in QByteArray so that the text is compared; two plain char pointers would be
        // compared by address.
        if (QByteArray(k.poruka) == "*")
            EXPECT_TRUE(poruka.startsWith("{")) << poruka.toStdString();
        else
            EXPECT_EQ(poruka, QString::fromUtf8(k.poruka));
        // Stops the test on a wrong count, since Get(0) below needs an answer to exist.
        ASSERT_EQ(odgovori.Count(), k.answers);
        if (k.answers) {
            EXPECT_EQ(odgovori.Get(0).FverificationErrorCode, k.errorCode);
        }
    }
    // Two sales were sent in the table, and the incomplete one must not be among those accepted.
    ASSERT_EQ(fake.salesAccepted().size(), 1);
    EXPECT_TRUE(fake.salesAccepted()[0].contains("\"transactionId\":\"7_PJ1_B1_2026\""));
    // The participant request leaves out empty members; the product request inserts the list as given.
    zovi("Participant", {{"oib", "94577403194"}});
    // With no type given, the body has no "type" member at all, not an empty one.
    EXPECT_EQ(fake.server.received().back().body, R"({"oib":"94577403194"})");
    zovi("Product", {{"customerOib", "94577403194"}, {"products", "[1, 2]"}});
    // The space in "[1, 2]" survives, which shows that the list is inserted as text and not parsed
    // and written again.
    EXPECT_EQ(fake.server.received().back().body, R"({"customerOib":"94577403194","products":[1, 2]})");
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("\n").toStdString();
}

TEST_F(FisApi, NothingIsSentWithoutSettingsOrForAnUnknownOperation) {
    // The count is taken before the calls and compared at the end, so a single request from any of
    // them would fail the test.
    const auto prije = fake.server.received().size();
    postavke("", "fis-kljuc-1");
    zovi("PlantProtectionAllProducts");
    // A missing address is reported to the user, whereas the missing key below ends the call with
    // an empty message. That empty text also shows that the earlier message was cleared.
    EXPECT_EQ(poruka, "[FIS-API 1.0.0.0.] Nedostaje URL za api.");
    postavke(fake.root(), "");
    zovi("PlantProtectionAllProducts");
    EXPECT_EQ(poruka, "");
    postavke(fake.root(), "fis-kljuc-1");
    // An empty product identifier ends the call before a request is made, as does the unknown
    // operation on the next line.
    zovi("PlantProtectionProduct", {{"ppid", ""}});
    zovi("TransactionCancellation");
    EXPECT_EQ(poruka, "");
    EXPECT_EQ(odgovori.Count(), 0);
    EXPECT_EQ(fake.server.received().size(), prije);
}

TEST_F(FisApi, FailuresGiveASentenceForTheUser) {
    // The delay of 3000 ms is well above the 600 ms read time-out used for this case, so the
    // client gives up first.
    FakeHttpsServer::Reply late = FakeHttpsServer::Reply::json("{}");
    late.delayMs = 3000;
    // The connection is cut during this answer, so valid JSON in the body must not count as a
    // success.
    FakeHttpsServer::Reply dropped = FakeHttpsServer::Reply::json(R"({"Value":"true","x":"yyyyyyyyyyyy"})");
    dropped.drop = true;
    // The body contains JSON inside an XML element. It is passed on unchanged as the message, and
    // no answer is read from it.
    FakeHttpsServer::Reply xml;
    xml.body = R"(<odgovor>{"Value":"true"}</odgovor>)";
    xml.contentType = "text/xml";
    // An error page that is not JSON: the user sees the status and a general sentence, not the
    // HTML.
    FakeHttpsServer::Reply html;
    html.status = 500;
    html.body = "<html>Internal error</html>";
    html.contentType = "text/html";
    struct Case {
        const char* name;
        FakeHttpsServer::Reply reply;
        const char* poruka;
    };
    const Case cases[] = {
        {"time-out", late,
         "Došlo je do greške prilikom slanja zahtjeva. \r\nIsteklo je vrijeme čekanja odgovora poslužitelja "
         "127.0.0.1."},
        {"dropped", dropped,
         "Došlo je do greške prilikom slanja zahtjeva. \r\nVeza s poslužiteljem 127.0.0.1 prekinuta je prije "
         "kraja "
         "odgovora."},
        {"text/xml answer", xml, R"(<odgovor>{"Value":"true"}</odgovor>)"},
        {"server error without JSON", html, "[500] Internal Server Error Servis je trenutno nedostupan."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Only the late answer waits for the short read time-out; the other cases end on their
        // own, and a first handshake may be slow on a loaded machine.
        net::FisReadTimeoutMs = k.reply.delayMs > 0 ? 600 : 30000;
        // Replaces the handler of the previous case. The reply is captured by copy, so the handler
        // does not depend on the loop's variable.
        fake.server.on("POST", "/api/external/v1/verify/participant",
                       [r = k.reply](const auto&) { return r; });
        zovi("Participant", {{"oib", "94577403194"}, {"type", "customer"}});
        EXPECT_EQ(poruka, QString::fromUtf8(k.poruka));
        // Whatever the failure, no answer may be left for the caller to take as a verification.
        EXPECT_EQ(odgovori.Count(), 0);
    }
    // A wrong key: the service's 401.
    postavke(fake.root(), "kriva");
    // The catalogue's handler was not replaced above, so the fake still checks the key itself and
    // refuses this one.
    zovi("PlantProtectionAllProducts");
    EXPECT_EQ(poruka, "[401] Unauthorized Niste ovlašteni podnijeti zahtjev.");
}

TEST_F(FisApi, DiagnosticModePutsRequestAndAnswerOnTheClipboard) {
    // Has to exist before the call, so that both messages are recorded.
    testsupport::ScriptedDialogs dialogs;
    zovi("Participant", {{"oib", "94577403194"}, {"type", "seller"}}, true);
    // The first message belongs to the request and the second to the answer, which is why their
    // order is checked.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith("parametriBody je u Clipboard-u!\r\nApiServiceUrl: " +
                                                   fake.root() + "/api/external/v1/verify/participant"));
    EXPECT_EQ(dialogs.shown()[1].text, "lHttpOdgovor je u Clipboard-u!");
    // The answer has replaced the request body on the clipboard, so after the call only the answer
    // can be read there.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\"Value\":\"true\""));
}
