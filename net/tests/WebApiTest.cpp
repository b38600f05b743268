// The product web service client against the fake service on loopback HTTPS: the call
// frame's outcomes, every operation's request, the login before online orders, and each
// kind of failure.
#include "net/ApiWelmoWebConnectionThread.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/SettingsPassword.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeProductWebService.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using net::JsonObjekt;
using net::PozoviWebApi;
using net::TParametriWebApi;
using testsupport::FakeHttpsServer;
using testsupport::FakeProductWebService;

namespace {

// Fixture for the client's tests. The client takes its surroundings from the hooks in
// net::webApiServisi(), which are shared by the whole process, so SetUp fills them again for each
// test. Some hooks read the fixture's own members, which lets a test change their answers half-way
// through.
class WebApi : public ::testing::Test {
protected:
    FakeProductWebService fake;
    // Collects what the client would show to the user, so tests can check both the wording and how
    // often it appears.
    QStringList poruke;
    // Read by the hook at each call, not copied, so a test can switch the service off and on after
    // SetUp.
    bool ukljucen = true;

    void SetUp() override {
        // The fake serves HTTPS with its own certificate, so its CA has to be the default before
        // the first request. TearDown clears it again for tests that run later in the same
        // process.
        netio::HttpClient::setDefaultCaFile(fake.caFile());
        // It has to be a reference: the hooks must land in the shared object the client reads, not
        // in a copy.
        auto& s = net::webApiServisi();
        s.ServisUkljucen = [this] { return ukljucen; };
        s.Veza = []() -> ado::TADOConnection& { return testsupport::connMain(); };
        // The .invalid domain is reserved and does not resolve, so a request that wrongly uses the
        // settings file's root fails instead of reaching a server.
        s.IniRootUrl = [] { return QStringLiteral("https://nigdje.invalid"); };
        s.PorezniBroj = [] { return QStringLiteral("12345678903"); };
        s.DbServer = [] { return QStringLiteral("posluzitelj/baza"); };
        s.DbName = [] { return QStringLiteral("KWBazaTest"); };
        // The blanks around the version are there to be trimmed; the requests must carry
        // 25.01.00.0007 without them.
        s.VerzijaPrograma = [] { return QStringLiteral(" 25.01.00.0007 "); };
        s.NazivRacunala = [] { return QStringLiteral("BLAGAJNA-1"); };
        s.JavnaIPAdresa = [] { return QStringLiteral("203.0.113.7"); };
        s.EmailJavneVeze = [] { return QStringLiteral("admin@primjer.hr"); };
        // Only one pair of path and password has an expiry date. The path is the unit's folder and
        // file name joined by a slash, as with /cert and pj1.p12. Any other pair throws, which
        // callers have to survive.
        s.CertifikatVrijediDo = [](const QString& pfx, const QString& lozinka) {
            if (pfx == "/cert/pj1.p12" && lozinka == "Lozinka1")
                return QDate(2027, 5, 31);
            throw std::runtime_error("bad certificate");
        };
        // Gives the password back unchanged, so the value stored with a business unit is the one
        // the certificate hook compares.
        s.KodirajLozinku = [](const QString& l, const QString&) { return l; };
        s.Poruka = [this](const QString& t) { poruke << t; };
        s.ReadTimeoutMs = 32000;
        admin("DELETE FROM PostavkeAPI");
        // Units left behind by an earlier test would change the counts in the business unit
        // reports.
        exec("DELETE FROM FakturiranjePoslovneJedinice");
        // Comes after the DELETE on the same table, so each test starts with exactly one settings
        // row, pointing at the fake.
        postavke(fake.root(), "api", "tajna");
    }
    void TearDown() override { netio::HttpClient::setDefaultCaFile({}); }

