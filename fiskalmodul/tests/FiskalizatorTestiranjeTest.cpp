// The self-test of fiscalization against the fake fiscal service: every check in order with
// its result line, a unit whose certificate cannot be opened, a missing archive folder and
// missing service settings.
#include "fiskalmodul/FiskalizatorTestiranje.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

using namespace fiskaltest;
using namespace fiskalmodul;
using fiskalmodul::RezultatProvjereFiskalizatora;
using Fake = testsupport::FakeFiscalService;

namespace {

// Runs the fiscalization self-test on a unit whose certificate, tax number and service settings
// fit together, so that a test can spoil single settings and watch the matching checks fail. SetUp
// points the program's settings at the fake service and stores the unit; pokreni runs the checks
// directly and provjera picks one result by name. The later tests go through the dialog instead,
// which runs the same checks and shows the mode and settings. The fixture opens no transaction, so
// its rows are not rolled back.
class Samotest : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    QString ro, pj;

    void SetUp() override {
        env.pointAt(fake);
        // The tax number is the one in the test certificate, which the OIB check compares. The
        // start date 2020-03-01 reappears in a result line as [01.03.2020.].
        ro = testsupport::connOwner()
                 .ExecuteScalar(
                     "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije)"
                     " VALUES ('Samotest', '" +
                     pki().clientOib + "', '2020-03-01') RETURNING ID")
                 .toString();
        // The folder and the file name are stored apart; the check's details show them joined,
        // ending in "certifikati/fiskal.pfx".
        pj = fiskalmodul::JednaVrijednost(
                 conn,
                 "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                 "FiskalnaOznakaPJ,"
                 " FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass, FisNoviEncodeDecodePass)"
                 " VALUES (:RO, 'Samotest PJ', 'S1', 'ST1', :Mapa, 'fiskal.pfx', :Lozinka, 1) RETURNING ID",
                 {{"RO", ro},
                  {"Mapa", env.path("certifikati")},
                  {"Lozinka", shell::sakrijLozinkuZaPostavke(pki().clientPassword)}})
                 .toString();
        // The settings belong to the whole program and not to the unit, so they are written again
        // for each test. This also undoes a FisSOAP_URL that an earlier test set to NULL.
        fiskalmodul::Izvrsi(
            testsupport::connOwner(),
            "UPDATE PostavkeOpce SET FisSOAP_URL = :U, FisSOAP_Port = :P, FisSOAP_Action = :A,"
            " FisSOAP_Timeout = 5000, FisAdresaRutera = '127.0.0.1'",
            {{"U", fake.url()}, {"P", fake.port()}, {"A", fake.action()}});
    }
    void TearDown() override {
        // Other suites' self-tests see no missing archive folder of this unit.
        conn.Execute("UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 0 WHERE ID = '" + pj +
                     "'");
    }

    // Each call builds a new tester, and its addresses and user have to be set before Pokreni,
    // which does the checking. The warning is an optional output; callers that don't want it pass
    // nothing.
    std::vector<RezultatProvjereFiskalizatora> pokreni(QString* upozorenje = nullptr) {
        fiskalmodul::TestiranjeFiskalizatora t(conn, *env.kwf, ro);
        // Loopback only: the internet checks probe this machine (the HTTP one a closed port).
        t.AdresaInternetPing = "127.0.0.1";
        // Nothing is expected to listen on this port, so the HTTP check fails the same way on
        // every machine, with or without internet access.
        t.AdresaInternetHTTP = "http://127.0.0.1:9/";
        // The name decides how much is shown: for "sa" the certificate's details include its path.
        t.Korisnik = "sa";
        return t.Pokreni(pj, upozorenje);
    }
    // The result refers into the vector passed in, so the caller has to keep that vector in a
    // variable while using it.
    static const RezultatProvjereFiskalizatora& provjera(const std::vector<RezultatProvjereFiskalizatora>& r,
                                                         const char* naziv) {
        for (const auto& p : r)
            if (p.naziv == QString::fromUtf8(naziv))
                return p;
        // A missing name is recorded as a failure, and a static empty result is returned so that
        // the reference stays valid and the test can go on.
        ADD_FAILURE() << "no check " << naziv;
        static const RezultatProvjereFiskalizatora nema;
        return nema;
    }
};

} // namespace

