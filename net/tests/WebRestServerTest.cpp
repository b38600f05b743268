#include "net/WebRestServer.h"
#include "net/WebRestRute.h"

#include "platform/rtl/SqlLiteral.h"
#include "shell/SettingsPassword.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace net;
using Json = nlohmann::ordered_json;

namespace {

// A self-signed server certificate for 127.0.0.1, made with the openssl tool.
QString napraviCertifikat(const QTemporaryDir& dir) {
    QProcess p;
    p.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                        dir.filePath("ca.key"), "-out", dir.filePath("ca.crt")});
    p.waitForFinished(30000);
    return p.exitCode() == 0 ? dir.path() : QString();
}

struct Odgovor {
    int status = 0;
    std::string tijelo;
    httplib::Headers zaglavlja;
    Json json() const { return Json::parse(tijelo); }
};

class WebRestServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The web server's settings are the administrator's row.
        auto& c = testsupport::connOwner();
        c.Execute("INSERT INTO PostavkeAPI (Naziv, ApiKorisnickoIme, ApiLozinka, TrajniKolacici, ApiRootURL) "
                  "VALUES ('webServer', 'api@primjer.hr', " +
                  rtl::QuotedStr(shell::sakrijLozinkuZaPostavke("Tajna-1")) +
                  ", 1, 'https://klijent.primjer.hr')");
        dir_ = new QTemporaryDir;
        ASSERT_FALSE(napraviCertifikat(*dir_).isEmpty());
        TWebServer::Opcije o;
        o.baza = testsupport::suiteParams();
        o.certifikatiMapa = dir_->path();
        o.portovi = {0};
        o.adresa = "127.0.0.1";
        o.dretve = 4;
        server_ = new TWebServer(o);
        ASSERT_TRUE(server_->Slusa()) << server_->Greska().toStdString();
    }
    static void TearDownTestSuite() {
        delete server_;
        delete dir_;
    }

    static Odgovor posalji(const std::string& metoda, const std::string& putanja,
                           const std::string& tijelo = {}, const std::string& autorizacija = {}) {
        httplib::SSLClient cli("127.0.0.1", server_->Portovi().value(0));
        cli.set_ca_cert_path(dir_->filePath("ca.crt").toLocal8Bit().constData());
        cli.enable_server_certificate_verification(true);
        httplib::Headers h;
        if (!autorizacija.empty())
            h.emplace("Authorization", autorizacija);
        httplib::Request req;
        req.method = metoda;
        req.path = putanja;
        req.headers = h;
        req.body = tijelo;
        if (!tijelo.empty())
            req.set_header("Content-Type", "application/json");
        auto res = cli.send(req);
        EXPECT_TRUE(res) << "no answer: " << httplib::to_string(res.error());
        if (!res)
            return {};
        return {res->status, res->body, res->headers};
    }

    static std::string prijava() {
        const Odgovor o = posalji("POST", "/api/auth/login",
                                  R"({"email":"api@primjer.hr","password":"Tajna-1","name":"x"})");
        EXPECT_EQ(o.status, 200) << o.tijelo;
        return "Basic " + o.json()["user"]["token"].get<std::string>();
    }

    static Odgovor sTokenom(const std::string& metoda, const std::string& putanja,
                            const std::string& tijelo = {}) {
        return posalji(metoda, putanja, tijelo, prijava());
    }

    // A server of its own for a test: the suite's database and certificate, a free port, and
    // the threads given.
    static TWebServer::Opcije opcijeServera(int dretve) {
        TWebServer::Opcije o;
        o.baza = testsupport::suiteParams();
        o.certifikatiMapa = dir_->path();
        o.portovi = {0};
        o.dretve = dretve;
        return o;
    }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline TWebServer* server_ = nullptr;
};

} // namespace

TEST_F(WebRestServer, LoginIssuesATokenOnlyForTheConfiguredUser) {
    const Odgovor ok =
        posalji("POST", "/api/auth/login", R"({"email":"api@primjer.hr","password":"Tajna-1"})");
    ASSERT_EQ(ok.status, 200);
    const Json u = ok.json()["user"];
    EXPECT_EQ(u["_id"].get<std::string>().size(), 38u);
    // Three base64url parts; the claims carry what the clients read.
    const std::string token = u["token"];
    ASSERT_EQ(std::count(token.begin(), token.end(), '.'), 2);
    const QJsonObject claims = server_->Potpisnik()->Verify(QString::fromStdString(token));
    EXPECT_EQ(claims.value("sub").toString(), QString("api@primjer.hr"));
    EXPECT_EQ(claims.value("CurrencyId").toString(), QString("HRK"));
    EXPECT_EQ(claims.value("exp").toInteger() - claims.value("iat").toInteger(), 3600);

    struct Slucaj {
        const char* opis;
        const char* metoda;
        const char* tijelo;
        int status;
        const char* odgovor;
    };
    const Slucaj slucajevi[] = {
        {"name instead of email", "POST", R"({"name":"api@primjer.hr","password":"Tajna-1"})", 403,
         R"({"user":{"code":"403"}})"},
        {"wrong password", "POST", R"({"email":"api@primjer.hr","password":"tajna-1"})", 403,
         R"({"user":{"code":"403"}})"},
        {"e-mail in another case", "POST", R"({"email":"API@primjer.hr","password":"Tajna-1"})", 403,
         R"({"user":{"code":"403"}})"},
        {"GET is no login", "GET", "", 403, R"({"code":"403"})"},
        {"malformed JSON", "POST", R"({"email":"api@primjer.hr","password":)", 400, ""},
        {"JSON that is no object", "POST", R"(["api@primjer.hr","Tajna-1"])", 400, ""},
        {"password of another type", "POST", R"({"email":"api@primjer.hr","password":1})", 400, ""},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const Odgovor o = posalji(s.metoda, "/api/auth/login", s.tijelo);
        EXPECT_EQ(o.status, s.status);
        EXPECT_EQ(o.tijelo, s.odgovor);
    }
}

