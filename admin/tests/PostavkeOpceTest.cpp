// The general settings: the backup-folder check, the e-mail page's password and checks, the
// columns of the other pages and the settings-file sections written by their buttons.
#include "admin/ProvjerePostavki.h"
#include "admin/TfrmPostavkeOpce.h"
#include "fiskal/TKWF.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KWFunctions.h"
#include "shell/PostavkeIni.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using namespace admin;

namespace {

// The box is found by its object name at any depth of the form. ASSERT_NE returns from this helper
// only, so after a missing box the calling test carries on and reports its own failures too.
void upisi(QWidget& f, const char* ime, const QString& tekst) {
    auto* e = f.findChild<QLineEdit*>(ime);
    ASSERT_NE(e, nullptr) << ime;
    e->setText(tekst);
}

// With WELMO_SCREENSHOT_DIR set, a picture of the form's page for docs/.
void slika(QWidget& f, const QString& stranica, const QString& ime) {
    // Without the variable this returns before the form is touched, so an ordinary run neither
    // resizes it nor changes its page.
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // The page is looked for by its visible title in each tab widget of the form, nested ones
    // included. A title that matches nothing leaves the current page as it is.
    for (QTabWidget* t : f.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == stranica)
                t->setCurrentIndex(i);
    f.resize(760, 620);
    // Lets the events queued by the page change and the resize run before the picture is taken.
    // grab() draws the widget itself, so the form need not be on screen.
    QApplication::processEvents();
    f.grab().save(dir + "/" + ime);
}

} // namespace

TEST(PostavkeOpce, BackupFoldersMustDifferFromEachOther) {
    // The positions in opce matter: index 1 is the network folder, 3 is location 2 and 4 the
    // last-backup folder. lokacije holds further folders, which are compared with those in opce
    // but not with one another. The comparison ignores case but is otherwise by text, so a
    // trailing separator makes two paths different.
    const struct {
        QStringList opce;
        QStringList lokacije;
        bool dobro;
        const char* zasto;
    } slucajevi[] = {
        {{"D:\\Backup", "", "d:\\backup", "", ""}, {}, false, "same folder, other case"},
        {{"D:\\Backup", "", "D:\\Backup\\", "", ""}, {}, true, "trailing separator differs"},
        {{"", "", "", "", ""}, {"", ""}, true, "empty folders never clash"},
        {{"/srv/a", "/srv/b", "", "", "/srv/c"}, {"/SRV/C"}, false, "location equals last-backup folder"},
        {{"/srv/a", "", "", "", ""}, {"/mnt/usb", "/mnt/usb"}, true, "two locations may share a folder"},
        {{"", "/srv/net", "", "/srv/net", ""}, {}, false, "network folder equals location 2"},
    };
    // EXPECT, not ASSERT, so one wrong row does not hide the rows after it; zasto tells which one
    // failed.
    for (const auto& s : slucajevi)
        EXPECT_EQ(ProvjeriPutanjeBackupa(s.opce, s.lokacije), s.dobro) << s.zasto;
}