    static void exec(const QString& sql) { testsupport::connMain().Execute(sql); }
    // The API servers' settings are the administrator's rows.
    static void admin(const QString& sql) { testsupport::connOwner().Execute(sql); }
    // Replaces the welmoapi row as a whole, so a test can call it repeatedly to change root or
    // credentials. It goes through the owner's connection, like admin().
    static void postavke(const QString& root, const QString& korisnik, const QString& lozinka) {
        ado::TADOQuery q;
        q.SetConnection(&testsupport::connOwner());
        q.SQL.SetText("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'; "
                      "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka) "
                      "VALUES ('welmoapi', :r, :k, :l)");
        q.Parameters.ParamByName("r").SetValue(root);
        q.Parameters.ParamByName("k").SetValue(korisnik);
        // The password is stored in its hidden form, and the client has to turn it back: the login
        // test expects plain "tajna" in the request.
        q.Parameters.ParamByName("l").SetValue(shell::sakrijLozinkuZaPostavke(lozinka));
        q.ExecSQL();
    }
    static QString str(const JsonObjekt& o, const char* k) { return net::JsonTekst(o, k); }
};

} // namespace

TEST_F(WebApi, FrameOutcomesBeforeAnyRequest) {
    // Switched off, the client gives an empty object rather than none, and so it does without a
    // settings row. A caller can tell both from an unknown operation, which gives no value.
    ukljucen = false;
    auto r = PozoviWebApi("check_connection", "GET");
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->empty());
    ukljucen = true;

    admin("DELETE FROM PostavkeAPI");
    r = PozoviWebApi("check_connection", "GET");
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->empty());

    postavke(fake.root(), "api", "tajna");
    EXPECT_FALSE(PozoviWebApi("nepostojeca_operacija", "GET").has_value());
    EXPECT_FALSE(PozoviWebApi("Check_Connection", "GET").has_value()); // names are exact
    // Covers the whole test: none of the five calls above may have reached the service.
    EXPECT_TRUE(fake.calls().empty());
}

TEST_F(WebApi, RootWithOrWithoutSlashAndTheSettingsFileRoot) {
    // The fake's root ends in a slash, and chopped(1) takes it off. Both forms must lead to the
    // same path, with neither a doubled nor a missing slash.
    for (const QString& root : {fake.root(), fake.root().chopped(1)}) {
        fake.clear();
        postavke(root, "api", "tajna");
        const auto r = PozoviWebApi("check_connection", "GET");
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ((*r)["connected"], true);
        // Checked with ASSERT because the next line reads element 0.
        ASSERT_EQ(fake.server.received().size(), 1u);
        EXPECT_EQ(fake.server.received()[0].path, "/welmoapi/check_connection") << root.toStdString();
    }
    // "UcitajIzIniPostavki" takes the root from the settings file even with a row present.
    net::webApiServisi().IniRootUrl = [this] { return fake.root().chopped(1); };
    // The row now holds a root that cannot resolve and no credentials, so an answer proves that
    // the root came from the settings file.
    postavke("https://nigdje.invalid/", "", "");
    // The switch is accepted as the word in either of these letter cases or as the digit 1.
    for (const char* v : {"true", "1", "TRUE"}) {
        fake.clear();
        // The address has a blank on each side; the request must carry it trimmed.
        TParametriWebApi p{{"UcitajIzIniPostavki", v}, {"Email", " korisnik@primjer.hr "}};
        const auto r = PozoviWebApi("getkwwelmokwpublicconnection", "POST", &p);
        ASSERT_TRUE(r.has_value()) << v;
        EXPECT_EQ(str(*r, "databasename"), "KWBaza1");
        ASSERT_EQ(fake.calls().size(), 1u);
        EXPECT_EQ(fake.calls()[0].json["email"], "korisnik@primjer.hr");
    }
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("\n").toStdString();
}