TEST_F(WebRestServer, EveryRouteRefusesABadToken) {
    const std::string dobar = prijava();
    const std::string token = dobar.substr(6);
    const auto potpisnik = server_->Potpisnik();
    const QDateTime sada = QDateTime::currentDateTimeUtc();

    QByteArray drugiKljuc(32, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(drugiKljuc.data()), 32);
    const QJsonObject tvrdnje{{"iss", "Welmo"},
                              {"sub", "api@primjer.hr"},
                              {"iat", sada.toSecsSinceEpoch()},
                              {"exp", sada.toSecsSinceEpoch() + 3600},
                              {"jti", "x1"}};
    const QString tudi = TJwtSigner::Sign({{"alg", "HS256"}, {"typ", "JWT"}}, tvrdnje, drugiKljuc);
    // alg "none": the same claims with an empty signature, and with the valid key's
    // signature left on.
    const QByteArray b64 = QJsonDocument(QJsonObject{{"alg", "none"}, {"typ", "JWT"}})
                               .toJson(QJsonDocument::Compact)
                               .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QString ispravan = TJwtSigner::Sign({{"alg", "HS256"}, {"typ", "JWT"}}, tvrdnje, drugiKljuc);
    const QString claimsDio = ispravan.section('.', 1, 1);
    const QString bezAlg = QString::fromLatin1(b64) + "." + claimsDio + ".";
    const QString bezAlgSPotpisom =
        QString::fromLatin1(b64) + "." + QString::fromStdString(token).section('.', 1, 2);
    // Claims changed under a valid signature.
    QString promijenjen = QString::fromStdString(token);
    const QString tudiClaims = tudi.section('.', 1, 1);
    promijenjen = promijenjen.section('.', 0, 0) + "." + tudiClaims + "." + promijenjen.section('.', 2, 2);
    const QString istekao = potpisnik->Issue("api@primjer.hr", sada.addSecs(-61 * 60));
    const QString bezIss = TJwtSigner::Sign({{"alg", "HS256"}},
                                            QJsonObject{{"sub", "x"},
                                                        {"iat", sada.toSecsSinceEpoch()},
                                                        {"exp", sada.toSecsSinceEpoch() + 60},
                                                        {"jti", "x"}},
                                            drugiKljuc);

    const std::pair<const char*, std::string> losi[] = {
        {"missing", ""},
        {"scheme written basic", "basic " + token},
        {"scheme Bearer", "Bearer " + token},
        {"no scheme", token},
        {"expired 61 minutes ago", "Basic " + istekao.toStdString()},
        {"signed with another key", "Basic " + tudi.toStdString()},
        {"alg none, no signature", "Basic " + bezAlg.toStdString()},
        {"alg none, valid signature", "Basic " + bezAlgSPotpisom.toStdString()},
        {"claims changed", "Basic " + promijenjen.toStdString()},
        {"no issuer, another key", "Basic " + bezIss.toStdString()},
        {"garbage", "Basic a.b.c"},
    };
    const char* rute[] = {"/api/mainData/RadneOrganizacije",
                          "/api/Pretraga/Kupci",
                          "/api/DefFilterReport",
                          "/api/podaci/reports",
                          "/api/podaci/DohvatiTablicuZaglavlja",
                          "/api/JsonHtmlReportTest",
                          "/nepoznato"};
    for (const auto& [opis, zaglavlje] : losi) {
        for (const char* ruta : rute) {
            SCOPED_TRACE(std::string(opis) + " " + ruta);
            const Odgovor o = posalji("POST", ruta, R"({"RadnaOrganizacija":"Alfa","Naziv":"x"})", zaglavlje);
            EXPECT_EQ(o.status, 403);
            EXPECT_EQ(o.tijelo, R"({"code":"403"})");
        }
    }
    // The same requests with the good token pass.
    EXPECT_EQ(posalji("GET", "/api/mainData/RadneOrganizacije", "", dobar).status, 200);
    EXPECT_EQ(posalji("GET", "/nepoznato", "", dobar).tijelo, "null");

    // A restart draws a new key: the token of the earlier start fails.
    ASSERT_TRUE(server_->StopHttpServer());
    ASSERT_TRUE(server_->StartHttpServer()) << server_->Greska().toStdString();
    EXPECT_EQ(posalji("GET", "/api/mainData/RadneOrganizacije", "", dobar).status, 403);
}

TEST_F(WebRestServer, OtherMethodsGetTheCommonHeadersOnly) {
    const Odgovor o = posalji("OPTIONS", "/api/mainData/RadneOrganizacije");
    EXPECT_EQ(o.status, 200);
    EXPECT_EQ(o.tijelo, "");
    const std::pair<const char*, const char*> ocekivana[] = {
        {"Content-Security-Policy", "script-src 'self' https://klijent.primjer.hr"},
        {"Access-Control-Allow-Origin", "https://klijent.primjer.hr"},
        {"Access-Control-Allow-Methods", "GET, POST, OPTIONS, PUT, PATCH, DELETE"},
        {"Access-Control-Allow-Headers",
         "Content-Type,X-Amz-Date,Authorization,X-Api-Key,X-Amz-Security-Token"},
        {"Access-Control-Allow-Credentials", "true"},
        {"Referer", "https://klijent.primjer.hr"},
    };
    for (const auto& [ime, vrijednost] : ocekivana) {
        auto it = o.zaglavlja.find(ime);
        ASSERT_NE(it, o.zaglavlja.end()) << ime;
        EXPECT_EQ(it->second, vrijednost);
    }
    EXPECT_EQ(posalji("DELETE", "/api/mainData/RadneOrganizacije", "", prijava()).tijelo, "");
}

TEST_F(WebRestServer, EntitiesAndSearchLists) {
    auto& c = testsupport::connMain();
    testsupport::connOwner().Execute(
        "INSERT INTO RadneOrganizacije (Naziv, Ikona) VALUES ('Beta \"Navodnik\" \\ d.o.o.', 'b.png'), "
        "('  Alfa d.d. ', NULL)");
    c.Execute("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac Jedan'), ('O''Brien  ')");
    const Json e = sTokenom("GET", "/api/mainData/RadneOrganizacije").json();
    ASSERT_EQ(e["RadneOrganizacije"].size(), 2u);
    // Ordered by name; trimmed; quote and backslash intact.
    EXPECT_EQ(e["RadneOrganizacije"][0]["Naziv"], "Alfa d.d.");
    EXPECT_EQ(e["RadneOrganizacije"][0]["logo"], "");
    EXPECT_EQ(e["RadneOrganizacije"][1]["Naziv"], "Beta \"Navodnik\" \\ d.o.o.");
    EXPECT_EQ(e["RadneOrganizacije"][1]["logo"], "b.png");

    const Json k = sTokenom("POST", "/api/Pretraga/Kupci", R"({"RadnaOrganizacija":"Alfa d.d."})").json();
    EXPECT_EQ(k.dump(), R"({"Kupci":[{"Naziv":"Kupac Jedan"},{"Naziv":"O'Brien"}]})");
    // Empty entity name, an unknown category, and a category that tries to be SQL.
    EXPECT_EQ(sTokenom("POST", "/api/Pretraga/Kupci", R"({"RadnaOrganizacija":""})").tijelo,
              R"({"Kupci":null})");
    EXPECT_EQ(sTokenom("POST", "/api/Pretraga/Nepoznato", R"({"RadnaOrganizacija":"Alfa"})").tijelo,
              R"({"Nepoznato":null})");
    EXPECT_EQ(sTokenom("POST", "/api/Pretraga/Kupci%3BDELETE%20FROM%20PoslovniPartneri",
                       R"({"RadnaOrganizacija":"Alfa"})")
                  .tijelo,
              R"({"Kupci;DELETE FROM PoslovniPartneri":null})");
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt(), 2);
    // A body that is not JSON gets no data.
    const Odgovor los = sTokenom("POST", "/api/Pretraga/Kupci", R"({"RadnaOrganizacija":)");
    EXPECT_EQ(los.status, 400);
    EXPECT_EQ(los.tijelo, "");
}

