// The till's notices sent in one batch to the product web service (fake, over loopback
// HTTPS), its connection check, and the small e-invoice routines.
#include "fiskalmodul/ObavijestiBlagajne.h"
#include "fiskalmodul/ERacuniPomocne.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "net/ApiWelmoWebConnectionThread.h"
#include "platform/net/HttpClient.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeProductWebService.h"

#include <QUuid>
#include <gtest/gtest.h>

using Reply = testsupport::FakeHttpsServer::Reply;

namespace {

// Fixture for the notices and the connection check. The fake service and the dialog script are new
// for each test, but conn is the shared test connection, so SetUp must bring the stored settings
// and the notices table back to a known state.
class Obavijesti : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::FakeProductWebService fake;
    testsupport::ScriptedDialogs seam;
    QString ro;

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The default CA file is a static setting of the HTTP client: it must name the fake's
        // certificate before the first request, and TearDown clears it again because it would
        // otherwise outlive this fake.
        netio::HttpClient::setDefaultCaFile(fake.caFile());
        // This is a reference to the shared set of hooks, so the functions assigned below stay in
        // place after the test. None of them captures the fixture, so none is left holding a
        // destroyed object.
        auto& s = net::webApiServisi();
        s.ServisUkljucen = [] { return true; };
        s.Veza = []() -> ado::TADOConnection& { return testsupport::connMain(); };
        // Names under .invalid never resolve, so a request can reach the fake only through the
        // ApiRootURL stored in PostavkeAPI below.
        s.IniRootUrl = [] { return QStringLiteral("https://nigdje.invalid"); };
        s.PorezniBroj = [] { return QStringLiteral("12345678903"); };
        s.DbServer = [] { return QStringLiteral("posluzitelj"); };
        s.DbName = [] { return QStringLiteral("KWBazaTest"); };
        s.VerzijaPrograma = [] { return QStringLiteral("1"); };
        s.NazivRacunala = [] { return QStringLiteral("R1"); };
        s.JavnaIPAdresa = [] { return QStringLiteral("203.0.113.7"); };
        s.EmailJavneVeze = [] { return QString(); };
        s.CertifikatVrijediDo = [](const QString&, const QString&) { return QDate(); };
        s.KodirajLozinku = [](const QString& l, const QString&) { return l; };
        s.Poruka = [](const QString&) {};
        // The old 'welmoapi' row goes first, so that the insert below leaves exactly one. The flag
        // is put back to 0 because ARefusedOrSilencedBatchKeepsItsNotices sets it to 1 and leaves
        // it so.
        testsupport::connOwner().Execute(
            "DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'; UPDATE PostavkeOpce SET "
            "IskljuciSlanjeObavjestiWelmoWeb = 0");
        fiskalmodul::Izvrsi(
            testsupport::connOwner(),
            "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka) VALUES ('welmoapi',"
            " :R, 'api', :L)",
            {{"R", fake.root()}, {"L", shell::sakrijLozinkuZaPostavke("tajna")}});
        // Each test starts without the table; the first one relies on this to see DodajObavijest
        // create it.
        fiskalmodul::ObrisiTablicuObavijesti(conn);
        ro = testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Obavijesti') RETURNING ID")
                 .toString();
    }
    void TearDown() override { netio::HttpClient::setDefaultCaFile({}); }
    // The query fails while the table does not exist, so call this only after a first
    // DodajObavijest.
    int redova() { return conn.ExecuteScalar("SELECT count(*) FROM _tempWelmoNotifs").toInt(); }
};

} // namespace

TEST_F(Obavijesti, TheFirstNoticeMakesTheTableAndAnAcceptedBatchEmptiesIt) {
    EXPECT_FALSE(fiskalmodul::PostojiTablicaObavijesti(conn));
    fiskalmodul::DodajObavijest(conn, ro, "Poništena pozicija 4");
    EXPECT_TRUE(fiskalmodul::PostojiTablicaObavijesti(conn));
    fiskalmodul::DodajObavijest(conn, ro, "Poništena pozicija 7");
    EXPECT_EQ(redova(), 2);
    // The batch counts as accepted when the reply's message is "ok"; the refused case below
    // differs from this one only in that word.
    fake.setReply("send_welmonotif", Reply::json(R"({"message":"ok"})"));
    EXPECT_TRUE(fiskalmodul::PosaljiObavijesti(conn));
    EXPECT_EQ(redova(), 0);
    const auto pozivi = fake.calls();
    // Two notices still make only two calls: one with the whole batch and one general announcement
    // after it. The size is asserted because both calls are read by index below.
    ASSERT_EQ(pozivi.size(), 2u);
    EXPECT_EQ(pozivi[0].operation, "send_welmonotif");
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("; ").toStdString();
    // The array may come as plain JSON or as a string holding JSON. Both are unwrapped, so the
    // test checks the notices and not their packing.
    const auto& clan = pozivi[0].json["data"];
    const auto data = clan.is_string() ? nlohmann::ordered_json::parse(clan.get<std::string>()) : clan;
    ASSERT_EQ(data.size(), 2u);
    QStringList naslovi;
    for (const auto& o : data) {
        naslovi << QString::fromStdString(o["Naslov"].get<std::string>());
        const QString datum = QString::fromStdString(o["Datum"].get<std::string>());
        EXPECT_TRUE(QDateTime::fromString(datum, "dd.MM.yyyy. HH:mm:ss").isValid()) << datum.toStdString();
        // Compared as QUuid values, so that braces or letter case in the text of the ID make no
        // difference.
        EXPECT_EQ(QUuid(QString::fromStdString(o["ROID"].get<std::string>())), QUuid(ro));
    }
    // The order of the notices within the batch is not checked, so the titles are sorted before
    // they are compared.
    naslovi.sort();
    EXPECT_EQ(naslovi, (QStringList{QString::fromUtf8("Poništena pozicija 4"),
                                    QString::fromUtf8("Poništena pozicija 7")}));
    // The second call carries one fixed sentence, not the titles of the notices.
    EXPECT_EQ(pozivi[1].operation, "welmoobavjesti");
    EXPECT_EQ(QString::fromStdString(pozivi[1].json["Obavjest"].get<std::string>()),
              QString::fromUtf8("Došlo je do poništavanja pozicije"));
}