TEST_F(Samotest, EveryCheckInOrderWithItsResultLine) {
    QString upozorenje;
    const auto r = pokreni(&upozorenje);
    EXPECT_TRUE(upozorenje.isEmpty());
    QStringList nazivi;
    for (const auto& p : r)
        nazivi << p.naziv;
    // The archive check is absent here because the unit does not have archiving switched on; the
    // test with the missing folder finds it at the end of the list.
    EXPECT_EQ(nazivi, (QStringList{"TCP/IP localhost", "Mreža router", "Internet Google DNS",
                                   "Internet Google HTTP", "ECHO CIS-a.", "Dostupnost datoteke certifikata",
                                   "Pristup certifikatu.", "Valjanost certifikata.", "OIB certifikata.",
                                   "Digitalni potpis ZKI.", "Datum primjene fiskalizacije.",
                                   QString::fromUtf8("Fiskalizacija na današnji datum.")}));
    // The localhost, router and DNS checks are left out of this table: only their presence and
    // place are tested, not their outcome.
    const struct {
        const char* naziv;
        bool prosao;
        const char* redak;
    } ocekivano[] = {
        {"Internet Google HTTP", false, "Računalo ne može pristupiti Internetu (HTTP)."},
        {"ECHO CIS-a.", true, "Porezna uprava vraća ECHO odgovor."},
        {"Dostupnost datoteke certifikata", true, "Datoteku certifikata mogu pronaći."},
        {"Pristup certifikatu.", true, "Certifikat se može otvoriti (lozinka?)."},
        {"Valjanost certifikata.", true, "Certifikat vrijedi (vremenski)."},
        {"OIB certifikata.", true, "OIB certifikata odgovara OIB-u posl. subjekta."},
        {"Digitalni potpis ZKI.", true, "Digitalni potpis se može generirati."},
        {"Datum primjene fiskalizacije.", true,
         "Za poslovni subjekt je upisan datum fiskalizacije [01.03.2020.]."},
        {"Fiskalizacija na današnji datum.", true, "Fiskalizacija je na današnji datum aktivna."},
    };
    for (const auto& o : ocekivano) {
        SCOPED_TRACE(o.naziv);
        const auto& p = provjera(r, o.naziv);
        EXPECT_EQ(p.prosao, o.prosao);
        EXPECT_EQ(p.redak, QString::fromUtf8(o.redak));
    }
    const auto& v = provjera(r, "Valjanost certifikata.");
    // ASSERT ends the test here if the count is wrong, since the next lines index into the list.
    ASSERT_EQ(v.detalji.size(), 3);
    EXPECT_TRUE(v.detalji[0].startsWith("- vrijedi od: "));
    EXPECT_TRUE(v.detalji[2].endsWith("certifikati/fiskal.pfx")) << "the user sa sees the path";
    // Exactly one request reached the service, the echo. The signature check therefore works
    // locally and sends no invoice.
    ASSERT_EQ(fake.received().size(), 1u);
    EXPECT_EQ(fake.received()[0].element, "EchoRequest");
}

TEST_F(Samotest, WrongPasswordMissingArchiveFolderAndMissingSettingsFailTheirChecks) {
    // The wrong password is hidden in the same way as the right one, so it can be read back from
    // the row and fails only when the certificate is opened.
    fiskalmodul::Izvrsi(
        conn,
        "UPDATE FakturiranjePoslovneJedinice SET FisCertifikatPass = :L, RobnoRadiExportRacuna = 1,"
        " RobnoPutanjaZaExportRacuna = :M WHERE ID = :ID",
        {{"L", shell::sakrijLozinkuZaPostavke("kriva")}, {"M", env.path("nema-mape")}, {"ID", pj}});
    // Two registers of the unit, made by the administrator in the tills' register.
    for (int oznaka : {1, 2})
        ASSERT_FALSE(testsupport::blagajnaIzRegistra({{"Oznaka", oznaka},
                                                      {"PoslovnaJedinicaID", pj},
                                                      {"FiskalnaOznakaBlagajne", QString::number(oznaka)}},
                                                     ro)
                         .isEmpty());
    // Clearing the address alone is enough for the warning about missing settings; the port and
    // action stay filled in.
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET FisSOAP_URL = NULL");
    QString upozorenje;
    const auto r = pokreni(&upozorenje);
    EXPECT_EQ(
        upozorenje,
        QString::fromUtf8("P O Z O R \r\nNisu definirane postavke fiskalizacije u općim postavkama (SOAP)!"));
    EXPECT_FALSE(provjera(r, "ECHO CIS-a.").prosao);
    // The file is still in its place, so this check passes while those that need the opened
    // certificate fail. A wrong password is thus told apart from a missing file.
    EXPECT_TRUE(provjera(r, "Dostupnost datoteke certifikata").prosao);
    EXPECT_EQ(provjera(r, "Pristup certifikatu.").redak,
              QString::fromUtf8("Certifikat se ne može otvoriti (lozinka?)."));
    EXPECT_FALSE(provjera(r, "Valjanost certifikata.").prosao);
    EXPECT_FALSE(provjera(r, "OIB certifikata.").prosao);
    EXPECT_EQ(provjera(r, "Digitalni potpis ZKI.").redak,
              QString::fromUtf8("Digitalni potpis se ne može generirati."));
    // Calling back() on an empty vector is undefined, so the test stops here if there are no
    // results.
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().naziv, QString::fromUtf8("Arhiviranje računa."));
    EXPECT_FALSE(r.back().prosao);
    const QString linija =
        QString::fromUtf8("Za PJ Samotest PJ označeno je arhiviranje računa a navedena je nepostojeća mapa.");
    // Registers 1 and 2 share the unit and its missing folder, and the same sentence is given for
    // both within one result.
    EXPECT_EQ(r.back().redak.count(linija), 2) << "one line per register";
}