TEST_F(WebRestServer, DefaultFilterKeepsTheAskedOrder) {
    auto& c = testsupport::connMain();
    testsupport::connOwner().Execute(
        "INSERT INTO RadneOrganizacije (ID, Naziv) VALUES ('5a1e0000-0000-0000-0000-000000000001', "
        "'Gama'), ('5a1e0000-0000-0000-0000-000000000002', 'Bez blagajni')");
    c.Execute("INSERT INTO FakturiranjePoslovneJedinice (ID, Oznaka, Naziv) VALUES "
              "('5a1e0000-0000-0000-0000-000000000011', ' 01 ', 'Centrala ')");
    // The till is the administrator's, made in the tills' register.
    ASSERT_FALSE(
        testsupport::blagajnaIzRegistra({{"Oznaka", 1},
                                         {"Naziv", "Kasa 1"},
                                         {"PoslovnaJedinicaID", "5a1e0000-0000-0000-0000-000000000011"}},
                                        "5a1e0000-0000-0000-0000-000000000001")
            .isEmpty());
    const Json f =
        sTokenom("POST", "/api/DefFilterReport",
                 R"({"RadnaOrganizacija":"Gama","Naziv":"r","Elements":["Cijene","Nepoznat","Djelatnici",
                                "PoslovneJedinice","POSBlagajne","PoredakIspisa","Datum"]})")
            .json();
    const QString danas = QDate::currentDate().toString("dd.MM.yyyy.");
    EXPECT_EQ(
        f.dump(),
        R"({"DefFilterReport":{"Cijene":"PoNabavnojCijeni","Djelatnici":{"Svi":"true"},)"
        R"("PoslovneJedinice":{"Oznaka":"01","Naziv":"Centrala"},"POSBlagajne":{"Oznaka":"1","Naziv":"Kasa 1"},)"
        R"("PoredakIspisa":"PoNazivuRobe","Datum":")" +
            danas.toStdString() + R"("}})");
    EXPECT_EQ(
        sTokenom(
            "POST", "/api/DefFilterReport",
            R"({"RadnaOrganizacija":"Bez blagajni","Naziv":"r","Elements":["PoslovneJedinice","POSBlagajne"]})")
            .tijelo,
        R"({"DefFilterReport":{"PoslovneJedinice":null,"POSBlagajne":null}})");
    EXPECT_EQ(sTokenom("POST", "/api/DefFilterReport", R"({"RadnaOrganizacija":"Gama","Elements":["Datum"]})")
                  .tijelo,
              R"({"DefFilterReport":null})");
    // The sample report takes no body.
    const Json t = sTokenom("POST", "/api/JsonHtmlReportTest").json();
    EXPECT_EQ(t["JsonHtmlReportTest"]["id"], "jsonHtmlTestReport.html");
    EXPECT_NE(t["JsonHtmlReportTest"]["html"].get<std::string>().find("Pregled prodaje"), std::string::npos);
}