TEST(PostavkeOpce, EmailPasswordIsStoredScrambledAndChecksStopTheSave) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::connOwner().Execute("DELETE FROM PostavkeBackup");
    // Puts the columns that the checks depend on into a known state. The empty EMail_Pass matters
    // most: the refusal of a secure connection further down is reached only while no password is
    // stored.
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET EMail_Pass = NULL, EMail_User = NULL, EMail_SMTP_Secure = 0, "
        "EMailAdresa = NULL, EMail_SMTP_Port = NULL, PutanjaZaBackupPoZakljuckuBlagajne = NULL, "
        "PutanjaBackupDatotekeNaSQLServeruLokalna = NULL");
    // Plain notices need no scripted answer here and are read back through lastText(). Questions
    // still get theirs from answer().
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    {
        TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
        // Duplicate backup folders: nothing is saved.
        upisi(f, "PutanjaBackupDatotekeNaSQLServeruLokalna", "/srv/kopije");
        // Differs from the folder typed just before in case only, which the check counts as the
        // same folder.
        upisi(f, "PutanjaZaBackupPoZakljuckuBlagajne", "/SRV/KOPIJE");
        upisi(f, "EMailServer", "smtp.primjer.hr");
        f.btnPotvrdiClick();
        EXPECT_TRUE(dijalozi.lastText().startsWith("Jedna ili više mapa za backup imaju iste putanje"));
        // The mail server was typed before the same click, so its column being still NULL shows
        // that the stopped save wrote none of the form.
        EXPECT_TRUE(testsupport::connOwner().ExecuteScalar("SELECT EMailServer FROM PostavkeOpce").isNull());
        // Clears the clash. The folder check comes before the address check, so with the clash
        // left in, the next click would stop at the folders again.
        upisi(f, "PutanjaZaBackupPoZakljuckuBlagajne", "/mnt/usb");

        // A bad FROM address stops before saving.
        upisi(f, "EMailAdresa", "ured@@primjer");
        f.btnPotvrdiClick();
        EXPECT_EQ(dijalozi.lastText(), "Neispravna e-mail from adresa [kartica E-mail]");
        EXPECT_FALSE(f.isHidden() && f.result() == QDialog::Accepted);
        upisi(f, "EMailAdresa", "ured@primjer.hr");

        // Secure connection without a password is refused once the row is saved.
        f.findChild<QCheckBox*>("EMail_SMTP_Secure")->setChecked(true);
        // User and port are filled in so that the password is the one thing missing when the
        // secure connection is checked.
        upisi(f, "EMail_User", "ured");
        upisi(f, "EMail_SMTP_Port", "465");
        f.btnPotvrdiClick();
        EXPECT_EQ(dijalozi.lastText(), "Ako je označena Sigurna veza morate upisati Korisnika i Lozinku.");
        // Rejected is 0, which is also the result of a QDialog that has not been closed yet. Here
        // it means that the form was not accepted.
        EXPECT_EQ(f.result(), QDialog::Rejected);

        // The typed password is stored scrambled, and an unusual port asks first.
        f.edtLozinka->setText("Tajna.Lozinka");
        upisi(f, "EMail_SMTP_Port", "25");
        // The expected text may be just a part of the question, as the shorter "port 25?" below
        // shows. Answering No leaves the form unaccepted with its boxes filled, so the next click
        // can repeat the save with Yes.
        dijalozi.answer(QMessageBox::No, "Da li ste sigurni da želite koristiti port 25?");
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Rejected);
        dijalozi.answer(QMessageBox::Yes, "port 25?");
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    const QString spremljeno =
        testsupport::connOwner().ExecuteScalar("SELECT EMail_Pass FROM PostavkeOpce").toString();
    EXPECT_NE(spremljeno, "Tajna.Lozinka");
    // Applying SifrirajTekst to the stored text gives the typed one back, so the same function
    // serves both directions. Latin-1 maps each character to one byte and back, which keeps the
    // scrambled bytes unchanged on the way.
    EXPECT_EQ(QString::fromLatin1(shell::SifrirajTekst(spremljeno.toLatin1())), "Tajna.Lozinka");
    // Port 25 has replaced the 465 of the refused attempt, and the ticked box is stored as the
    // number 1.
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT format('%s %s %s', EMailServer, EMail_SMTP_Port, EMail_SMTP_Secure) "
                                 "FROM PostavkeOpce")
                  .toString(),
              "smtp.primjer.hr 25 1");

    // Opened again: the box is empty, and saving with it empty keeps the stored password.
    TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
    // The stored password is not shown, so an empty box has to mean "unchanged" and not "delete
    // it".
    EXPECT_TRUE(f.edtLozinka->text().isEmpty());
    // The question depends on the port in the form and not on an edit: 25 now comes from the
    // stored row, and it is asked about again.
    dijalozi.answer(QMessageBox::Yes, "port 25?");
    f.btnPotvrdiClick();
    EXPECT_EQ(testsupport::connOwner().ExecuteScalar("SELECT EMail_Pass FROM PostavkeOpce").toString(),
              spremljeno);
}