// One notice goes through two failed attempts, first refused by the service and then silenced by
// the setting, and must still be in the table after each.
TEST_F(Obavijesti, ARefusedOrSilencedBatchKeepsItsNotices) {
    fiskalmodul::DodajObavijest(conn, ro, "Jedna");
    fake.setReply("send_welmonotif", Reply::json(R"({"message":"greska"})"));
    EXPECT_FALSE(fiskalmodul::PosaljiObavijesti(conn));
    EXPECT_EQ(redova(), 1);
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET IskljuciSlanjeObavjestiWelmoWeb = 1");
    // The service would accept the batch now, so only the flag set above can explain the second
    // false.
    fake.setReply("send_welmonotif", Reply::json(R"({"message":"ok"})"));
    EXPECT_FALSE(fiskalmodul::PosaljiObavijesti(conn));
    EXPECT_EQ(redova(), 1);
    // This looks at the operations of the whole test: the general announcement followed neither
    // attempt.
    EXPECT_FALSE(fake.operations().contains("welmoobavjesti"));
}

TEST_F(Obavijesti, ConnectionCheckWantsFOkAfterTrimming) {
    // Only the text F_OK counts, with spaces around it allowed. A JSON true, another text and a
    // reply without the "connected" member all mean not connected.
    const struct {
        const char* odgovor;
        bool spojeno;
    } slucajevi[] = {
        {R"({"connected":"  F_OK "})", true},
        {R"({"connected":true})", false},
        {R"({"connected":"F_NOK"})", false},
        {R"({"drugo":"F_OK"})", false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.odgovor);
        fake.setReply("check_connection", Reply::json(s.odgovor));
        EXPECT_EQ(fiskalmodul::ProvjeriVezuWebAPI(), s.spojeno);
    }
}

TEST(ERacuniPomocne, RtfControlWordsGoAndEscapedQuotesStay) {
    // These are raw strings, so \\b stands for two backslashes and a letter. The control word goes
    // with its backslashes and digit while the spaces around it stay, which is why "Bold\\b0
    // tekst" keeps two spaces. Before a quote, two backslashes become one.
    const struct {
        const char* ulaz;
        const char* izlaz;
    } slucajevi[] = {
        {R"(\\b Bold\\b0  tekst)", R"( Bold  tekst)"},
        {R"(\\ul crta\\ul0 kraj)", R"( crta kraj)"},
        {R"(navod \\"x\\")", R"(navod \"x\")"},
        {R"(bez oznaka)", R"(bez oznaka)"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(fiskalmodul::OcistiRTFOznake(s.ulaz), QString(s.izlaz)) << s.ulaz;
}

TEST(ERacuniPomocne, ColumnCheckAndAdvanceTotal) {
    ado::TADOConnection& conn = testsupport::connMain();
    EXPECT_TRUE(fiskalmodul::PostojiStupac(conn, "FakturiranjeZaglavlja", "IznosUkupnoPotrazuje"));
    // A blank column name asks about the table alone: true here, and false below for a table that
    // does not exist.
    EXPECT_TRUE(fiskalmodul::PostojiStupac(conn, "FakturiranjeZaglavlja", " "));
    EXPECT_FALSE(fiskalmodul::PostojiStupac(conn, "FakturiranjeZaglavlja", "NemaTogStupca"));
    EXPECT_FALSE(fiskalmodul::PostojiStupac(conn, "NemaTeTablice", ""));

    fiskalmodul::Transakcija t(conn);
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Predujam') RETURNING ID")
            .toString();
    const QString pp =
        conn.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac') RETURNING ID").toString();
    // RacuniZaPredujam decides whether a document of this kind counts as an advance: 1 here, 0 for
    // the kind inserted next.
    const QString predujam = conn.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, RacuniZaPredujam) "
                                                "VALUES ('Predujam', 1) RETURNING ID")
                                 .toString();
    const QString racun = conn.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, RacuniZaPredujam) "
                                             "VALUES ('Račun', 0) RETURNING ID")
                              .toString();
    // Counted: 100 + 50.25; not counted: dated 1 January 2026, another kind, no amount.
    fiskalmodul::Izvrsi(
        conn,
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovniPartnerID, DokumentFakturiranjaID,"
        " Datum, IznosUkupnoPotrazuje) VALUES (:RO, :PP, :P, '2026-01-02', 100), (:RO, :PP, :P, '2026-03-01',"
        " 50.25), (:RO, :PP, :P, '2026-01-01', 1000), (:RO, :PP, :R, '2026-02-01', 7), (:RO, :PP, :P,"
        " '2026-02-01', NULL)",
        {{"RO", ro}, {"PP", pp}, {"P", predujam}, {"R", racun}});
    // Each row left out would show in the sum: with the one of 1 January it would be 1150.25, with
    // the other kind 157.25. The row without an amount must not make the total null.
    EXPECT_DOUBLE_EQ(fiskalmodul::DohvatiUkupniPredujam(conn, ro, pp), 150.25);
    // An empty partner gives zero, not the advances of all partners.
    EXPECT_DOUBLE_EQ(fiskalmodul::DohvatiUkupniPredujam(conn, ro, ""), 0);
}