TEST_F(WebRestServer, ReceiptsAndReports) {
    auto& c = testsupport::connMain();
    // The entity and its bank accounts are the administrator's rows.
    testsupport::connOwner().Execute(R"(
        INSERT INTO RadneOrganizacije (ID, Naziv, Adresa, PorezniBroj) VALUES
            ('7e000000-0000-0000-0000-000000000001', 'Delta', 'Ilica 1', '12345678903');
        INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES
            ('7e000000-0000-0000-0000-000000000001', 'HR99', 0),
            ('7e000000-0000-0000-0000-000000000001', 'HR11', 1);
    )");
    c.Execute(R"(
        INSERT INTO FakturiranjePoslovneJedinice (ID, Oznaka, Naziv) VALUES
            ('7e000000-0000-0000-0000-000000000011', 'PJ1', 'Dućan');
    )");
    // A till of an older installation, marked "B1" (the register now takes a number only): the
    // administrator's row, which no window of this version writes.
    testsupport::connOwner().Execute(R"(
        INSERT INTO POSBlagajnaBlagajne (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, Oznaka, Naziv, PologBlagajne) VALUES
            ('7e000000-0000-0000-0000-000000000021', '7e000000-0000-0000-0000-000000000001',
             '7e000000-0000-0000-0000-000000000011', 'B1', 'Kasa', 100);
    )");
    c.Execute(R"(
        INSERT INTO FakturiranjeDokumenti (ID, Oznaka, Naziv, Izlazni) VALUES
            ('7e000000-0000-0000-0000-000000000031', 'GR', 'Gotovinski račun', 1),
            ('7e000000-0000-0000-0000-000000000032', 'PS', 'Primka', 0);
        INSERT INTO FakturiranjeRoba (ID, Naziv, Usluga) VALUES
            ('7e000000-0000-0000-0000-000000000041', 'Kava', 0),
            ('7e000000-0000-0000-0000-000000000042', 'Dostava', 1);
        INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, POSBlagajnaBlagajnaID,
                DokumentFakturiranjaID, Datum, Broj, IznosUkupnoPotrazuje, Gotovina, Kartice) VALUES
            ('7e000000-0000-0000-0000-000000000051', '7e000000-0000-0000-0000-000000000001',
             '7e000000-0000-0000-0000-000000000011', '7e000000-0000-0000-0000-000000000021',
             '7e000000-0000-0000-0000-000000000031', '2025-03-05', 1, 12.5, 12.5, NULL),
            ('7e000000-0000-0000-0000-000000000052', '7e000000-0000-0000-0000-000000000001',
             '7e000000-0000-0000-0000-000000000011', '7e000000-0000-0000-0000-000000000021',
             '7e000000-0000-0000-0000-000000000031', '2025-03-05', 2, 30, -2, 32),
            ('7e000000-0000-0000-0000-000000000053', '7e000000-0000-0000-0000-000000000001',
             '7e000000-0000-0000-0000-000000000011', '7e000000-0000-0000-0000-000000000021',
             '7e000000-0000-0000-0000-000000000031', '2024-03-05', 2, 7, 7, NULL),
            ('7e000000-0000-0000-0000-000000000054', '7e000000-0000-0000-0000-000000000001',
             '7e000000-0000-0000-0000-000000000011', '7e000000-0000-0000-0000-000000000021',
             '7e000000-0000-0000-0000-000000000032', '2025-03-05', 9, 1000, 1000, NULL);
        INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos) VALUES
            ('7e000000-0000-0000-0000-000000000051', '7e000000-0000-0000-0000-000000000041', 5, 2.5, 12.5),
            ('7e000000-0000-0000-0000-000000000052', '7e000000-0000-0000-0000-000000000042', 1, 30, 30);
    )");
    // Outgoing kinds only, ordered by year and number.
    const Json z =
        sTokenom("POST", "/api/podaci/DohvatiTablicuZaglavlja", R"({"RadnaOrganizacija":"Delta"})").json();
    ASSERT_TRUE(z["Zaglavlja"].is_array()) << z.dump();
    ASSERT_EQ(z["Zaglavlja"].size(), 3u);
    EXPECT_EQ(z["TablicaZaglavlja"].dump(), R"({"Datum":"Datum","Broj":"Broj","Iznos":"Iznos"})");
    EXPECT_EQ(z["Zaglavlja"][0]["Broj"], "2");
    EXPECT_EQ(z["Zaglavlja"][1]["Broj"], "1");
    EXPECT_EQ(z["Zaglavlja"][1]["IznosBezPopusta"], "12,5");
    // One date, and the other kind by its code.
    EXPECT_EQ(sTokenom("POST", "/api/podaci/DohvatiTablicuZaglavlja",
                       R"({"RadnaOrganizacija":"Delta","Datum":"05.03.2024.","POSBlagajne":{"Oznaka":"B1"}})")
                  .json()["Zaglavlja"]
                  .size(),
              1u);
    EXPECT_EQ(sTokenom("POST", "/api/podaci/DohvatiTablicuZaglavlja",
                       R"({"RadnaOrganizacija":"Delta","Dokumenti":{"Svi":"false","Oznaka":"PS"}})")
                  .json()["Zaglavlja"][0]["Broj"],
              "9");
    EXPECT_EQ(sTokenom("POST", "/api/podaci/DohvatiTablicuZaglavlja", R"({"RadnaOrganizacija":""})").tijelo,
              R"({"TablicaZaglavlja":{"Datum":"Datum","Broj":"Broj","Iznos":"Iznos"},"Zaglavlja":null})");

    // Items of one receipt; number 2 exists in two years.
    EXPECT_EQ(sTokenom("POST", "/api/podaci/DohvatiTablicuStavaka",
                       R"({"RadnaOrganizacija":"Delta","BrojIzZaglavlja":"1"})")
                  .tijelo,
              R"({"Stavke":[{"Roba":"Kava","IzlaznaKolicina":"5","IzlaznaCijena":"2,5"}]})");
    EXPECT_EQ(sTokenom("POST", "/api/podaci/DohvatiTablicuStavaka",
                       R"({"RadnaOrganizacija":"Delta","BrojIzZaglavlja":"2"})")
                  .tijelo,
              R"({"Stavke":null})");

    // Hostile filter texts stay literals: nothing matches and nothing is changed.
    const char* zli[] = {
        R"({"RadnaOrganizacija":"Delta' OR '1'='1"})",
        R"({"RadnaOrganizacija":"x'; DELETE FROM POSBlagajnaZaglavlja; --"})",
        R"({"RadnaOrganizacija":"Delta","POSBlagajne":{"Oznaka":"B1' OR 1=1 --"}})",
        R"({"RadnaOrganizacija":"Delta","Dokumenti":{"Svi":"false","Oznaka":"\\' OR 1=1 --"}})",
        R"({"RadnaOrganizacija":"Delta","Datum":"1.1.2025'); DROP TABLE Racuni; --"})",
    };
    for (const char* zlo : zli) {
        SCOPED_TRACE(zlo);
        const Odgovor a = sTokenom("POST", "/api/podaci/DohvatiTablicuZaglavlja", zlo);
        EXPECT_EQ(a.status, 200);
        const Json j = a.json();
        EXPECT_TRUE(!j.contains("Zaglavlja") || j["Zaglavlja"].is_null()) << a.tijelo;
        const Odgovor b = sTokenom("POST", "/api/podaci/DohvatiTablicuStavaka", zlo);
        EXPECT_TRUE(!b.json().contains("Stavke") || b.json()["Stavke"].is_null()) << b.tijelo;
    }
    // A receipt number that is not a number: no items.
    EXPECT_FALSE(sTokenom("POST", "/api/podaci/DohvatiTablicuStavaka",
                          R"({"RadnaOrganizacija":"Delta","BrojIzZaglavlja":"1 OR 1=1"})")
                     .json()
                     .contains("Stavke"));
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM POSBlagajnaZaglavlja").toInt(), 4);
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM Racuni").toInt(), 2);

    // Reports: the header row of the entity with its main account, then the report.
    const Json t =
        sTokenom("POST", "/api/podaci/reports", R"({"RadnaOrganizacija":"Delta","NazivIzvjestaja":"TEST"})")
            .json();
    EXPECT_EQ(t["Zaglavlje"][0]["Racun"], "HR11");
    EXPECT_EQ(t["Zaglavlje"][0]["RoOIB"], "12345678903");
    EXPECT_EQ(t["Report"].dump(), R"([{"Odgovor":"TEST"}])");
    EXPECT_EQ(
        sTokenom("POST", "/api/podaci/reports", R"({"RadnaOrganizacija":"Delta","NazivIzvjestaja":"Nema"})")
            .json()["Report"]
            .dump(),
        R"([{"Odgovor":""}])");

    // Till balance of 5.3.2025: cash 12.5 - 2 = 10.5 plus the float 100 = 110.5;
    // turnover 12.5 + (-2 + 32) = 42.5. The primka kind is not an outgoing one but the till
    // balance counts every receipt of the till: 1000 more cash.
    const Json s = sTokenom("POST", "/api/podaci/reports",
                            R"({"RadnaOrganizacija":"Delta","NazivIzvjestaja":"SaldoZakljucakBlagajne",
                                "Datum":"05.03.2025."})")
                       .json();
    ASSERT_EQ(s["Report"].size(), 1u) << s.dump();
    EXPECT_EQ(s["Report"][0]["PologBlagajne"], "100");
    EXPECT_EQ(s["Report"][0]["IznosGotovina"], "1010,5");
    EXPECT_EQ(s["Report"][0]["IznosKartice"], "32");
    EXPECT_EQ(s["Report"][0]["UkupnoSaldo"], "1110,5");
    EXPECT_EQ(s["Report"][0]["UkupnoPromet"], "1042,5");
    EXPECT_EQ(s["Report"][0]["Racun"], "HR11");
    EXPECT_EQ(
        sTokenom(
            "POST", "/api/podaci/reports",
            R"({"RadnaOrganizacija":"Delta","NazivIzvjestaja":"SaldoZakljucakBlagajne","Datum":"06.03.2025."})")
            .json()["Report"],
        nullptr);
    // A date that is not one: no report member.
    EXPECT_FALSE(
        sTokenom(
            "POST", "/api/podaci/reports",
            R"({"RadnaOrganizacija":"Delta","NazivIzvjestaja":"SaldoZakljucakBlagajne","Datum":"31.02.2025."})")
            .json()
            .contains("Report"));

    // Turnover book: one row per day of outgoing kinds; the -2 cash is a storno; the
    // delivery is a service.
    const Json k = sTokenom("POST", "/api/podaci/reports",
                            R"({"RadnaOrganizacija":"Delta","NazivIzvjestaja":"KnjigaPrometa",
                                "OdDatuma":"01.01.2025.","DoDatuma":"31.12.2025."})")
                       .json();
    ASSERT_EQ(k["Report"].size(), 1u) << k.dump();
    const Json r = k["Report"][0];
    EXPECT_EQ(r["IznosGotovina"], "12,5");
    EXPECT_EQ(r["StornoGotovina"], "-2");
    EXPECT_EQ(r["IznosKartice"], "32");
    EXPECT_EQ(r["UkupnoUsluge"], "30");
    EXPECT_EQ(r["UkupnoPromet"], "42,5");
}

namespace {

// A report value as a number (the answer writes numbers with a decimal comma).
double broj(const Json& v) {
    return QString::fromStdString(v.get<std::string>()).replace(',', '.').toDouble();
}

} // namespace