// A program user without the right to the stored credentials saves the general settings: the
// boxes that say where the e-mail password and the fiscal requests go are off and stay as
// stored, the rest is saved; the owner may change them all.
TEST(PostavkeOpce, ColumnsThatTravelWithASecretAreOffForAUserWithoutTheRight) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::connOwner().Execute("DELETE FROM PostavkeBackup");
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET EMailServer = 'smtp.ured.hr', EMail_SMTP_Port = 587, "
        "EMail_SMTP_Secure = 0, FisSOAP_URL = 'cis.porezna-uprava.hr', IzvozUvozPutanja = NULL, "
        "EMailAdresa = NULL, PutanjaZaBackupPoZakljuckuBlagajne = NULL, "
        "PutanjaBackupDatotekeNaSQLServeruLokalna = NULL");
    // The process number keeps the user name apart from that of another test run working at the
    // same time.
    const QString ime = "postavke_" + QString::number(QCoreApplication::applicationPid());
    // A program user whose job is the settings: their general right, not the credentials'.
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(ime, "Tajna-9");
    // The right is given before the form is made, since the boxes are checked straight after its
    // construction.
    testsupport::dajOpcePravoKorisniku(ime, "Postavke");
    ado::TADOConnection& korisnik = *veza;
    testsupport::ScriptedDialogs dijalozi;
    // Object names of the boxes that must be off. The password box is listed under its own name,
    // edtEMailLozinka, as it is not named after a column.
    const char* uzTajnu[] = {"EMailServer",  "EMail_SMTP_Port",  "EMail_SMTP_Secure", "FisSOAP_URL",
                             "FisSOAP_Port", "FisSOAP_URL_Test", "edtEMailLozinka"};
    {
        TfrmPostavkeOpce f(nullptr, korisnik);
        // This ime hides the outer one, which is the user's name. The boxes are looked up as
        // QWidget because the list mixes line edits with a check box.
        for (const char* ime : uzTajnu) {
            auto* w = f.findChild<QWidget*>(ime);
            ASSERT_NE(w, nullptr) << ime;
            EXPECT_FALSE(w->isEnabled()) << ime;
        }
        // A general setting stays open, which shows that the right is applied box by box and not
        // to the whole form.
        EXPECT_TRUE(f.findChild<QWidget*>("IzvozUvozPutanja")->isEnabled());
        slika(f, "E-mail", "admin-opce-postavke-email-bez-prava.png");
        upisi(f, "IzvozUvozPutanja", "/srv/korisnik");
        // setText also changes a disabled box, so the form now holds a different server. The save
        // itself must leave that column out; a form that relied on the box being off would store
        // the new text.
        upisi(f, "EMailServer", "smtp.drugi.example");
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << dijalozi.lastText().toStdString();
    }
    // Read through the owner's connection: the folder is the new one, while the server and the
    // fiscal address are those set at the start.
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT format('%s %s %s', IzvozUvozPutanja, EMailServer, FisSOAP_URL) "
                                 "FROM PostavkeOpce")
                  .toString(),
              "/srv/korisnik smtp.ured.hr cis.porezna-uprava.hr");
    TfrmPostavkeOpce vlasnik(nullptr, testsupport::connOwner());
    for (const char* ime : uzTajnu)
        EXPECT_TRUE(vlasnik.findChild<QWidget*>(ime)->isEnabled()) << ime;
}

