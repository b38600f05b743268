// The KPD tables loaded from the product web service (fake, over loopback HTTPS).
#include "fiskalmodul/KPDTablice.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "net/ApiWelmoWebConnectionThread.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/CommonRights.h"
#include "shell/SettingsPassword.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeProductWebService.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The loaders run against a fake HTTPS service and the test database. SetUp() replaces the web
// layer's callbacks with fixed answers and writes the settings row that leads to the fake; a test
// then sets the JSON reply and compares the tables, the dialogs and the number of calls.
class KPD : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::FakeProductWebService fake;
    testsupport::ScriptedDialogs seam;

    void SetUp() override {
        // The KPD tables are loaded at the start-up of a user who may write the important code lists.
        testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
        // The HTTP client has to know the fake's certificate authority before the first request,
        // or the HTTPS connection would be refused.
        netio::HttpClient::setDefaultCaFile(fake.caFile());
        auto& s = net::webApiServisi();
        s.ServisUkljucen = [] { return true; };
        // The return type is written out because a lambda would otherwise deduce a plain object
        // and try to copy the connection.
        s.Veza = []() -> ado::TADOConnection& { return testsupport::connMain(); };
        // Names under .invalid never resolve. A request can reach the fake only through the
        // address in the PostavkeAPI row below, so one that used this address would fail.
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
        // The items' references are cleared before the codes are deleted, so no item is left
        // pointing to a removed code.
        testsupport::connOwner().Execute(
            "UPDATE FakturiranjeRoba SET KpdID = NULL; DELETE FROM KPD; DELETE FROM KPDSektori;"
            " DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
        fiskalmodul::Izvrsi(
            testsupport::connOwner(),
            "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka) VALUES ('welmoapi',"
            " :R, 'api', :L)",
            {{"R", fake.root()}, {"L", shell::sakrijLozinkuZaPostavke("tajna")}});
    }
    // The certificate setting is a default for the whole process and would otherwise still name
    // this fake's file in later tests.
    void TearDown() override { netio::HttpClient::setDefaultCaFile({}); }
    // The main window's rights as the start-up asks them: those of the signed-in user's data module.
    class GlavniProzor : public framework::IRibbonHost {
    public:
        QWidget* ownerWidget() override { return nullptr; }
        bool ProvjeriPravoModula(const QString& m, const QString& o, bool p) override {
            return shell::ProvjeriPravoModula(m, o, p);
        }
        bool posebnoPravo(const QString& stupac) override {
            // While no data module exists the answer is no; the pointer is tested before it is
            // used.
            return shell::dmMain && shell::dmMain->posebnoPravo(stupac);
        }
        bool jeVlasnikBaze() override { return shell::dmMain && shell::dmMain->jeVlasnikBaze(); }
        bool AutorizirajKorisnika(const QString&, const QString&, const QString&, const QString&,
                                  bool) override {
            return false;
        }
        // No window exists here to take the form in, so it is deleted at once. The caller must not
        // touch it after this call.
        void OtvoriMDIFormu(QWidget* forma) override { delete forma; }
        void ZatvoriOtvoreneForme(const QString&, bool) override {}
    } glavni;
    // Returns the first value as text, which also suits INSERT statements ending in RETURNING ID.
    QString skalar(const QString& sql) { return conn.ExecuteScalar(sql).toString(); }
};

} // namespace