TEST_F(Samotest, TheDialogListsEveryCheckAndNamesTheMode) {
    fiskalmodul::TfrmAdministriranjeFiskalizatorTestiranje d(nullptr, conn, *env.kwf, ro, pj, "ana");
    // The addresses have to be replaced before the button is clicked, because the click is what
    // runs the checks.
    d.test.AdresaInternetPing = "127.0.0.1";
    d.test.AdresaInternetHTTP = "http://127.0.0.1:9/";
    d.show();
    EXPECT_EQ(d.windowTitle(),
              "Administriranje - Fiskalizator - Testiranje za PRODUKCIJSKI MOD fiskalizacije");
    EXPECT_EQ(d.labModRada->text(), "Trenutno koristite PRODUKCIJSKI MOD");
    EXPECT_EQ(d.lePoslovnaJedinica->currentText(), "S1 - Samotest PJ");
    d.btnPokreniTest->click();
    // These are the twelve checks of the direct run in the same order, so index 4 is the echo.
    // ASSERT guards the topLevelItem call below, which gives null for a missing row.
    ASSERT_EQ(d.lvTestovi->topLevelItemCount(), 12);
    EXPECT_EQ(d.lvTestovi->topLevelItem(4)->text(0), "ECHO CIS-a.");
    const QString tekst = d.meRezultat->toPlainText();
    EXPECT_TRUE(tekst.contains("Porezna uprava vraća ECHO odgovor.\n"));
    EXPECT_TRUE(tekst.contains("- vrijedi do: "));
    // The dialog was opened for "ana", so the validity dates are listed but the path is held back.
    EXPECT_FALSE(tekst.contains("- putanja: ")) << "only for the user sa";
    // The picture is saved only when the environment variable names a folder; an ordinary run
    // writes no file.
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty())
        d.grab().save(dir + "/fiskal-testiranje.png");
    // The click's message goes to the scripted dialogs, which keep its text for lastText.
    d.labModRadaClick();
    EXPECT_TRUE(
        seam.lastText().startsWith("Mod rada: PRODUKCIJSKI MOD\r\n\r\nCert. OIB: " + pki().clientOib));
}

// The settings the mode's label shows name the folders the signed requests and the answers are
// kept in: a unit's own, or the program's "zahtjevi" and "odgovori" where the unit names none.
TEST_F(Samotest, TheSettingsNameTheFoldersTheFilesAreKeptIn) {
    // This is a copy, so edits to it count only once setPutanje hands it back. The expected
    // default is program_dir with "zahtjevi/" added directly, so program_dir must already end in a
    // separator.
    fiskal::TKWPutanje putanje = env.kwf->Putanje();
    const QString program = putanje.program_dir;
    const struct {
        const char* opis;
        QString zahtjevi, odgovori;     // the unit's folders
        QString ocekivaniZ, ocekivaniO; // named by the settings
    } slucajevi[] = {
        {"none set", "", "", program + "zahtjevi/", program + "odgovori/"},
        {"the unit's own", "/srv/pj1/zah", "/srv/pj1/odg", "/srv/pj1/zah/", "/srv/pj1/odg/"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The unit's folders are given without a closing slash and are expected back with one:
        // "/srv/pj1/zah" becomes "/srv/pj1/zah/".
        putanje.zahtjev_xml_dir = c.zahtjevi;
        putanje.odgovor_xml_dir = c.odgovori;
        env.kwf->setPutanje(putanje);
        fiskalmodul::TfrmAdministriranjeFiskalizatorTestiranje d(nullptr, conn, *env.kwf, ro, pj, "ana");
        d.labModRadaClick();
        // endsWith fixes the two folders as the last lines of the message, requests before
        // answers; whatever stands above them is not tested here.
        EXPECT_TRUE(seam.lastText().endsWith("\r\nZahtjevi dir:  " + c.ocekivaniZ +
                                             "\r\nOdgovori dir:  " + c.ocekivaniO))
            << seam.lastText().toStdString();
    }
}

TEST_F(Samotest, WithoutProductionSettingsTheDialogNamesNoProductionMode) {
    // The URL is cleared before the dialog is built, and the port and action remain. A missing URL
    // alone must therefore be enough to drop the production mode from both the title and the
    // label.
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET FisSOAP_URL = NULL");
    fiskalmodul::TfrmAdministriranjeFiskalizatorTestiranje d(nullptr, conn, *env.kwf, ro, pj, "ana");
    d.show();
    EXPECT_EQ(d.windowTitle(), "Administriranje - Fiskalizator - Testiranje");
    EXPECT_EQ(d.labModRada->text(), QString::fromUtf8("Postavke fiskalizacije za produkciju nisu upisane "
                                                      "(Program -> Postavke -> Fiskalizacija)"));
    EXPECT_FALSE(d.windowTitle().contains("PRODUKCIJSKI") || d.labModRada->text().contains("PRODUKCIJSKI"));
}