TEST(PostavkeOpce, PagesSaveTheirColumnsAndTheErpRowIsMadeOnce) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::connOwner().Execute("DELETE FROM PostavkeBackup");
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET EMail_SMTP_Secure = 0, EMailAdresa = NULL, "
        "PutanjaZaBackupPoZakljuckuBlagajne = NULL, PutanjaBackupDatotekeNaSQLServeruLokalna = NULL");
    // Both side tables are emptied so that the form has to make their rows itself.
    testsupport::connOwner().Execute("DELETE FROM PostavkeOpceERP");
    testsupport::connOwner().Execute("DELETE FROM PostavkeOpceERacuni");
    const QString dokument =
        testsupport::connOwner()
            .ExecuteScalar(
                "INSERT INTO FakturiranjeDokumenti (Oznaka, Naziv) VALUES ('R1', 'Račun R1') RETURNING ID")
            .toString();
    testsupport::ScriptedDialogs dijalozi;
    {
        TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
        auto* izbor = f.findChild<QComboBox*>("DefDokumentRacunaKodGenPoOtpID");
        ASSERT_NE(izbor, nullptr);
        const int i = izbor->findText("R1 - Račun R1");
        // findText gives -1 when the entry is missing, and setCurrentIndex(-1) would quietly clear
        // the choice. The test stops here instead.
        ASSERT_GE(i, 0);
        izbor->setCurrentIndex(i);
        upisi(f, "POSZadnjiSatZaIzdavanjeRacunaSljedecegDana", "7");
        upisi(f, "IzvozUvozPutanja", "/srv/prijenos");
        f.findChild<QCheckBox*>("POSBlagajnaSaldoSaljiNaEmail")->setChecked(true);
        f.findChild<QCheckBox*>("KW_ERP")->setChecked(true);
        slika(f, "POS", "admin-opce-postavke-pos.png");
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << dijalozi.lastText().toStdString();
    }
    // The chosen document is compared inside the query, which prints t for true. So "t 7
    // /srv/prijenos 1" means the right ID, the hour, the folder and the ticked box stored as 1.
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT format('%s %s %s %s', DefDokumentRacunaKodGenPoOtpID = '" +
                                 dokument +
                                 "', POSZadnjiSatZaIzdavanjeRacunaSljedecegDana, IzvozUvozPutanja, "
                                 "POSBlagajnaSaldoSaljiNaEmail) FROM PostavkeOpce")
                  .toString(),
              "t 7 /srv/prijenos 1");
    // Opened before the rows are counted: a form that added a row each time it opens would make
    // the count 2.
    TfrmPostavkeOpce opet(nullptr, testsupport::connOwner());
    // One row with KW_ERP at 1 shows both that there is no second row and that the ticked value
    // went into the one that exists.
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT count(*) || ' ' || max(KW_ERP) FROM PostavkeOpceERP")
                  .toString(),
              "1 1");
    EXPECT_EQ(testsupport::connOwner().ExecuteScalar("SELECT count(*) FROM PostavkeOpceERacuni").toInt(), 1);
    EXPECT_EQ(opet.findChild<QComboBox*>("DefDokumentRacunaKodGenPoOtpID")->currentText(), "R1 - Račun R1");
}