TEST_F(WebRestServer, SalesOverviewAndStockLevel) {
    auto& c = testsupport::connMain();
    // Epsilon: POS sales of juice and water (classifier 01) and nails (none) over two days;
    // a third receipt's kind is left out of the sales analysis. Stock: one receipt of goods
    // and one issue note.
    testsupport::connOwner().Execute("INSERT INTO RadneOrganizacije (ID, Naziv) VALUES "
                                     "('7f000000-0000-0000-0000-000000000001', 'Epsilon')");
    c.Execute(R"(
        INSERT INTO FakturiranjeUgovorniCjenikZaglavlja (ID) VALUES ('7f000000-0000-0000-0000-0000000000c1');
        INSERT INTO FakturiranjePoslovneJedinice (ID, Oznaka, Naziv, RobnoPlanskiCjenikID) VALUES
            ('7f000000-0000-0000-0000-000000000011', 'PJ5', 'Skladište', '7f000000-0000-0000-0000-0000000000c1');
        INSERT INTO FakturiranjeKlaseDokumenata (ID, Naziv) VALUES ('7f000000-0000-0000-0000-000000000061', 'Roba');
        INSERT INTO FakturiranjeDokumenti (ID, Oznaka, Naziv, Izlazni, Ulazni, Dugovni, Potrazni, KlasaID,
                                           ProdajaNeUlaziUAnalizuProdaje) VALUES
            ('7f000000-0000-0000-0000-000000000031', 'MP', 'Maloprodaja', 1, 0, 0, 1,
             '7f000000-0000-0000-0000-000000000061', 0),
            ('7f000000-0000-0000-0000-000000000032', 'RP', 'Reprezentacija', 1, 0, 0, 1,
             '7f000000-0000-0000-0000-000000000061', 1),
            ('7f000000-0000-0000-0000-000000000033', 'UL', 'Primka', 0, 1, 1, 0,
             '7f000000-0000-0000-0000-000000000061', 0),
            ('7f000000-0000-0000-0000-000000000034', 'IZ', 'Izdatnica', 1, 0, 0, 1,
             '7f000000-0000-0000-0000-000000000061', 0);
        INSERT INTO FakturiranjeKlasifikatori (ID, Oznaka, Naziv) VALUES
            ('7f000000-0000-0000-0000-000000000071', '01', 'Pića');
        INSERT INTO PoslovniPartneri (ID, Naziv1) VALUES ('7f000000-0000-0000-0000-000000000081', 'Kupac d.o.o.');
        INSERT INTO FakturiranjeRoba (ID, Naziv, Oznaka, KlasifikatorID) VALUES
            ('7f000000-0000-0000-0000-000000000041', 'Sok', '10', '7f000000-0000-0000-0000-000000000071'),
            ('7f000000-0000-0000-0000-000000000042', 'Voda', '9', '7f000000-0000-0000-0000-000000000071'),
            ('7f000000-0000-0000-0000-000000000043', 'Čavao', NULL, NULL);
        INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, Rabat) VALUES
            ('7f000000-0000-0000-0000-0000000000c1', '7f000000-0000-0000-0000-000000000041', 1, 2, 0),
            ('7f000000-0000-0000-0000-0000000000c1', '7f000000-0000-0000-0000-000000000041', 2, 2.5, 10);
        INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, Datum,
                                          Broj, PoslovniPartnerID) VALUES
            ('7f000000-0000-0000-0000-000000000051', '7f000000-0000-0000-0000-000000000001',
             '7f000000-0000-0000-0000-000000000011', '7f000000-0000-0000-0000-000000000031', '2025-04-01', 1, NULL),
            ('7f000000-0000-0000-0000-000000000052', '7f000000-0000-0000-0000-000000000001',
             '7f000000-0000-0000-0000-000000000011', '7f000000-0000-0000-0000-000000000031', '2025-04-02', 2,
             '7f000000-0000-0000-0000-000000000081'),
            ('7f000000-0000-0000-0000-000000000053', '7f000000-0000-0000-0000-000000000001',
             '7f000000-0000-0000-0000-000000000011', '7f000000-0000-0000-0000-000000000032', '2025-04-03', 3, NULL);
        INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlazniIznos, PorezNaDodanuVrijednostPosto)
        VALUES
            ('7f000000-0000-0000-0000-000000000051', '7f000000-0000-0000-0000-000000000041', 2, 3, 25),
            ('7f000000-0000-0000-0000-000000000051', '7f000000-0000-0000-0000-000000000042', 1, 1, 13),
            ('7f000000-0000-0000-0000-000000000052', '7f000000-0000-0000-0000-000000000041', 4, 6, 25),
            ('7f000000-0000-0000-0000-000000000052', '7f000000-0000-0000-0000-000000000043', 10, 2.5, 25),
            ('7f000000-0000-0000-0000-000000000053', '7f000000-0000-0000-0000-000000000041', 100, 150, 25);
        INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, Datum)
        VALUES
            ('7f000000-0000-0000-0000-000000000091', '7f000000-0000-0000-0000-000000000001',
             '7f000000-0000-0000-0000-000000000011', '7f000000-0000-0000-0000-000000000033', '2025-04-01'),
            ('7f000000-0000-0000-0000-000000000092', '7f000000-0000-0000-0000-000000000001',
             '7f000000-0000-0000-0000-000000000011', '7f000000-0000-0000-0000-000000000034', '2025-04-05');
        INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, UlaznaNabavnaCijena,
                                        UlaznaNabavnaCijenaIznos, IzlaznaKolicina, IzlaznaNabavnaCijenaIznos) VALUES
            ('7f000000-0000-0000-0000-000000000091', '7f000000-0000-0000-0000-000000000041', 10, 1.2, 12, NULL, NULL),
            ('7f000000-0000-0000-0000-000000000091', '7f000000-0000-0000-0000-000000000043', 100, 0.1, 10, NULL, NULL),
            ('7f000000-0000-0000-0000-000000000092', '7f000000-0000-0000-0000-000000000041', NULL, NULL, NULL, 4, 4.8),
            ('7f000000-0000-0000-0000-000000000092', '7f000000-0000-0000-0000-000000000043', NULL, NULL, NULL, 100, 9);
    )");
    auto izvjestaj = [](const std::string& filtri) {
        const Odgovor o =
            sTokenom("POST", "/api/podaci/reports", R"({"RadnaOrganizacija":"Epsilon",)" + filtri + "}");
        EXPECT_EQ(o.status, 200);
        return o.json();
    };
    auto nazivi = [](const Json& report) {
        std::vector<std::string> n;
        for (const Json& r : report)
            n.push_back(r["Naziv"].get<std::string>());
        return n;
    };

    // Sales overview by quantity, descending within each classifier. Worked by hand: juice 2 + 4
    // for 3 + 6 (the 100 of the left-out kind do not count), water 1 for 1, nails 10 for 2.5;
    // classifier 01 totals 7 and 10.
    const Json p = izvjestaj(R"("NazivIzvjestaja":"PregledProdaje","PoredakIspisa":"PoKolicini",
                                "DirekcijeIspisa":"Opadajuca","OdDatuma":"01.04.2025.","DoDatuma":"30.04.2025.")");
    ASSERT_TRUE(p["Report"].is_array()) << p.dump();
    ASSERT_EQ(p["Report"].size(), 3u) << p.dump();
    const Json* sok = nullptr;
    const Json* cavao = nullptr;
    std::vector<std::string> skupina01;
    for (const Json& r : p["Report"]) {
        if (r["KlasifikatorOznaka"] == "01")
            skupina01.push_back(r["Naziv"].get<std::string>());
        if (r["Naziv"] == "Sok")
            sok = &r;
        if (r["Naziv"] == "Čavao")
            cavao = &r;
    }
    EXPECT_EQ(skupina01, (std::vector<std::string>{"Sok", "Voda"}));
    ASSERT_TRUE(sok && cavao);
    EXPECT_EQ(broj((*sok)["IzlaznaKolicina"]), 6);
    EXPECT_EQ(broj((*sok)["IzlazniIznos"]), 9);
    EXPECT_EQ(broj((*sok)["tekCijena"]), 1.5);
    EXPECT_EQ(broj((*sok)["ukKlasifikatorKolicina"]), 7);
    EXPECT_EQ(broj((*sok)["ukKlasifikatorIznos"]), 10);
    EXPECT_EQ((*sok)["Oznaka"], "10");
    EXPECT_EQ((*cavao)["KlasifikatorOznaka"], "*");
    EXPECT_EQ((*cavao)["KlasifikatorNaziv"], "Bez klasifikatora");
    EXPECT_EQ((*cavao)["Oznaka"], "");
    EXPECT_EQ(broj((*cavao)["tekCijena"]), 0.25);
    // Ascending, the classifier group turns round.
    skupina01.clear();
    const Json uzlazno = izvjestaj(R"("NazivIzvjestaja":"PregledProdaje","PoredakIspisa":"PoKolicini")");
    for (const Json& r : uzlazno["Report"])
        if (r["KlasifikatorOznaka"] == "01")
            skupina01.push_back(r["Naziv"].get<std::string>());
    EXPECT_EQ(skupina01, (std::vector<std::string>{"Voda", "Sok"}));
    // The buyer filter narrows the rows but not the classifier totals; the VAT rate narrows both.
    const Json kupac =
        izvjestaj(R"("NazivIzvjestaja":"PregledProdaje","Kupci":{"Svi":"false","Naziv":"Kupac d.o.o."})");
    EXPECT_EQ(nazivi(kupac["Report"]).size(), 2u) << kupac.dump();
    for (const Json& r : kupac["Report"]) {
        if (r["Naziv"] == "Sok") {
            EXPECT_EQ(broj(r["ukKlasifikatorKolicina"]), 7);
        }
    }
    const Json stopa =
        izvjestaj(R"("NazivIzvjestaja":"PregledProdaje","PorezneStope":{"Svi":"false","Oznaka":"13"})");
    ASSERT_EQ(nazivi(stopa["Report"]), std::vector<std::string>{"Voda"});
    EXPECT_EQ(broj(stopa["Report"][0]["ukKlasifikatorIznos"]), 1);
    // A rate that is no number: no report member.
    EXPECT_FALSE(
        izvjestaj(R"("NazivIzvjestaja":"PregledProdaje","PorezneStope":{"Svi":"false","Oznaka":"25 OR 1=1"})")
            .contains("Report"));

    // Stock level at purchase price, by stock descending. Juice: in 10 at 1.2, out 4 valued 4.8:
    // stock 6, saldo 7.2, price 7.2 / 6 = 1.2. Nails: in 100 for 10, out 100 valued 9: stock 0,
    // so the price is the saldo 1 divided by 1.
    const Json s = izvjestaj(R"("NazivIzvjestaja":"Stanjezaliha","Cijene":"PoNabavnojCijeni",
                                "PoredakIspisa":"PoStanju","DirekcijeIspisa":"Opadajuca")");
    ASSERT_EQ(s["Report"].size(), 2u) << s.dump();
    EXPECT_EQ(nazivi(s["Report"]), (std::vector<std::string>{"Sok", "Čavao"}));
    const Json& z0 = s["Report"][0];
    EXPECT_EQ(broj(z0["STANJE"]), 6);
    EXPECT_EQ(broj(z0["ULAZNIIZNOS"]), 12);
    EXPECT_EQ(broj(z0["IZLAZNIIZNOS"]), 4.8);
    EXPECT_NEAR(broj(z0["SALDO"]), 7.2, 1e-9);
    EXPECT_NEAR(broj(z0["CIJENA"]), 1.2, 1e-9);
    const Json& z1 = s["Report"][1];
    EXPECT_EQ(z1["KlasifikatorOznaka"], "***");
    EXPECT_EQ(z1["KlasifikatorNaziv"], "Neupisan klasifikator");
    EXPECT_EQ(z1["OznakaRobe"], " - ");
    EXPECT_EQ(broj(z1["STANJE"]), 0);
    EXPECT_EQ(broj(z1["CIJENA"]), 1);
    // Planned price: the juice's last item in the unit's list, 2.5 less 10 % = 2.25, first of
    // the value columns; none for the nails.
    const Json plan = izvjestaj(R"("NazivIzvjestaja":"Stanjezaliha","Cijene":"PoPlanskojCijeni",
                                   "PoredakIspisa":"PoNazivuRobe")");
    ASSERT_EQ(nazivi(plan["Report"]), (std::vector<std::string>{"Čavao", "Sok"}));
    EXPECT_EQ(broj(plan["Report"][1]["UgovorniCjenikCijena"]), 2.25);
    EXPECT_EQ(broj(plan["Report"][0]["UgovorniCjenikCijena"]), 0);
    const std::string prvi = plan["Report"][1].begin().key();
    EXPECT_EQ(prvi, "KlasifikatorOznaka");
    // Prices by the last purchase price lead with the business unit.
    const Json zadnja =
        izvjestaj(R"("NazivIzvjestaja":"Stanjezaliha","Cijene":"PoZadnjojUlaznojNabavnojCijeni",
                                     "PoredakIspisa":"PoOznaciRobe")");
    ASSERT_EQ(zadnja["Report"].size(), 2u);
    EXPECT_EQ(zadnja["Report"][0].begin().key(), "PoslovnaJedinicaID");
    // An unknown price basis or order: no report member.
    for (const char* los : {R"("Cijene":"PoVolji","PoredakIspisa":"PoStanju")",
                            R"("Cijene":"PoNabavnojCijeni","PoredakIspisa":"PoBoji")"})
        EXPECT_FALSE(izvjestaj(std::string(R"("NazivIzvjestaja":"Stanjezaliha",)") + los).contains("Report"))
            << los;
}