// Runs a table of operations against the fake's standard answers. The business unit report is not
// in it, because its requests depend on database rows and it has a test of its own.
TEST_F(WebApi, EveryOperationSendsItsRequestAndGivesItsAnswer) {
    struct Case {
        const char* op;
        TParametriWebApi params;
        QStringList sent; // operations that reach the service
        // Several operations are sent but give their caller no value even when the service accepts
        // them; 0 marks those.
        int answer;       // 0 none, 1 object
    };
    // getorders is the one row with two requests, since it logs in first. welmoobavjesti appears
    // twice, with and without its text, and must be sent both times.
    const Case cases[] = {
        {"check_connection", {}, {"check_connection"}, 1},
        {"welmoversion", {}, {"welmoversion"}, 1},
        {"errornadogradnjawelmoa",
         {{"L_CodeGreske", "001"}, {"L_OpisGreske", "Skripta 12"}},
         {"errornadogradnjawelmoa"},
         0},
        {"updatenadogradnjawelmoa", {}, {"updatenadogradnjawelmoa"}, 0},
        {"errorbackupwelmoa", {{"L_CodeGreske", "002"}}, {"errorbackupwelmoa"}, 0},
        {"nefiskaliziraniracuni", {{"L_CodeGreske", "003"}}, {"nefiskaliziraniracuni"}, 0},
        {"checkwelmoposlovnisubjektidatabases", {}, {"checkwelmoposlovnisubjektidatabases"}, 0},
        {"checkwelmoposlovnisubjektisoftware", {}, {"checkwelmoposlovnisubjektisoftware"}, 0},
        {"getorders", {{"pozicija", "12"}}, {"apilogin", "getorders"}, 1},
        {"setorders_narudzbapreuzeta", {{"_id", "n1"}}, {"setorders_narudzbapreuzeta"}, 1},
        {"welmokwpublicconnection", {}, {"welmokwpublicconnection"}, 0},
        {"getkwwelmokwpublicconnection", {{"Email", "a@b.hr"}}, {"getkwwelmokwpublicconnection"}, 1},
        {"welmoobavjesti", {{"Obavjest", "Nadogradnja gotova"}}, {"welmoobavjesti"}, 0},
        {"welmoobavjesti", {}, {"welmoobavjesti"}, 0},
        {"welmoupiti", {{"Upit", "Kako?"}, {"NazivKorisnika", "Ivo"}}, {"welmoupiti"}, 0},
        {"kpd2025", {}, {"kpd2025"}, 1},
        {"kpdsektori2025", {}, {"kpdsektori2025"}, 1},
        {"register_eracuni",
         {{"data", "ab\r\ncd"}, {"x-oib", "12345678903"}, {"korisnik_data", R"({"ime":"Ana"})"}},
         {"register_eracuni"},
         1},
        {"getJM", {}, {"getJM"}, 1},
        {"send_welmonotif", {{"data", R"({"vrsta":"storno"})"}}, {"send_welmonotif"}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.op);
        fake.clear();
        const auto r = PozoviWebApi(k.op, "", &k.params);
        EXPECT_EQ(fake.operations(), k.sent);
        // This tells only whether there is a value; an empty object would count as 1 too. The
        // contents are checked in the tests that follow.
        EXPECT_EQ(r.has_value() ? 1 : 0, k.answer);
        EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("\n").toStdString();
    }
}