TEST(PostavkeOpce, SectionButtonsWriteTheSettingsFile) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    QTemporaryDir d;
    const QString staro = shell::PostavkeIniDatoteka;
    // The path is a global of the program, so it is pointed into the temporary folder before the
    // form is made. No file exists there yet, which is why the form shows its defaults.
    shell::PostavkeIniDatoteka = d.filePath("postavke.ini");
    {
        testsupport::ScriptedDialogs dijalozi;
        TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
        // Defaults when the file has no section.
        EXPECT_EQ(f.findChild<QLineEdit*>("FTPPrijenos/Host")->text(), "192.168.1.100");
        EXPECT_EQ(f.findChild<QLineEdit*>("POSHttpServer/Port")->text(), "5055");
        // The waiters' server listens on this computer alone until the address is opened up.
        EXPECT_EQ(f.findChild<QLineEdit*>("POSHttpServer/Adresa")->text(), "127.0.0.1");
        upisi(f, "POSHttpServer/Adresa", "192.168.1.20");
        // Each section has its own button, named btnUpisi and the section. The boxes are named
        // "section/key", the same text under which the value is read from the file later.
        f.findChild<QPushButton*>("btnUpisiPOSHttpServer")->click();
        EXPECT_TRUE(f.findChild<QCheckBox*>("FTPPrijenos/Passive")->isChecked());

        upisi(f, "FTPPrijenos/Host", "ftp.primjer.hr");
        upisi(f, "FTPPrijenos/Password", "Ftp.Tajna");
        f.findChild<QPushButton*>("btnUpisiFTPPrijenos")->click();
        // Text that is no number: read back as a number further down, the value is 0.
        upisi(f, "UpdateIpAdreseBaze/IntervalOsvjezavanjaUSekundama", "nije broj");
        f.findChild<QPushButton*>("btnUpisiUpdateIpAdreseBaze")->click();
        // "Potvrdi" and "Odustani" leave the file alone; an unsaved section stays unwritten.
        upisi(f, "WebServer/Port", "9090");
    }
    QFile ini(shell::PostavkeIniDatoteka);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray sadrzaj = ini.readAll();
    // Looks at the raw bytes of the file: the password must not stand there as typed, although
    // citajLozinku below gives it back in plain form.
    EXPECT_FALSE(sadrzaj.contains("Ftp.Tajna"));
    // 9090 was typed into the web server's section, whose button was not pressed.
    EXPECT_FALSE(sadrzaj.contains("9090"));
    EXPECT_EQ(shell::citajLozinku("FTPPrijenos/Password"), "Ftp.Tajna");
    EXPECT_EQ(shell::citajPostavku("FTPPrijenos/Host").toString(), "ftp.primjer.hr");
    EXPECT_EQ(shell::citajPostavku("UpdateIpAdreseBaze/IntervalOsvjezavanjaUSekundama").toInt(), 0);
    EXPECT_EQ(shell::citajPostavku("POSHttpServer/Adresa").toString(), "192.168.1.20");

    // Reopened: the password box is empty, and writing with it empty keeps the stored one.
    {
        testsupport::ScriptedDialogs dijalozi;
        TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
        EXPECT_TRUE(f.findChild<QLineEdit*>("FTPPrijenos/Password")->text().isEmpty());
        EXPECT_EQ(f.findChild<QLineEdit*>("FTPPrijenos/Host")->text(), "ftp.primjer.hr");
        // Writes the whole section again with the password box empty. The other keys come from the
        // boxes, the password from what the file already holds.
        f.findChild<QPushButton*>("btnUpisiFTPPrijenos")->click();
    }
    EXPECT_EQ(shell::citajLozinku("FTPPrijenos/Password"), "Ftp.Tajna");
    shell::PostavkeIniDatoteka = staro;
}