// Two units that name their other payments apart have a row each on the same day; asked for all
// units, each row counts the services of its own unit only. Eta on 10.6.2025: Centar (no naming of
// its own) sells coffee 12 and a delivery 8 for 20 cash; Sjever ("Bon") coffee 10 and a delivery 5
// for 11 by card and 4 other; on 11.6. Sjever a delivery 3 for 3 cash. Services 8 + 5 + 3 = 16,
// turnover 20 + 15 + 3 = 38.
TEST_F(WebRestServer, TheTurnoverBookOfAllUnitsCountsEachUnitsServicesOnItsOwnRow) {
    auto& c = testsupport::connMain();
    testsupport::connOwner().Execute(
        "INSERT INTO RadneOrganizacije (ID, Naziv) VALUES ('7c000000-0000-0000-0000-000000000001', 'Eta')");
    c.Execute(R"(
        INSERT INTO FakturiranjePoslovneJedinice (ID, Oznaka, Naziv, FisNacinPlacanjaZaOstalo,
                                                  PrikaziNacinPlacanjaOstaloKao) VALUES
            ('7c000000-0000-0000-0000-000000000011', 'PJ7', 'Centar', NULL, NULL),
            ('7c000000-0000-0000-0000-000000000012', 'PJ8', 'Sjever', 'O', 'Bon');
        INSERT INTO FakturiranjeDokumenti (ID, Oznaka, Naziv, Izlazni) VALUES
            ('7c000000-0000-0000-0000-000000000031', 'GR', 'Gotovinski račun', 1);
        INSERT INTO FakturiranjeRoba (ID, Naziv, Usluga) VALUES
            ('7c000000-0000-0000-0000-000000000041', 'Kava', 0),
            ('7c000000-0000-0000-0000-000000000042', 'Dostava', 1);
        INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID,
                                          Datum, Broj, Gotovina, Kartice, Ostalo) VALUES
            ('7c000000-0000-0000-0000-000000000051', '7c000000-0000-0000-0000-000000000001',
             '7c000000-0000-0000-0000-000000000011', '7c000000-0000-0000-0000-000000000031', '2025-06-10', 1,
             20, NULL, NULL),
            ('7c000000-0000-0000-0000-000000000052', '7c000000-0000-0000-0000-000000000001',
             '7c000000-0000-0000-0000-000000000012', '7c000000-0000-0000-0000-000000000031', '2025-06-10', 2,
             NULL, 11, 4),
            ('7c000000-0000-0000-0000-000000000053', '7c000000-0000-0000-0000-000000000001',
             '7c000000-0000-0000-0000-000000000012', '7c000000-0000-0000-0000-000000000031', '2025-06-11', 3,
             3, NULL, NULL);
        INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlazniIznos) VALUES
            ('7c000000-0000-0000-0000-000000000051', '7c000000-0000-0000-0000-000000000041', 4, 12),
            ('7c000000-0000-0000-0000-000000000051', '7c000000-0000-0000-0000-000000000042', 1, 8),
            ('7c000000-0000-0000-0000-000000000052', '7c000000-0000-0000-0000-000000000041', 2, 10),
            ('7c000000-0000-0000-0000-000000000052', '7c000000-0000-0000-0000-000000000042', 1, 5),
            ('7c000000-0000-0000-0000-000000000053', '7c000000-0000-0000-0000-000000000042', 1, 3);
    )");
    // Each row as "day naming: cash card other services turnover", sorted (the rows of a day
    // come in either order), and the services and turnover summed over the rows.
    const auto knjiga = [](const std::string& filtri) {
        const Json k = sTokenom("POST", "/api/podaci/reports",
                                R"({"RadnaOrganizacija":"Eta","NazivIzvjestaja":"KnjigaPrometa",
                                    "OdDatuma":"01.06.2025.","DoDatuma":"30.06.2025.")" +
                                    filtri + "}")
                           .json();
        std::vector<std::string> redovi;
        double usluge = 0, promet = 0;
        for (const Json& r : k["Report"]) {
            redovi.push_back(
                r["Datum"].get<std::string>().substr(0, 10) + " " +
                r["PrikaziNacinPlacanjaOstaloKao"].get<std::string>() + ": " +
                r["IznosGotovina"].get<std::string>() + " " + r["IznosKartice"].get<std::string>() + " " +
                r["IznosOstalo"].get<std::string>() + " " + r["UkupnoUsluge"].get<std::string>() + " " +
                r["UkupnoPromet"].get<std::string>());
            usluge += broj(r["UkupnoUsluge"]);
            promet += broj(r["UkupnoPromet"]);
        }
        std::sort(redovi.begin(), redovi.end());
        return std::make_tuple(redovi, usluge, promet);
    };
    const auto [svi, usluge, promet] = knjiga("");
    EXPECT_EQ(svi, (std::vector<std::string>{"10.06.2025 : 20 0 0 8 20", "10.06.2025 Bon: 0 11 4 5 15",
                                             "11.06.2025 Bon: 3 0 0 3 3"}));
    EXPECT_EQ(usluge, 16);
    EXPECT_EQ(promet, 38);
    // Asked for one unit, the same rows of that unit.
    const auto [sjever, uslugeSjever, prometSjever] = knjiga(R"(,"PoslovneJedinice":{"Oznaka":"PJ8"})");
    EXPECT_EQ(sjever, (std::vector<std::string>{"10.06.2025 Bon: 0 11 4 5 15", "11.06.2025 Bon: 3 0 0 3 3"}));
    EXPECT_EQ(uslugeSjever, 8);
    EXPECT_EQ(prometSjever, 18);
}