TEST_F(KPD, LoadedOnceFromTheServiceAndLeftAloneWhileCurrent) {
    // The second record has no ID and carries an unknown field, and the answer has an extra count.
    // None of this may prevent the load.
    fake.setReply(
        "kpd2025",
        testsupport::FakeHttpsServer::Reply::json(
            R"({"kpd":[{"ID":"15896E00-017C-4E90-AF88-41AC8BC6EC9A","Sektor":"A","Oznaka":"01.11.11",)"
            R"("Naziv":"Pšenica \"durum\"","NeKoristiSe":false},)"
            R"({"Sektor":"A","Oznaka":"01.11.12","Naziv":"Ostala pšenica","NeKoristiSe":true,)"
            R"("Nepoznato":"x"}],"broj":2})"));
    EXPECT_TRUE(fiskalmodul::KreirajKPDTablicu(conn));
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("KPD tablica kreirana i nadograđena."));
    // The rows are joined in order of their code into one string, so a single comparison covers
    // them all. The quotation marks are gone from the stored name, leaving two spaces before
    // durum, and false and true are stored as 0 and 1.
    EXPECT_EQ(
        skalar(
            "SELECT string_agg(Oznaka || '|' || Naziv || '|' || NeKoristiSe, ';' ORDER BY Oznaka) FROM KPD"),
        QString::fromUtf8("01.11.11|Pšenica  durum|0;01.11.12|Ostala pšenica|1"));
    // Current: a second start changes nothing and asks nothing of the service.
    const int poziva = fake.operations().count("kpd2025");
    // The number of calls was noted after the first load, so any further request would show as a
    // difference.
    EXPECT_FALSE(fiskalmodul::KreirajKPDTablicu(conn));
    EXPECT_EQ(fake.operations().count("kpd2025"), poziva);
}

TEST_F(KPD, AnotherDataSetIsReplacedButCodesInUseStay) {
    const QString staro = skalar("INSERT INTO KPD (Oznaka, Naziv) VALUES ('99.99', 'staro') RETURNING ID");
    skalar("INSERT INTO KPD (Oznaka, Naziv) VALUES ('98.98', 'nekoristeno') RETURNING ID");
    // The item Kruh uses code 99.99, while 98.98 has no user. After the load the first must
    // remain, the second must be gone and 01.11.11 must have been added.
    conn.Execute("INSERT INTO FakturiranjeRoba (Naziv, KpdID) VALUES ('Kruh', '" + staro + "')");
    fake.setReply(
        "kpd2025",
        testsupport::FakeHttpsServer::Reply::json(
            R"({"kpd":[{"ID":"EA34CCCF-4C3E-40B8-BDA0-08DB40DC2B9C","Oznaka":"01.11.11","Naziv":"P"}]})"));
    EXPECT_TRUE(fiskalmodul::KreirajKPDTablicu(conn));
    EXPECT_EQ(skalar("SELECT string_agg(Oznaka, ',' ORDER BY Oznaka) FROM KPD"), "01.11.11,99.99");
}

TEST_F(KPD, EmptyAnswerChangesNothingAndSectorsLoadOnlyIntoAnEmptyTable) {
    // An empty list counts as nothing to load: the function returns false and no dialog appears.
    fake.setReply("kpd2025", testsupport::FakeHttpsServer::Reply::json(R"({"kpd":[]})"));
    EXPECT_FALSE(fiskalmodul::KreirajKPDTablicu(conn));
    EXPECT_EQ(seam.shown().size(), 0);
    fake.setReply("kpdsektori2025",
                  testsupport::FakeHttpsServer::Reply::json(
                      R"({"s":[{"Oznaka":"A","Naziv":"Poljoprivreda","KoristiSe":"True"}]})"));
    EXPECT_TRUE(fiskalmodul::KreirajKPDSektore(conn));
    // The sectors arrive with KoristiSe as the text True, not as a JSON boolean, and it is stored
    // as 1. Joined to the code A this reads A1.
    EXPECT_EQ(skalar("SELECT Oznaka || KoristiSe FROM KPDSektori"), "A1");
    // The table now has a row, so the second call loads nothing and the count stays at 1.
    EXPECT_FALSE(fiskalmodul::KreirajKPDSektore(conn));
    EXPECT_EQ(skalar("SELECT count(*) FROM KPDSektori"), "1");
}