// The fiscal settings object of a running program reads the settings file the screen has just
// written, and a section it writes itself leaves the screen's other sections as they were saved.
TEST(PostavkeOpce, TheRunningSettingsObjectSeesWhatTheScreenSavedAndKeepsIt) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    QTemporaryDir d;
    const QString staro = shell::PostavkeIniDatoteka;
    shell::PostavkeIniDatoteka = d.filePath("postavke.ini");
    {
        QFile f(shell::PostavkeIniDatoteka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The values differ from those the screen writes below, so an object still holding what it
        // read at the start would show up, for example with port 21 instead of 2121.
        f.write("[FTPPrijenos]\nHost=ftp.staro.hr\nPort=21\n[POSHttpServer]\nActive=0\nPort=5055\n"
                "[WebServer]\nActive=0\nPort=8081\n");
    }
    // Started as the program starts it: the program in the data folder, the file named beside it.
    const QString program = d.filePath("welmo");
    // The file is given by name only. With the program path inside the temporary folder, it is the
    // same file as shell::PostavkeIniDatoteka.
    fiskal::TKWF kwf(QStringList{program}, program, "postavke.ini");
    // The object hides and reveals passwords through these two functions. They are the shell's
    // own, so each side can read a password the other has written; they must be set before the
    // first password is read or stored.
    kwf.SakrijLozinku = shell::sakrijLozinkuZaPostavke;
    kwf.OtkrijLozinku = shell::otkrijLozinkuIzPostavki;
    {
        testsupport::ScriptedDialogs dijalozi;
        // The form is made after the settings object on purpose: its changes reach the file while
        // the object already exists.
        TfrmPostavkeOpce f(nullptr, testsupport::connMain());
        upisi(f, "FTPPrijenos/Host", "ftp.novo.hr");
        upisi(f, "FTPPrijenos/Port", "2121");
        upisi(f, "FTPPrijenos/Password", "Nova.Lozinka");
        f.findChild<QPushButton*>("btnUpisiFTPPrijenos")->click();
        f.findChild<QCheckBox*>("POSHttpServer/Active")->setChecked(true);
        upisi(f, "POSHttpServer/Port", "9194");
        f.findChild<QPushButton*>("btnUpisiPOSHttpServer")->click();
        upisi(f, "WebServer/Port", "9090");
        f.findChild<QPushButton*>("btnUpisiWebServer")->click();
    }
    fiskal::TFTPParametri ftp;
    kwf.UcitajFTPParametre("FTPPrijenos", ftp);
    EXPECT_EQ(ftp.Host, "ftp.novo.hr");
    EXPECT_EQ(ftp.Port, 2121);
    // The plain password comes out of the hidden form in the file through OtkrijLozinku.
    EXPECT_EQ(ftp.Password, "Nova.Lozinka");
    fiskal::TPOSHttpServerParametri konobari;
    kwf.UcitajPOSHttpServerParametre("POSHttpServer", konobari);
    EXPECT_TRUE(konobari.Active);
    EXPECT_EQ(konobari.Port, 9194);
    fiskal::TWebServerParametri web;
    kwf.UcitajWebServerParametre("WebServer", web);
    EXPECT_EQ(web.Port, 9090);

    // Writes of the object itself: its own keys change, the screen's stay.
    ASSERT_TRUE(kwf.SnimiKeksPayParametre(true, "KeksPay"));
    // Changes one key of a section the screen has just written, so Host and Port of that section
    // show whether its other keys survive.
    ASSERT_TRUE(kwf.PostaviFTPPassword("Druga.Lozinka"));
    EXPECT_EQ(shell::citajPostavku("FTPPrijenos/Host").toString(), "ftp.novo.hr");
    EXPECT_EQ(shell::citajPostavku("FTPPrijenos/Port").toInt(), 2121);
    EXPECT_EQ(shell::citajPostavku("POSHttpServer/Port").toInt(), 9194);
    EXPECT_TRUE(shell::citajPostavkuBool("POSHttpServer/Active", false));
    EXPECT_EQ(shell::citajPostavku("WebServer/Port").toInt(), 9090);
    // The reverse direction: written by the object through SakrijLozinku, read by the shell.
    EXPECT_EQ(shell::citajLozinku("FTPPrijenos/Password"), "Druga.Lozinka");
    EXPECT_TRUE(shell::citajPostavkuBool("KeksPay/Passive", false));
    // And the screen opened again shows both.
    {
        testsupport::ScriptedDialogs dijalozi;
        TfrmPostavkeOpce f(nullptr, testsupport::connMain());
        EXPECT_EQ(f.findChild<QLineEdit*>("POSHttpServer/Port")->text(), "9194");
        EXPECT_EQ(f.findChild<QLineEdit*>("FTPPrijenos/Port")->text(), "2121");
        EXPECT_TRUE(f.findChild<QCheckBox*>("KeksPay/Passive")->isChecked());
    }
    shell::PostavkeIniDatoteka = staro;
}