static QString zauzetTekst(int port) {
    return QString::fromUtf8("Port %1 nije dostupan: zauzet je (na njemu već sluša drugi program ili druga "
                             "pokrenuta kopija Welma)")
        .arg(port);
}

TEST_F(WebRestServer, APortThatCannotBeHadIsLeftOutWhileTheOthersListen) {
    // A port another program holds.
    QTcpServer drugiProgram;
    ASSERT_TRUE(drugiProgram.listen(QHostAddress::LocalHost, 0));
    const int zauzet = drugiProgram.serverPort();
    TWebServer::Opcije o;
    o.baza = testsupport::suiteParams();
    o.certifikatiMapa = dir_->path();
    o.adresa = "127.0.0.1";
    o.dretve = 2;
    o.portovi = {zauzet, 0};
    TWebServer drugi(o);
    ASSERT_TRUE(drugi.Slusa());
    ASSERT_EQ(drugi.Portovi().size(), 1);
    EXPECT_NE(drugi.Portovi().value(0), zauzet);
    EXPECT_EQ(drugi.Greska(), zauzetTekst(zauzet));
    // The free port answers.
    httplib::SSLClient cli("127.0.0.1", drugi.Portovi().value(0));
    cli.enable_server_certificate_verification(false);
    const auto r = cli.Get("/api/mainData/RadneOrganizacije");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 403);

    o.portovi = {zauzet};
    TWebServer nijedan(o);
    EXPECT_FALSE(nijedan.Slusa());
    EXPECT_EQ(nijedan.Greska(), zauzetTekst(zauzet));

    // A second server of this program on a port the first one listens on is refused as well:
    // it does not share the port (and the requests) with it.
    o.portovi = {drugi.Portovi().value(0)};
    TWebServer treci(o);
    EXPECT_FALSE(treci.Slusa());
    EXPECT_EQ(treci.Greska(), zauzetTekst(drugi.Portovi().value(0)));
    EXPECT_EQ(cli.Get("/api/mainData/RadneOrganizacije")->status, 403) << "the first one answers on";
}

// Wrong passwords are counted by the client's address, and by the user name together with the
// address: past the limit every login of that address is refused (429) without its password
// being looked at, until the window passes; the same user from another address still logs in,
// so failures under his name elsewhere cannot lock him out.
TEST_F(WebRestServer, RepeatedWrongPasswordsThrottleTheAddressNotTheNameElsewhere) {
    TWebServer::Opcije o = opcijeServera(2);
    o.neuspjelihPrijava = 3;
    TWebServer s(o);
    ASSERT_TRUE(s.Slusa()) << s.Greska().toStdString();
    const auto prijavi = [&](const std::string& tijelo) {
        httplib::SSLClient cli("127.0.0.1", s.Portovi().value(0));
        cli.enable_server_certificate_verification(false);
        const auto r = cli.Post("/api/auth/login", tijelo, "application/json");
        EXPECT_TRUE(r);
        return r ? r->status : 0;
    };
    const std::string pogresna = R"({"email":"api@primjer.hr","password":"krivo"})";
    const std::string ispravna = R"({"email":"api@primjer.hr","password":"Tajna-1"})";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(prijavi(pogresna), 403) << i;
    const struct {
        const char* opis;
        std::string klijent;
        std::string tijelo;
        int status;
    } slucajevi[] = {
        {"the right password from the same address", "127.0.0.1", ispravna, 429},
        {"the same name from another address", "10.0.0.9", ispravna, 200},
        {"the same name in capitals from another address: not throttled, and not the user", "10.0.0.10",
         R"({"email":"API@PRIMJER.HR","password":"Tajna-1"})", 403},
        {"another name from the same address", "127.0.0.1", R"({"email":"drugi@primjer.hr","password":"x"})",
         429},
        {"another name from another address", "10.0.0.9", R"({"email":"drugi@primjer.hr","password":"x"})",
         403},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const TWebServer::Odgovor r = s.ObradiNaredbu("POST", "/api/auth/login", {}, c.tijelo, c.klijent);
        EXPECT_EQ(r.status, c.status) << r.tijelo;
    }
    EXPECT_EQ(prijavi(ispravna), 429);
    EXPECT_EQ(s.ObradiNaredbu("POST", "/api/auth/login", {}, ispravna, "127.0.0.1").tijelo,
              R"({"user":{"code":"429"}})");
    // The suite's own server keeps its own count.
    EXPECT_EQ(posalji("POST", "/api/auth/login", ispravna).status, 200);
}