TEST_F(WebApi, RequestBodiesCarryTheirMembers) {
    // The first group is the month, not the day: 31 May 2027 at 14:05:09 reads 05.31.2027.
    // 14:05:09. The pattern alone cannot tell the two apart, so the test also compares that group
    // with the current month.
    const QRegularExpression mjesecPrvi(R"(^(\d\d)\.(\d\d)\.(\d{4})\. \d\d:\d\d:\d\d$)");
    const QString mjesec = QDate::currentDate().toString("MM");
    // Sends one operation and gives back the body of the first recorded request. It therefore
    // suits operations that send their own request first; for getorders it would return the login.
    auto body = [&](const char* op, TParametriWebApi p) {
        fake.clear();
        PozoviWebApi(op, "POST", &p);
        return fake.calls().at(0).json;
    };

    const auto greska =
        body("errornadogradnjawelmoa", {{"L_CodeGreske", "001"}, {"L_OpisGreske", "Skripta 12"}});
    // Comparing dumps checks the order of the members as well as their values. The time cannot be
    // known beforehand, so it is copied from the request and checked separately below.
    EXPECT_EQ(greska.dump(), JsonObjekt({{"PorezniBroj", "12345678903"},
                                         {"dbServer", "posluzitelj/baza"},
                                         {"dbName", "KWBazaTest"},
                                         {"DatumVrijemeGreske", greska["DatumVrijemeGreske"]},
                                         {"CodeGreske", "001"},
                                         {"OpisGreske", "Skripta 12"}})
                                 .dump());
    const auto m = mjesecPrvi.match(QString::fromStdString(greska["DatumVrijemeGreske"].get<std::string>()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1), mjesec);

    const auto software = body("checkwelmoposlovnisubjektisoftware", {});
    EXPECT_EQ(software["dbSoftwareName"], "WELMO");
    EXPECT_EQ(software["VerzijaWelmoa"], "25.01.00.0007");
    EXPECT_EQ(software["dbSoftwareBaza"], "KWBazaTest");

    // Without parameters the members are still sent: the two flags as "0", the others as empty
    // text.
    const auto narudzba = body("setorders_narudzbapreuzeta", {});
    EXPECT_EQ(
        narudzba.dump(),
        R"({"_id":"","narudzbaPreuzeta":"0","narudzbaOdbijena":"0","vrijemeDostave":"","razlogOdbijanja":""})");

    // Line breaks are taken out of data, so "ab\r\ncd" arrives as "abcd". korisnik_data is given
    // as text but sent as a nested object. x-oib was not given, and it is left out rather than
    // sent empty.
    const auto reg =
        body("register_eracuni",
             {{"data", "ab\r\ncd"}, {"x-timestamp", "1700"}, {"korisnik_data", R"({"ime":"Ana"})"}});
    EXPECT_EQ(reg.dump(), R"({"data":"abcd","x-timestamp":"1700","korisnik_data":{"ime":"Ana"}})");

    const auto obavijest = body("welmoobavjesti", {{"Obavjest", "Šifra đaka"}});
    EXPECT_EQ(obavijest["Obavjest"], "Šifra đaka");
    EXPECT_EQ(obavijest["NazivRacunala"], "BLAGAJNA-1");
    EXPECT_TRUE(mjesecPrvi.match(QString::fromStdString(obavijest["Datum"].get<std::string>())).hasMatch());

    // Three different values, so that a mix-up of columns shows: the request's Robno version must
    // be 25.2 from ZadnjaVerzijaWelmoaRobno, not 25.1.
    admin("UPDATE PostavkeOpce SET VerzijaBaze = '812', VerzijaWelmoa = '25.1', ZadnjaVerzijaWelmoaRobno = "
          "'25.2'");
    const auto baza = body("checkwelmoposlovnisubjektidatabases", {});
    EXPECT_EQ(baza["IPJavnaAdresa"], "203.0.113.7");
    EXPECT_EQ(baza["VerzijaBaze"], "812");
    // The member name is spelled this way in the request and has to match letter for letter.
    EXPECT_EQ(baza["VarzijaWelmoaRobno"], "25.2");
    EXPECT_EQ(baza["Rezervirano"], "false");
}

TEST_F(WebApi, AnswersArriveIntactAndArraysAreWrapped) {
    const auto jm = PozoviWebApi("getJM", "GET");
    // The service answers getJM with a bare array, while callers get an object, so the array is
    // put under "data".
    ASSERT_TRUE(jm.has_value());
    ASSERT_EQ((*jm)["data"].size(), 2u);
    EXPECT_EQ((*jm)["data"][1]["Naziv"], "kilogram");
    // An empty array must stay distinguishable from a failure: there is a value, and its "data" is
    // empty.
    fake.setReply("getJM", FakeHttpsServer::Reply::json("[]"));
    const auto prazno = PozoviWebApi("getJM", "GET");
    ASSERT_TRUE(prazno.has_value());
    EXPECT_TRUE((*prazno)["data"].empty());

    const auto narudzbe = PozoviWebApi("getorders", "POST");
    ASSERT_TRUE(narudzbe.has_value());
    EXPECT_EQ((*narudzbe)["narudzbe"][0]["kupac"], "Ana Šimić");
}