// Another program instance on this workstation saves the settings file while this instance's
// fiscal settings object writes its own key. That save (its settings screen's) holds the file's
// lock from its read to its write; the object's write waits for it, and neither change is lost.
TEST(PostavkeOpce, ASettingsWriteWaitsForAnotherInstancesSaveAndBothAreKept) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    QTemporaryDir d;
    const QString staro = shell::PostavkeIniDatoteka;
    shell::PostavkeIniDatoteka = d.filePath("postavke.ini");
    // Puts the global path back however the test ends, including the early return of a failed
    // ASSERT.
    const auto vrati = qScopeGuard([&] { shell::PostavkeIniDatoteka = staro; });
    {
        QFile f(shell::PostavkeIniDatoteka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[WebServer]\nActive=0\nPort=8081\n");
    }
    const QString program = d.filePath("welmo");
    fiskal::TKWF kwf(QStringList{program}, program, "postavke.ini");

    // The other instance's save: the file read under its lock, then written with its change.
    QLockFile brava(shell::PostavkeIniDatoteka + ".lock");
    // With 0 it does not wait: the lock is either free now or the test ends.
    ASSERT_TRUE(brava.tryLock(0));
    QFile ulaz(shell::PostavkeIniDatoteka);
    ASSERT_TRUE(ulaz.open(QIODevice::ReadOnly));
    // Read before the writer thread starts, so this copy cannot contain the KeksPay section.
    // Writing it back later would wipe out that section if the thread had not waited.
    const QByteArray procitano = ulaz.readAll();
    ulaz.close();
    bool spremljeno = false;
    std::thread pisac([&] { spremljeno = kwf.SnimiKeksPayParametre(true, "KeksPay"); });
    // Gives the thread time to reach the lock. A write that ignored the lock would land within
    // this pause and be overwritten by the save below.
    QThread::msleep(300);
    {
        // QSaveFile collects the text in a temporary file and replaces the settings file at
        // commit(), so a reader sees either the old content or the new, not a half of it.
        QSaveFile izlaz(shell::PostavkeIniDatoteka);
        ASSERT_TRUE(izlaz.open(QIODevice::WriteOnly));
        izlaz.write(procitano + "[POSHttpServer]\nActive=true\nPort=9194\n");
        ASSERT_TRUE(izlaz.commit());
    }
    // Released only after commit(). The waiting write then starts from a file that already has the
    // POSHttpServer section and adds its own.
    brava.unlock();
    // spremljeno is set by the thread without a lock of its own, so it may be read only after the
    // join.
    pisac.join();

    EXPECT_TRUE(spremljeno);
    EXPECT_TRUE(shell::citajPostavkuBool("KeksPay/Passive", false)) << "the object's write was undone";
    EXPECT_EQ(shell::citajPostavku("POSHttpServer/Port").toInt(), 9194) << "the other save was lost";
    EXPECT_EQ(shell::citajPostavku("WebServer/Port").toInt(), 8081);
    testsupport::ScriptedDialogs dijalozi;
    TfrmPostavkeOpce f(nullptr, testsupport::connMain());
    EXPECT_EQ(f.findChild<QLineEdit*>("POSHttpServer/Port")->text(), "9194");
    EXPECT_TRUE(f.findChild<QCheckBox*>("KeksPay/Passive")->isChecked());
}