// Connections above the cap are closed at once: idle clients that never start their handshake
// hold at most the cap, and once they are gone a request is answered. The server listens on the
// computer itself unless told otherwise.
TEST_F(WebRestServer, IdleConnectionsAboveTheCapAreClosedAtOnce) {
    TWebServer::Opcije o = opcijeServera(2);
    EXPECT_EQ(o.adresa, "127.0.0.1");
    o.najviseVeza = 4;
    o.rokCitanja = 60; // an idle connection within the cap would wait this long
    TWebServer s(o);
    ASSERT_TRUE(s.Slusa()) << s.Greska().toStdString();
    constexpr int kVeza = 40;
    std::vector<int> veze;
    for (int i = 0; i < kVeza; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(s.Portovi().value(0)));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        veze.push_back(fd);
    }
    // Within half a minute at most (far below the read time-out) the server has closed all but the cap.
    int zatvorenih = 0;
    for (int pokusaj = 0; pokusaj < 300 && zatvorenih < kVeza - o.najviseVeza; ++pokusaj) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        zatvorenih = 0;
        for (int fd : veze) {
            pollfd p{fd, POLLIN, 0};
            char c;
            if (::poll(&p, 1, 0) == 1 && ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) <= 0)
                ++zatvorenih;
        }
    }
    EXPECT_GE(zatvorenih, kVeza - o.najviseVeza);
    for (int fd : veze)
        ::close(fd);
    httplib::SSLClient cli("127.0.0.1", s.Portovi().value(0));
    cli.enable_server_certificate_verification(false);
    cli.set_read_timeout(20);
    // The connections within the cap are freed once the server sees them closed, which on a
    // busy machine may take a moment: the login is tried again for a few seconds.
    httplib::Result r =
        cli.Post("/api/auth/login", R"({"email":"api@primjer.hr","password":"Tajna-1"})", "application/json");
    for (int pokusaj = 0; !r && pokusaj < 40; ++pokusaj) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        r = cli.Post("/api/auth/login", R"({"email":"api@primjer.hr","password":"Tajna-1"})",
                     "application/json");
    }
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, 200);
}

// Clients as many as the cap, each opening a new connection for every request (the server closes
// each after its answer): a connection closed is counted until its thread is done with it, and the
// client's next one, come at once, takes its place instead of being refused as one above the cap.
TEST_F(WebRestServer, ClientsAtTheCapThatReconnectAfterEachAnswerAreNeverRefused) {
    TWebServer::Opcije o = opcijeServera(4);
    o.najviseVeza = 4;
    TWebServer s(o);
    ASSERT_TRUE(s.Slusa()) << s.Greska().toStdString();
    constexpr int kKlijenata = 4, kZahtjeva = 300;
    std::atomic<int> odgovora{0};
    std::vector<std::string> greske(kKlijenata);
    std::vector<std::thread> klijenti;
    for (int k = 0; k < kKlijenata; ++k)
        klijenti.emplace_back([&, k] {
            httplib::SSLClient cli("127.0.0.1", s.Portovi().value(0));
            cli.enable_server_certificate_verification(false);
            cli.set_keep_alive(false);
            for (int i = 0; i < kZahtjeva && greske[k].empty(); ++i) {
                // Any answer will do (no token: 401); only a connection refused is a fault.
                if (httplib::Result r = cli.Get("/api/Pretraga/PoslovneJedinice"))
                    ++odgovora;
                else
                    greske[k] = httplib::to_string(r.error());
            }
        });
    for (std::thread& t : klijenti)
        t.join();
    for (int k = 0; k < kKlijenata; ++k)
        EXPECT_EQ(greske[k], "") << "client " << k;
    EXPECT_EQ(odgovora, kKlijenata * kZahtjeva);
}

// A client within the cap that connects and never starts its handshake holds a thread only for
// the read time: then the server closes the connection.
TEST_F(WebRestServer, AClientThatNeverSpeaksIsClosedAfterTheReadTime) {
    TWebServer::Opcije o = opcijeServera(2);
    o.najviseVeza = 8;
    o.rokCitanja = 5; // far above the first look, which a loaded machine may take late
    TWebServer s(o);
    ASSERT_TRUE(s.Slusa()) << s.Greska().toStdString();
    std::vector<int> veze;
    for (int i = 0; i < 2; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(s.Portovi().value(0)));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        veze.push_back(fd);
    }
    const auto zatvorenih = [&] {
        int n = 0;
        for (int fd : veze) {
            pollfd p{fd, POLLIN, 0};
            char c;
            if (::poll(&p, 1, 0) == 1 && ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) <= 0)
                ++n;
        }
        return n;
    };
    // Within the cap: not closed at once ...
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(zatvorenih(), 0);
    // ... but once the read time has passed (the wait is bounded far above it).
    int n = 0;
    for (int pokusaj = 0; pokusaj < 300 && n < 2; ++pokusaj) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        n = zatvorenih();
    }
    EXPECT_EQ(n, 2);
    for (int fd : veze)
        ::close(fd);
}

// An answer's members are named as the statement names its columns: the alias after AS, quoted
// or not, never a word inside a quoted text or a comment that happens to read "as <name>".
TEST(RedoviKaoJson, MembersAreNamedByTheStatementsAliasesNotByItsTexts) {
    const struct {
        const char* sql;
        const char* clanovi;
    } slucajevi[] = {
        {"SELECT 'Ukupno as status' AS Opis, 1 AS Status", "Opis Status"},
        {"SELECT 1 AS Status -- shown as status\n", "Status"},
        {"SELECT /* as STATUS */ 2 AS Status, 'it''s as opis' AS Opis", "Status Opis"},
        {"SELECT 3 AS \"Iznos\", 'iznos' AS Naziv", "Iznos Naziv"},
    };
    for (const auto& c : slucajevi) {
        const net::rest::Json redovi = net::rest::RedoviKaoJson(testsupport::connMain(), c.sql);
        ASSERT_TRUE(redovi.is_array()) << c.sql;
        std::string clanovi;
        for (const auto& [ime, vrijednost] : redovi.at(0).items())
            clanovi += (clanovi.empty() ? "" : " ") + ime;
        EXPECT_EQ(clanovi, c.clanovi) << c.sql;
    }
}