TEST_F(WebApi, LoginBeforeOnlineOrders) {
    // Only a start date: neither date is sent; two calls, two logins.
    TParametriWebApi p{{"startdate", "2026-01-01"}};
    ASSERT_TRUE(PozoviWebApi("getorders", "POST", &p).has_value());
    ASSERT_TRUE(PozoviWebApi("getorders", "POST", &p).has_value());
    // The login is not remembered between calls, so each getorders brings its own apilogin.
    EXPECT_EQ(fake.operations(), QStringList({"apilogin", "getorders", "apilogin", "getorders"}));
    const auto login = fake.calls()[0].json;
    EXPECT_EQ(login.dump(), R"({"user":{"username":"api","password":"tajna"}})");
    // The user and unit come from the login's answer: konobar1 and PJ1, not the API user "api"
    // from the settings. This is why orders cannot be asked for without a login.
    EXPECT_EQ(fake.calls()[1].json.dump(), R"({"username":"konobar1","poslovnajedinica":"PJ1"})");
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("\n").toStdString();

    // Refused login: its errors shown once, no order request.
    fake.clear();
    // The credentials are the same as before; only the error text makes this login a refusal.
    fake.setLogin("api", "tajna", "konobar1", "PJ1", QStringLiteral("Korisnik je blokiran."));
    EXPECT_FALSE(PozoviWebApi("getorders", "POST").has_value());
    EXPECT_EQ(fake.operations(), QStringList({"apilogin"}));
    EXPECT_EQ(poruke, QStringList({"Korisnik je blokiran."}));

    // A login answer without the till user: nothing more, no message.
    fake.clear();
    // The message of the refused login is still in the list and would spoil the check for silence
    // below.
    poruke.clear();
    fake.setLogin("api", "tajna", "", "PJ1");
    EXPECT_FALSE(PozoviWebApi("getorders", "POST").has_value());
    EXPECT_EQ(fake.operations(), QStringList({"apilogin"}));
    EXPECT_TRUE(poruke.isEmpty());

    // No credentials in the settings: no login, and without its values no order request.
    fake.clear();
    postavke(fake.root(), "", "");
    EXPECT_FALSE(PozoviWebApi("getorders", "POST").has_value());
    EXPECT_TRUE(fake.calls().empty());
}