TEST(PostavkeOpce, FolderButtonsTakeTheFolderUnlessItIsOfTheWrongKind) {
    // An empty poruka means that the folder is accepted. The first column wants a local path, the
    // second a network one, and the third takes a network folder without objection. A path counts
    // as a network one with two leading slashes of either kind.
    const struct {
        const char* stupac;
        const char* mapa;
        const char* poruka;
    } slucajevi[] = {
        {"PutanjaBackupDatotekeNaSQLServeruLokalna", "/var/backups/welmo", ""},
        {"PutanjaBackupDatotekeNaSQLServeruLokalna", "//server/d/backup", "Morate izabrati lokalnu putanju."},
        {"PutanjaBackupDatotekeNaSQLServeruLokalna", "\\\\SERVER\\D\\BACKUP",
         "Morate izabrati lokalnu putanju."},
        {"PutanjaBackupDatotekeNaSQLServeruMrezna", "/var/backups/welmo", "Morate izabrati mrežnu putanju."},
        {"PutanjaBackupDatotekeNaSQLServeruMrezna", "//server/d/backup", ""},
        {"PutanjaZaBackupPoZakljuckuBlagajne", "//server/d/backup", ""},
    };
    // Needs no database, so it stands before the skip and is run on each machine.
    for (const auto& s : slucajevi)
        EXPECT_EQ(ProvjeriOdabranuMapu(s.stupac, s.mapa), QString::fromUtf8(s.poruka))
            << s.stupac << " " << s.mapa;

    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET PutanjaBackupDatotekeNaSQLServeruLokalna = '/srv/stara'");
    testsupport::ScriptedDialogs dijalozi;
    TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
    QString ponudjeno;
    // Takes the place of the folder dialog: it notes the starting folder it is offered and returns
    // the same network folder for each button. The column behind the button alone then decides
    // between refusal and acceptance.
    f.IzborMape = [&](const QString& pocetak) {
        ponudjeno = pocetak;
        return QStringLiteral("//server/d/backup");
    };
    dijalozi.answer(QMessageBox::Ok, "Morate izabrati lokalnu putanju.");
    f.findChild<QPushButton*>("btnMapaPutanjaBackupDatotekeNaSQLServeruLokalna")->click();
    // The refused folder does not reach the box, which keeps the value loaded from the row.
    EXPECT_EQ(f.findChild<QLineEdit*>("PutanjaBackupDatotekeNaSQLServeruLokalna")->text(), "/srv/stara");
    f.findChild<QPushButton*>("btnMapaPOSDefPutanjaZaPrijenosPodataka")->click();
    EXPECT_EQ(f.findChild<QLineEdit*>("POSDefPutanjaZaPrijenosPodataka")->text(), "//server/d/backup");
    EXPECT_FALSE(ponudjeno.isEmpty());
    // No answer left over means that the refusal message really came up.
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);

    // A row that cannot be saved: the message names it, the form stays open.
    upisi(f, "BrojKopijaZaBackupPoZakljuckuBlagajne", "tri");
    // A word typed into a numeric column makes the post fail. Only the start of the message is
    // given, up to the line break.
    dijalozi.answer(QMessageBox::Ok, "Greška pri dmMain.qPostavkeOpce.Post:\r\n");
    f.btnPotvrdiClick();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

// Saved settings reach the running session at once: after the rows are written the session is
// told (it reads the QR widths and the fiscalization service's settings again); a save the
// checks stop tells it nothing.
TEST(PostavkeOpce, ASavedChangeIsHandedToTheRunningSession) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::connOwner().Execute("DELETE FROM PostavkeBackup");
    // The QR width starts at 120, so the 180 read at the end can only come from this save.
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET EMail_SMTP_Secure = 0, EMailAdresa = NULL, QRKodSirinaA4 = 120, "
        "PutanjaZaBackupPoZakljuckuBlagajne = NULL, PutanjaBackupDatotekeNaSQLServeruLokalna = NULL");
    QStringList procitano;
    // The hook reads the table at the moment it is called, so the list holds what was stored by
    // then. A call made before the rows were written would note the old width of 120.
    framework::shellHooks().OpcePostavkeSpremljene = [&procitano] {
        procitano << testsupport::connOwner()
                         .ExecuteScalar("SELECT QRKodSirinaA4 || ' ' || FisSOAP_URL FROM PostavkeOpce")
                         .toString();
    };
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    {
        TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
        upisi(f, "QRKodSirinaA4", "180");
        upisi(f, "FisSOAP_URL", "https://cistest.apis-it.hr:8449/FiskalizacijaServiceTest");
        upisi(f, "EMailAdresa", "ured@@primjer");
        f.btnPotvrdiClick();
        // The first click stopped at the bad address, so the hook has not been called, though the
        // other two boxes were already changed.
        EXPECT_TRUE(procitano.isEmpty());
        upisi(f, "EMailAdresa", "ured@primjer.hr");
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << dijalozi.lastText().toStdString();
    }
    // The hooks outlive this test while the list does not. An empty function that can still be
    // called replaces the one that refers to it.
    framework::shellHooks().OpcePostavkeSpremljene = [] {};
    // Exactly one entry: the accepted save told the session once, with both new values.
    EXPECT_EQ(procitano, QStringList{"180 https://cistest.apis-it.hr:8449/FiskalizacijaServiceTest"});
}