// The start-up step as the main window runs it after the service answered, for a user who signs in
// with the right to write the important code lists and for a clerk without it, on a register that
// is empty or already holds a code. The clerk writes nothing and asks the service for nothing;
// while the register is empty he is told that the administrator loads it.
TEST_F(KPD, AtStartUpOnlyAUserWhoMayWriteTheCodeListsLoadsThemAndAClerkIsToldWhoDoes) {
    // The process number keeps the login name apart from that of another test process running at
    // the same time.
    const QString prodavac = "prodavac_kpd_" + QString::number(QCoreApplication::applicationPid());
    // Only the new login is needed. Its connection is closed at once, and the clerk's rounds sign
    // in again through the data module.
    auto veza = testsupport::vezaNovogKorisnika(prodavac, "Prodaja.2026");
    veza.reset();
    // The start-up step is run by its name further down, so the module has to enter it in the
    // registry first.
    fiskalmodul::registriraj(framework::FormRegistry::instance());
    fake.setReply("kpd2025", testsupport::FakeHttpsServer::Reply::json(
                                 R"({"kpd":[{"Sektor":"C","Oznaka":"10.71.11","Naziv":"Svježi kruh"}]})"));
    fake.setReply("kpdsektori2025",
                  testsupport::FakeHttpsServer::Reply::json(
                      R"({"s":[{"Oznaka":"C","Naziv":"Prerađivačka industrija","KoristiSe":"True"}]})"));
    const QString obavijest = QString::fromUtf8(
        "Šifre klasifikacije KPD 2025 nisu učitane.\r\nUčitava ih administrator programa u registru "
        "\"Klasifikacija prema djelatnostima\" (Prodaja), gumbom \"Uvoz iz datoteke...\".");
    // smije chooses who signs in, vecUcitano whether a code is there beforehand, kpd the codes
    // expected afterwards, and obavijestena whether the notice must appear.
    const struct {
        const char* opis;
        bool smije;
        bool vecUcitano;
        const char* kpd;
        bool obavijestena;
    } slucajevi[] = {
        {"the user with the right, the register empty", true, false, "10.71.11", false},
        {"the clerk, the register empty", false, false, "", true},
        {"the clerk, a code already in the register", false, true, "01.11.11", false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // The first round loads a code, so the tables are emptied before each one.
        testsupport::connOwner().Execute("UPDATE FakturiranjeRoba SET KpdID = NULL; DELETE FROM KPD; "
                                         "DELETE FROM KPDSektori");
        if (s.vecUcitano)
            testsupport::connOwner().Execute(
                "INSERT INTO KPD (ID, Sektor, Oznaka, Naziv) VALUES ('15896E00-017C-4E90-AF88-41AC8BC6EC9A', "
                "'A', '01.11.11', 'Pšenica')");
        // Signed in: the start-up's data module over the user's own login, his rights read.
        shell::TdmMain dm;
        ado::ConnectionParams p = testsupport::suiteParams();
        if (!s.smije) {
            p.User = prodavac;
            p.Password = "Prodaja.2026";
        }
        dm.connMain.Open(p);
        dm.qUsers.Open();
        // The query must stand on the row of the user who signs in before his rights are opened.
        ASSERT_TRUE(dm.qUsers.Locate("login", p.User));
        dm.qPrava.Open();
        // The step works over the connection in this hook, so for this call it acts with the
        // signed-in user's database rights and not those of the test connection.
        framework::shellHooks().connMain = &dm.connMain;
        seam.clear();
        // The fake keeps counting across the rounds, so only the difference from this number tells
        // whether the step asked the service.
        const int poziva = fake.operations().count("kpd2025");
        ASSERT_TRUE(framework::FormRegistry::instance().run(
            "KPDTabliceSubjekta", {glavni, "KPDTabliceSubjekta", {}, QStringLiteral("web")}));
        // The hook is set back before dm is destroyed at the end of the round; otherwise it would
        // point to a connection that no longer exists.
        framework::shellHooks().connMain = &testsupport::connMain();
        // string_agg gives NULL over an empty table. COALESCE turns it into empty text, which is
        // what the clerk's first round expects.
        EXPECT_EQ(skalar("SELECT COALESCE(string_agg(Oznaka, ',' ORDER BY Oznaka), '') FROM KPD"), s.kpd);
        EXPECT_EQ(fake.operations().count("kpd2025") > poziva, s.smije);
        // The notice counts only if it is the sole dialog and its text matches in full. The user
        // with the right may see a different dialog, so for him the comparison is false on both
        // sides.
        EXPECT_EQ(seam.shown().size() == 1 && seam.lastText() == obavijest, s.obavijestena)
            << seam.lastText().toStdString();
        // For the clerk the number of dialogs is exact: one while the register is empty, none once
        // it holds a code.
        if (!s.smije)
            EXPECT_EQ(seam.shown().size(), s.obavijestena ? 1 : 0);
    }
}