// Failures of the transport and of the answer, for an unguarded and a guarded operation.
TEST_F(WebApi, FailuresEndInAnEmptyObjectOrNone) {
    // Empty is an object without members, None is no value at all. An unguarded operation turns
    // some failures into Empty, while the guarded one gives None for each case in the table.
    enum Outcome { Empty, None, Object };
    struct Case {
        const char* name;
        FakeHttpsServer::Reply reply;
        Outcome unguarded; // check_connection
        Outcome guarded;   // kpd2025
    };
    FakeHttpsServer::Reply late = FakeHttpsServer::Reply::json("{}");
    late.delayMs = 3000;
    // The body is valid JSON with a member, so if it were accepted the outcome would be Object;
    // only the broken connection accounts for Empty.
    FakeHttpsServer::Reply dropped = FakeHttpsServer::Reply::json(R"({"connected":true,"x":"yyyyyyyy"})");
    dropped.drop = true;
    FakeHttpsServer::Reply html = FakeHttpsServer::Reply::json("<html>greška</html>");
    html.contentType = "text/html";
    // An HTTP error or a body that is not JSON gives None for both operations. They differ where
    // no such answer arrived or the JSON is no object. Note that check_connection does not wrap an
    // array as getJM does.
    const Case cases[] = {
        {"HTTP 500", FakeHttpsServer::Reply::json(R"({"message":"pad"})", 500), None, None},
        {"HTTP 404", FakeHttpsServer::Reply::json("", 404), None, None},
        {"not JSON", html, None, None},
        {"JSON but not an object", FakeHttpsServer::Reply::json("[1,2]"), Empty, None},
        {"time-out", late, Empty, None},
        {"dropped connection", dropped, Empty, None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Only the late answer waits for the short read time-out; the other cases end on their
        // own, and a first handshake may be slow on a loaded machine.
        net::webApiServisi().ReadTimeoutMs = k.reply.delayMs > 0 ? 600 : 30000;
        // Both operations get the same reply, so a difference in outcome comes from the operation
        // itself.
        fake.setReply("check_connection", k.reply);
        fake.setReply("kpd2025", k.reply);
        const auto a = PozoviWebApi("check_connection", "GET");
        const auto b = PozoviWebApi("kpd2025", "GET");
        auto outcome = [](const std::optional<JsonObjekt>& r) {
            return !r ? None : r->empty() ? Empty : Object;
        };
        EXPECT_EQ(outcome(a), k.unguarded);
        EXPECT_EQ(outcome(b), k.guarded);
    }
    // Nobody listening, or a certificate that is not trusted.
    for (const QString& root :
         {QStringLiteral("https://127.0.0.1:%1/").arg(testsupport::unusedLoopbackPort()),
          QStringLiteral("https://localhost:%1/").arg(fake.server.port())}) {
        SCOPED_TRACE(root.toStdString());
        // Replacing the default CA makes the fake's own certificate untrusted. The change lasts
        // until TearDown, so this root has to come last; the first one has no listener and does
        // not depend on the CA.
        if (root.contains("localhost"))
            netio::HttpClient::setDefaultCaFile(testsupport::TestTlsPki::get().wrongNamePem);
        postavke(root, "api", "tajna");
        // A connection that cannot be made ends like a time-out: an empty object from the
        // unguarded operation, no value from getJM.
        const auto a = PozoviWebApi("check_connection", "GET");
        ASSERT_TRUE(a.has_value());
        EXPECT_TRUE(a->empty());
        EXPECT_FALSE(PozoviWebApi("getJM", "GET").has_value());
    }
    // None of the failures above may show the user a message; in these tests only a refused login
    // does.
    EXPECT_TRUE(poruke.isEmpty());
}

// For register_eracuni an HTTP 400 with a JSON object is an answer the caller gets to read, with
// the reason in "message". The same status on welmoversion gives no value, so the exception
// belongs to the operation.
TEST_F(WebApi, VariantBGivesTheServicesErrorObject) {
    fake.setReply("register_eracuni",
                  FakeHttpsServer::Reply::json(R"({"error":true,"message":"OIB već postoji"})", 400));
    TParametriWebApi p{{"korisnik_data", "{}"}};
    const auto r = PozoviWebApi("register_eracuni", "POST", &p);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(str(*r, "message"), "OIB već postoji");
    fake.setReply("welmoversion", FakeHttpsServer::Reply::json(R"({"message":"x"})", 400));
    EXPECT_FALSE(PozoviWebApi("welmoversion", "GET").has_value());
}

TEST_F(WebApi, BusinessUnitReportAndItsThreeRequests) {
    // The fixture does not delete these parent rows, so they may exist from an earlier run; ON
    // CONFLICT lets the insert pass.
    admin(
        "INSERT INTO RadneOrganizacije (ID, Naziv) VALUES ('8d7c1f4e-0000-4000-8000-000000000001', 'Tvrtka') "
        "ON CONFLICT DO NOTHING");
    admin("INSERT INTO Poste (ID, Broj, Naziv) VALUES ('8d7c1f4e-0000-4000-8000-0000000000aa', '10000', "
          "'Zagreb') "
          "ON CONFLICT DO NOTHING");
    const QString pj1 = "8d7c1f4e-0000-4000-8000-000000000011";
    const QString pj2 = "8d7c1f4e-0000-4000-8000-000000000012";
    // PJ1 is complete and has a certificate the hook knows. PJ2 has no post office, working hours
    // or certificate file. The doubled backslashes reach PostgreSQL as escapes, so the working
    // hours contain a real line break.
    exec("INSERT INTO FakturiranjePoslovneJedinice (ID, RadnaOrganizacijaID, Naziv, Oznaka, PostaID, "
         "FisRadnoVrijeme, "
         "FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass, FisNoviEncodeDecodePass) VALUES "
         "('" +
         pj1 +
         "', '8d7c1f4e-0000-4000-8000-000000000001', 'Dućan', 'PJ1', "
         "'8d7c1f4e-0000-4000-8000-0000000000aa', E'pon-pet 8-16\\r\\nsub 8-12', '/cert', 'pj1.p12', "
         "'Lozinka1', 0), "
         "('" +
         pj2 +
         "', '8d7c1f4e-0000-4000-8000-000000000001', 'Skladište', 'PJ2', NULL, NULL, "
         "'/cert', '', '', 0)");

    // The whole exchange gives no value whatever the service answers, so the tests look at the
    // requests. They are returned as a copy, which stays valid after the next clear().
    auto run = [&] {
        fake.clear();
        EXPECT_FALSE(PozoviWebApi("checkwelmoposlovnejedinice", "POST").has_value());
        return fake.calls();
    };
    // The service wants no unit: first request and the certificate report only.
    auto calls = run();
    ASSERT_EQ(fake.operations(), QStringList({"checkwelmoposlovnejedinice", "checkcertvazidodatuma"}));
    // The first request lists PJ1 only, while the certificate report lists both units.
    ASSERT_EQ(calls[0].json["Data"].size(), 1u);
    // The database holds the ID in lower case without braces; the service gets it in upper case
    // within braces.
    EXPECT_EQ(calls[0].json["Data"][0]["PoslovnaJedinicaServerID"], "{" + pj1.toUpper().toStdString() + "}");
    EXPECT_EQ(calls[0].json["Data"][0]["DatumWebServiceUpdate"], "");
    ASSERT_EQ(calls[1].json["Data"].size(), 2u);
    // Here the day comes first, unlike the month-first times in the error and notice requests.
    EXPECT_EQ(calls[1].json["Data"][0]["FisCertifikatVrijediDo"], "31.05.2027. 00:00:00");
    // PJ2 has no certificate file. Its date is empty, and it does not keep PJ1 out of the report.
    EXPECT_EQ(calls[1].json["Data"][1]["FisCertifikatVrijediDo"], "");

    // The insert is answered with an error: nothing is written.
    fake.setUnitsToInsert({"{" + pj1.toUpper() + "}"});
    fake.setReply("insertwelmoposlovnejedinice", FakeHttpsServer::Reply::json("", 500));
    calls = run();
    // A failed insert does not hold back the certificate report, which is still the last request.
    EXPECT_EQ(fake.operations(), QStringList({"checkwelmoposlovnejedinice", "insertwelmoposlovnejedinice",
                                              "checkcertvazidodatuma"}));
    EXPECT_EQ(testsupport::connMain()
                  .ExecuteScalar(
                      "SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE DatumWebService IS NOT NULL")
                  .toInt(),
              0);

    // Accepted: the unit's data goes in, and every unit gets its update time.
    fake.setReply("insertwelmoposlovnejedinice", FakeHttpsServer::Reply::json(R"({"inserted":true})"));
    calls = run();
    ASSERT_EQ(calls.size(), 3u);
    // Refers into calls, so calls must not be assigned again while e is in use.
    const auto& e = calls[1].json["Data"][0];
    // The quotation marks are part of the value, so the member holds 13 characters for an 11-digit
    // number.
    EXPECT_EQ(e["OIB"], "\"12345678903\"");
    EXPECT_EQ(e["Naziv"], "Dućan");
    EXPECT_EQ(e["PttBroj"], "10000");
    // The line break between the two parts becomes a single blank.
    EXPECT_EQ(e["FisRadnoVrijeme"], "pon-pet 8-16 sub 8-12");
    EXPECT_EQ(e["FisCertifikatVrijediDo"], "31.05.2027. 00:00:00");
    // Both units get the time, although only PJ1 was asked for and sent.
    EXPECT_EQ(testsupport::connMain()
                  .ExecuteScalar(
                      "SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE DatumWebService IS NOT NULL")
                  .toInt(),
              2);
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("\n").toStdString();
}

TEST_F(WebApi, ItemNameRepairReportsWhatItFound) {
    exec("DELETE FROM POSBlagajnaStavke");
    exec("INSERT INTO FakturiranjeRoba (ID, Naziv) VALUES ('8d7c1f4e-0000-4000-8000-0000000000b1', 'Kava') "
         "ON CONFLICT DO NOTHING");
    // Sixty rows without RobaNaziv, ten more than the notice lists, so that repair and report can
    // be told apart.
    exec("INSERT INTO POSBlagajnaStavke (RobaID) SELECT '8d7c1f4e-0000-4000-8000-0000000000b1' "
         "FROM generate_series(1, 60)");
    // True means that rows without a name were found; the name is filled in from FakturiranjeRoba
    // through RobaID.
    EXPECT_TRUE(net::ProvjeriNaziveRobeUStavkama());
    EXPECT_EQ(testsupport::connMain()
                  .ExecuteScalar("SELECT count(*) FROM POSBlagajnaStavke WHERE RobaNaziv = 'Kava'")
                  .toInt(),
              60);
    ASSERT_EQ(fake.operations(), QStringList({"welmoobavjesti"}));
    const QString tekst = QString::fromStdString(fake.calls()[0].json["Obavjest"].get<std::string>());
    EXPECT_TRUE(tekst.startsWith("Pronađeno je POSBlagajnaStavke.RobaNaziv koji je NULL.["))
        << tekst.toStdString();
    // The list in the notice stops at 50 entries, yet all 60 rows were repaired.
    EXPECT_EQ(tekst.count(';'), 50);
    fake.clear();
    // The second run finds nothing left to repair, so it returns false and sends no notice.
    EXPECT_FALSE(net::ProvjeriNaziveRobeUStavkama());
    EXPECT_TRUE(fake.calls().empty());
}
