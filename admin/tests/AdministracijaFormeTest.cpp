// The administration screens driven as a user would, and one backup run into the backup
// folders: the copies' names, retention, and the messages of a run without folders.
#include "admin/AdministracijaKorisnika.h"
#include "admin/BackupBaze.h"
#include "admin/TfrmBackupRestore.h"
#include "admin/TfrmInfoEmailSMTP.h"
#include "admin/TfrmKorisnici.h"
#include "admin/TfrmPostavkeAutomatskogKnjizenja.h"
#include "admin/TfrmPostavkeBackup.h"
#include "admin/TfrmPostavkeOpce.h"
#include "admin/TfrmPostavkeServer.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "schema/SchemaRunner.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace admin;

namespace {

// With WELMO_SCREENSHOT_DIR set, a picture of the form for docs/.
void slika(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QApplication::processEvents();
        w.grab().save(dir + "/" + ime);
    }
}

// Another company's database on the same server, made as the set-up makes every database, with
// one user of its own.
void drugaTvrtka(ado::TADOConnection& su, const QString& baza, const QString& korisnik,
                 const QString& lozinka) {
    su.Execute("DROP DATABASE IF EXISTS " + baza);
    su.Execute("DROP ROLE IF EXISTS " + korisnik);
    su.Execute("CREATE DATABASE " + baza);
    ado::TADOConnection uDrugoj;
    uDrugoj.Open(testsupport::superuserParams(baza));
    schema::secureUserAdministration(uDrugoj);
    uDrugoj.Execute("SELECT welmo_uprava.kreirajkorisnika('" + korisnik + "', '" + lozinka + "')");
}

// Whether the login opens the database.
bool ulazi(const QString& baza, const QString& login, const QString& lozinka) {
    ado::ConnectionParams p = testsupport::superuserParams(baza);
    p.User = login;
    p.Password = lozinka;
    try {
        ado::TADOConnection c;
        c.Open(p);
        return true;
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

// Waits until the server has ended every session of the login. A connection the test has closed
// leaves its backend exiting on its own a moment later; the server waits for each of them (up to
// 20 s), so a check that follows finds none. True when none is left.
bool odjavljen(ado::TADOConnection& su, const QString& login) {
    su.Execute("SELECT pg_terminate_backend(pid, 20000) FROM pg_stat_activity WHERE usename = '" + login +
               "'");
    return su.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + login + "'")
               .toInt() == 0;
}

// The user whose job is the installation's settings: a program user made by KreirajKorisnika with
// the general right "Postavke", logged in with his own connection.
std::unique_ptr<ado::TADOConnection> korisnikPostavki() {
    const QString ime = "welmo_test_postavke_" + QString::number(QCoreApplication::applicationPid());
    auto veza = testsupport::vezaNovogKorisnika(ime, "Postavke-1");
    testsupport::dajOpcePravoKorisniku(ime, "Postavke");
    return veza;
}

} // namespace

TEST(AdministracijaForme, BackupFolderAndSettingsAreSavedOnlyWhenValid) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::connOwner().Execute("DELETE FROM PostavkeBackup");
    testsupport::ScriptedDialogs dijalozi;
    TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
    // "&Dodaj": a count that is no number keeps the dialog open and saves nothing.
    dijalozi.onShownDialog([](QDialog& d) {
        auto& b = dynamic_cast<TfrmPostavkeBackup&>(d);
        b.edtMapa->setText("/mnt/usb/kopije");
        b.edtBroj->setText("x");
        b.btnPotvrdiClick();
        EXPECT_FALSE(b.isHidden());
        EXPECT_EQ(testsupport::connOwner().ExecuteScalar("SELECT count(*) FROM PostavkeBackup").toInt(), 0);
        b.edtBroj->setText("4");
        b.cbAutomatski->setChecked(true);
        b.btnPotvrdiClick();
    });
    f.btnDodajClick();
    ASSERT_EQ(f.grdLokacije->rowCount(), 1);
    EXPECT_EQ(f.grdLokacije->item(0, 0)->text(), "/mnt/usb/kopije");
    EXPECT_EQ(f.grdLokacije->item(0, 1)->text(), "4");
    EXPECT_EQ(f.grdLokacije->item(0, 2)->text(), "Da");

    f.findChild<QLineEdit*>("BackupTimeout")->setText("deset");
    dijalozi.allowUnscriptedNotices(true);
    f.btnPotvrdi->click();
    EXPECT_TRUE(dijalozi.lastText().contains("mora biti cijeli broj")) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(testsupport::connOwner().ExecuteScalar("SELECT BackupTimeout FROM PostavkeOpce").isNull());
    f.findChild<QLineEdit*>("BackupTimeout")->setText("600");
    f.findChild<QLineEdit*>("BackupRestorePutanja")->setText("/mnt/usb/kopije/");
    f.resize(760, 620);
    slika(f, "admin-opce-postavke-backup.png");
    f.btnPotvrdiClick();
    EXPECT_EQ(
        testsupport::connOwner()
            .ExecuteScalar("SELECT format('%s %s', BackupTimeout, BackupRestorePutanja) FROM PostavkeOpce")
            .toString(),
        "600 /mnt/usb/kopije/");

    // "&Obriši" asks first.
    f.grdLokacije->selectRow(0);
    dijalozi.answer(QMessageBox::No, "Želite obrisati ovu postavku?");
    f.btnObrisiClick();
    EXPECT_EQ(f.grdLokacije->rowCount(), 1);
    dijalozi.answer(QMessageBox::Yes, "Želite obrisati ovu postavku?");
    f.btnObrisiClick();
    EXPECT_EQ(f.grdLokacije->rowCount(), 0);
}

TEST(AdministracijaForme, BackupRunPacksACopyIntoEachFolderKeepingItsCount) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::ScriptedDialogs dijalozi;
    const QString baza = testsupport::connOwner().Params().Database;
    testsupport::connOwner().Execute("DELETE FROM PostavkeBackup");
    RezultatBackupa bez =
        NapraviBackupBaze(testsupport::connOwner(), testsupport::superuserParams(), baza, false);
    EXPECT_FALSE(bez.uspjelo);
    EXPECT_TRUE(dijalozi.lastText().startsWith("Nije definiran niti jedan način izrade sigurnosne kopije."));

    QTemporaryDir a, b;
    for (const char* staro : {"_2026-12-01_08-00-00.bak.zip", "_2026-12-02_08-00-00.bak.zip"}) {
        QFile f(a.filePath(baza + staro));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    testsupport::connOwner().Execute("INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) VALUES ('" +
                                     a.path() + "', 2, 1), ('" + b.path() + "', 5, 0)");
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izradu sigurnosne kopije?");
    const QDateTime t(QDate(2026, 12, 16), QTime(0, 5, 42));
    const RezultatBackupa r =
        NapraviBackupBaze(testsupport::connOwner(), testsupport::superuserParams(), baza, false, t);
    EXPECT_TRUE(r.uspjelo);
    EXPECT_TRUE(r.poruka.startsWith("Izrada sigurnosne kopije je obavljena.")) << r.poruka.toStdString();
    EXPECT_EQ(QDir(a.path()).entryList(QDir::Files, QDir::Name),
              QStringList({baza + "_2026-12-02_08-00-00.bak.zip", baza + "_2026-12-16_00-05-42.bak.zip"}));
    EXPECT_EQ(QDir(b.path()).entryList(QDir::Files), QStringList({baza + "_2026-12-16_00-05-42.bak.zip"}));

    // On exit only the automatic folder, and no question.
    const RezultatBackupa izlaz = NapraviBackupBaze(testsupport::connOwner(), testsupport::superuserParams(),
                                                    baza, true, t.addSecs(60));
    EXPECT_TRUE(izlaz.uspjelo);
    EXPECT_TRUE(QFile::exists(a.filePath(baza + "_2026-12-16_00-06-42_auto.bak.zip")));
    EXPECT_EQ(QDir(b.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

TEST(AdministracijaForme, RestoreRefusesAFileThatIsNoBackup) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    QTemporaryDir d;
    // The packed copies the backup writes are offered, the newest selected.
    for (const char* ime :
         {"KWBaza_2026-12-02_08-00-00.bak.zip", "KWBaza_2026-12-16_00-05-42_auto.bak.zip"}) {
        QFile k(d.filePath(ime));
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    }
    QFile f(d.filePath("KWBaza_2026-12-16_00-05-42.tar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET BackupRestorePutanja = '" + d.path() + "/'");
    testsupport::ScriptedDialogs dijalozi;
    TfrmBackupRestore r(nullptr, testsupport::connOwner());
    bool ponovo = false;
    r.ponovnoPokreni = [&] { ponovo = true; };
    r.FormShow();
    EXPECT_EQ(r.odabrano(), d.filePath("KWBaza_2026-12-16_00-05-42_auto.bak.zip"));
    r.odaberi(f.fileName());
    r.resize(560, 480);
    slika(r, "admin-vracanje-kopije.png");
    r.btnPotvrdiClick();
    EXPECT_EQ(dijalozi.lastText(), "Odabrana datoteka nije sigurnosna kopija.");
    EXPECT_FALSE(ponovo);
    EXPECT_TRUE(testsupport::connOwner().Connected());
}

TEST(AdministracijaForme, UsersScreenMakesAUserWithTheTickedRights) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString ime = "welmo_test_forma_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP ROLE IF EXISTS " + ime);
    testsupport::connOwner().Execute(
        "INSERT INTO Moduli (Naziv, RedniBroj) VALUES ('Prodaja', 1) ON CONFLICT (Naziv) DO NOTHING");
    testsupport::ScriptedDialogs dijalozi;
    TfrmKorisnici k(nullptr, testsupport::connOwner());
    k.btnNoviClick();
    k.edtIme->setText(ime);
    k.edtLozinka->setText("Lozinka.1");
    k.findChild<QCheckBox*>("Korisnici")->setChecked(true);
    int red = -1;
    for (int r = 0; r < k.grdModuli->rowCount(); ++r)
        if (k.grdModuli->item(r, 0)->text().endsWith("Prodaja"))
            red = r;
    ASSERT_GE(red, 0);
    // The row's caption ticks all five, and again clears them; then only "Pristup".
    k.OznaciRedModula(red);
    for (int c = 1; c < k.grdModuli->columnCount(); ++c)
        EXPECT_EQ(k.grdModuli->item(red, c)->checkState(), Qt::Checked) << c;
    k.OznaciRedModula(red);
    for (int c = 1; c < k.grdModuli->columnCount(); ++c)
        EXPECT_EQ(k.grdModuli->item(red, c)->checkState(), Qt::Unchecked) << c;
    k.grdModuli->item(red, 1)->setCheckState(Qt::Checked);
    k.btnSpremiClick();
    ASSERT_FALSE(k.lstKorisnici->findItems(ime, Qt::MatchExactly).isEmpty());
    const QString uid = testsupport::connOwner()
                            .ExecuteScalar("SELECT uid FROM sysusers WHERE name = '" + ime + "'")
                            .toString();
    EXPECT_EQ(
        testsupport::connOwner().ExecuteScalar("SELECT Korisnici FROM Prava WHERE UserID = " + uid).toInt(),
        1);
    EXPECT_EQ(
        testsupport::connOwner().ExecuteScalar("SELECT Postavke FROM Prava WHERE UserID = " + uid).toInt(),
        0);
    EXPECT_EQ(
        testsupport::connOwner()
            .ExecuteScalar("SELECT Pristup + Dodavanje FROM PravaModuli JOIN Moduli ON Moduli.ID = ModulID "
                           "WHERE Naziv = 'Prodaja' AND UserID = " +
                           uid)
            .toInt(),
        1);
    k.resize(900, 560);
    slika(k, "admin-korisnici.png");
    su.Execute("DROP ROLE IF EXISTS " + ime);
}

// Closing "Korisnici" with a new user typed and not saved asks as every register does (the
// sign-out closes it so too): "Ne" drops him and the window closes, "Da" saves him; a save the
// screen refuses (a name already taken) keeps the window open with what was typed.
TEST(AdministracijaForme, UsersScreenAsksAboutAnUnsavedUserWhenItCloses) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString postojeci = "welmo_test_zatvori_a_" + pid, odbaceni = "welmo_test_zatvori_b_" + pid,
                  spremljeni = "welmo_test_zatvori_c_" + pid;
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    const auto ocisti = [&] {
        for (const QString& k : {postojeci, odbaceni, spremljeni})
            su.Execute("DROP ROLE IF EXISTS " + k);
    };
    ocisti();
    const auto uloga = [&](const QString& ime) {
        return su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = " + rtl::QuotedStr(ime))
                   .toInt() == 1;
    };
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    {
        TfrmKorisnici k(nullptr, testsupport::connOwner());
        k.show();
        k.btnNoviClick();
        k.edtIme->setText(postojeci);
        k.edtLozinka->setText("Lozinka.1");
        k.btnSpremiClick();
        ASSERT_TRUE(uloga(postojeci)) << dijalozi.lastText().toStdString();
        // Nothing typed: closes without a question.
        EXPECT_FALSE(k.ImaNespremljenihPromjena());
    }
    struct Slucaj {
        const char* opis;
        QString ime;
        int odgovor;
        bool otvoren;
        bool napravljen;
    };
    for (const Slucaj& c :
         {Slucaj{"Ne drops the new user", odbaceni, QMessageBox::No, false, false},
          Slucaj{"Da with a taken name stays open", postojeci, QMessageBox::Yes, true, true},
          Slucaj{"Da saves the new user", spremljeni, QMessageBox::Yes, false, true}}) {
        TfrmKorisnici k(nullptr, testsupport::connOwner());
        k.show();
        k.btnNoviClick();
        k.edtIme->setText(c.ime);
        k.edtLozinka->setText("Lozinka.1");
        dijalozi.answer(c.odgovor, "Želite spremiti promjene?");
        EXPECT_EQ(k.close(), !c.otvoren) << c.opis;
        EXPECT_EQ(dijalozi.pendingAnswers(), 0) << c.opis;
        EXPECT_EQ(k.isVisible(), c.otvoren) << c.opis;
        EXPECT_EQ(uloga(c.ime), c.napravljen) << c.opis;
        if (c.otvoren) {
            EXPECT_EQ(k.edtIme->text(), c.ime) << c.opis;
            EXPECT_TRUE(dijalozi.lastText().contains("već postoji")) << dijalozi.lastText().toStdString();
        }
    }
    // A listed user's password typed over and left: asked too ("Ne" keeps the old one).
    {
        TfrmKorisnici k(nullptr, testsupport::connOwner());
        k.show();
        k.lstKorisnici->setCurrentItem(k.lstKorisnici->findItems(spremljeni, Qt::MatchExactly).first());
        k.edtLozinka->setText("Druga.2");
        dijalozi.answer(QMessageBox::No, "Želite spremiti promjene?");
        EXPECT_TRUE(k.close());
        EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    }
    EXPECT_TRUE(ulazi(testsupport::suiteDatabaseName(), spremljeni, "Lozinka.1"));
    ocisti();
}

// The office registry's access level of a user: an administrator (a program user with the right to
// maintain users) picks it on the page "Ovlasti" and saves; the user then reads what that level
// opens (the registry's row policies). A user without that right raises his own level neither on
// the screen nor through the routine, nor by the general rights' switch or the table itself, and
// the switch takes the level from no one.
TEST(AdministracijaForme, UsersScreenSetsTheOfficeRegistryAccessLevelOnlyForAnAdministrator) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString upravitelj = "welmo_test_upravitelj_razine_" + pid;
    const QString referent = "welmo_test_referent_razine_" + pid;
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    for (const QString& k : {upravitelj, referent})
        su.Execute("DROP ROLE IF EXISTS " + k);
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    // The registry's levels (its own window is the office registry's; no routine of this folder
    // writes them).
    const QString javno = "Javno " + pid, tajno = "Tajno " + pid, strogo = "Strogo tajno " + pid;
    const auto razina = [&](const QString& naziv, int broj) {
        return vlasnik
            .ExecuteScalar("INSERT INTO UredskoPristupiInformacijama (Naziv, Razina) VALUES (" +
                           rtl::QuotedStr(naziv) + ", " + QString::number(broj) + ") RETURNING ID::text")
            .toString();
    };
    razina(javno, 1);
    const QString tajnoID = razina(tajno, 3);
    const QString strogoID = razina(strogo, 9);

    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    {
        TfrmKorisnici k(nullptr, vlasnik);
        for (const QString& ime : {upravitelj, referent}) {
            k.btnNoviClick();
            k.edtIme->setText(ime);
            k.edtLozinka->setText("Lozinka.1");
            k.findChild<QCheckBox*>("Korisnici")->setChecked(ime == upravitelj);
            k.btnSpremiClick();
            ASSERT_FALSE(k.lstKorisnici->findItems(ime, Qt::MatchExactly).isEmpty())
                << dijalozi.lastText().toStdString();
        }
    }
    const QString uid =
        vlasnik.ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + rtl::QuotedStr(referent)).toString();
    const QString stanje = "SELECT coalesce(UredskoPristupInformacijamaID::text, '-') || ' ' || "
                           "coalesce(UredskoPristupRazina::text, '-') FROM Prava WHERE UserID = " +
                           uid;
    ASSERT_EQ(vlasnik.ExecuteScalar(stanje).toString(), "- -");
    const auto prijava = [](const QString& ime) {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = "Lozinka.1";
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    };
    const auto otvoreno = [](ado::TADOConnection& c, const QString& id) {
        return c.ExecuteScalar("SELECT UredskoRazinaDostupna(" + rtl::QuotedStr(id) + "::uuid)::int")
                   .toInt() == 1;
    };
    auto r = prijava(referent);
    EXPECT_FALSE(otvoreno(*r, tajnoID));

    {
        auto u = prijava(upravitelj);
        TfrmKorisnici k(nullptr, *u);
        const int tajnoRed = k.lePristupInformacijama->findText("3 - " + tajno);
        ASSERT_GT(tajnoRed, 0);
        EXPECT_EQ(k.lePristupInformacijama->itemText(0), QString()); // none
        k.lstKorisnici->setCurrentItem(k.lstKorisnici->findItems(referent, Qt::MatchExactly).first());
        EXPECT_EQ(k.lePristupInformacijama->currentIndex(), 0);
        k.lePristupInformacijama->setCurrentIndex(tajnoRed);
        k.btnSpremiClick();
        EXPECT_EQ(vlasnik.ExecuteScalar(stanje).toString(), tajnoID + " 3")
            << dijalozi.lastText().toStdString();
        // Shown again as saved.
        TfrmKorisnici ponovo(nullptr, *u);
        ponovo.lstKorisnici->setCurrentItem(
            ponovo.lstKorisnici->findItems(referent, Qt::MatchExactly).first());
        EXPECT_EQ(ponovo.lePristupInformacijama->currentText(), "3 - " + tajno);
        // The general rights' switch does not reach the level, not even an administrator's.
        try {
            u->Execute("SELECT PostaviPravoKorisnika(" + uid + ", 'UredskoPristupRazina', false)");
            ADD_FAILURE() << "the switch set the access level";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState(), "22023") << e.message().toStdString();
        }
    }
    EXPECT_TRUE(otvoreno(*r, tajnoID));
    EXPECT_FALSE(otvoreno(*r, strogoID));

    // The user himself, without the right to maintain users.
    const int mojUid = uid.toInt();
    const auto odbijeno = [&](const std::function<void()>& pokusaj, const char* sto) {
        try {
            pokusaj();
            ADD_FAILURE() << sto;
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState(), "42501") << sto << ": " << e.message().toStdString();
        }
    };
    odbijeno([&] { AdministracijaKorisnika(*r).PostaviRazinuPristupa(mojUid, strogoID); }, "the routine");
    odbijeno([&] { r->Execute("SELECT PostaviPravoKorisnika(" + uid + ", 'UredskoPristupRazina', true)"); },
             "the switch");
    odbijeno([&] { r->Execute("UPDATE Prava SET UredskoPristupRazina = 9 WHERE UserID = " + uid); },
             "the table");
    {
        TfrmKorisnici svoj(nullptr, *r);
        svoj.lstKorisnici->setCurrentItem(svoj.lstKorisnici->findItems(referent, Qt::MatchExactly).first());
        svoj.lePristupInformacijama->setCurrentIndex(svoj.lePristupInformacijama->findText("9 - " + strogo));
        EXPECT_THROW(svoj.btnSpremiClick(), ado::EDatabaseError);
    }
    EXPECT_EQ(vlasnik.ExecuteScalar(stanje).toString(), tajnoID + " 3");
    EXPECT_FALSE(otvoreno(*r, strogoID));
    r.reset();
    vlasnik.Execute("DELETE FROM UredskoPristupiInformacijama WHERE Naziv IN (" + rtl::QuotedStr(javno) +
                    ", " + rtl::QuotedStr(tajno) + ", " + rtl::QuotedStr(strogo) + ")");
    for (const QString& k : {upravitelj, referent})
        su.Execute("DROP ROLE IF EXISTS " + k);
}

// A holder of the users' right who is not the database's owner works on the users there are. On
// the users screen, over his own login, he saves a user's rights, and the user gets his rows of the
// module settings that had none for him (a module's settings made after him, an older database),
// their period the current year, though the holder's own rights write none of those tables; adding
// and deleting a user he is told is the administrator's, and nothing is made or removed. A login
// without the users' right completes no one's rows through the routine.
TEST(AdministracijaForme, UsersScreenOfAHolderOfTheUsersRightCompletesAUsersSettingsRows) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString cilj = "welmo_test_cilj_" + pid, novi = "welmo_test_novi_" + pid;
    const QString upravitelj = "welmo_test_korisnici_" + pid, bezPrava = "welmo_test_bez_prava_" + pid;
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    for (const QString& r : {cilj, novi})
        su.Execute("DROP ROLE IF EXISTS " + r);
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const QString u = QString::number(AdministracijaKorisnika(vlasnik).DodajKorisnika(cilj, "Cilj-1"));
    const QStringList tablice = {"FakturiranjePostavke", "NabavaPostavke", "SkladisnoPostavke",
                                 "ProizvodnjaPostavke",  "KamatePostavke", "PlacaPostavke",
                                 "BlagajnaPostavke"};
    const auto redovi = [&] {
        QStringList s;
        for (const QString& t : tablice)
            s << t + ":" +
                     vlasnik.ExecuteScalar("SELECT count(*) FROM " + t + " WHERE UserID = " + u).toString();
        return s.join(' ').toStdString();
    };
    const std::string sviRedovi = "FakturiranjePostavke:1 NabavaPostavke:1 SkladisnoPostavke:1 "
                                  "ProizvodnjaPostavke:1 KamatePostavke:1 PlacaPostavke:1 BlagajnaPostavke:1";
    const std::string nijedan = "FakturiranjePostavke:0 NabavaPostavke:0 SkladisnoPostavke:0 "
                                "ProizvodnjaPostavke:0 KamatePostavke:0 PlacaPostavke:0 BlagajnaPostavke:0";
    ASSERT_EQ(redovi(), sviRedovi);
    for (const QString& t : tablice)
        vlasnik.Execute("DELETE FROM " + t + " WHERE UserID = " + u);

    auto veza = testsupport::vezaNovogKorisnika(upravitelj, "Korisnici-1");
    testsupport::dajOpcePravoKorisniku(upravitelj, "Korisnici");
    for (const QString& t : tablice)
        try {
            veza->Execute("INSERT INTO " + t + " (ID, UserID) VALUES (gen_random_uuid(), " + u + ")");
            ADD_FAILURE() << "the holder wrote " << t.toStdString();
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState(), "42501") << t.toStdString() << ": " << e.message().toStdString();
        }
    ASSERT_EQ(redovi(), nijedan);

    testsupport::ScriptedDialogs dijalozi;
    TfrmKorisnici k(nullptr, *veza);
    const auto izaberi = [&] {
        const auto nadjeni = k.lstKorisnici->findItems(cilj, Qt::MatchExactly);
        ASSERT_FALSE(nadjeni.isEmpty());
        k.lstKorisnici->setCurrentItem(nadjeni.first());
    };
    izaberi();
    k.findChild<QCheckBox*>("Postavke")->setChecked(true);
    k.btnSpremiClick();
    EXPECT_EQ(redovi(), sviRedovi) << dijalozi.lastText().toStdString();
    EXPECT_EQ(vlasnik.ExecuteScalar("SELECT Postavke FROM Prava WHERE UserID = " + u).toInt(), 1);
    const int godina = QDate::currentDate().year();
    EXPECT_EQ(vlasnik
                  .ExecuteScalar("SELECT concat_ws(' ', KnjizenjeGodina, KnjizenjeOdDatuma::date, "
                                 "PrikazDoDatuma::date) FROM FakturiranjePostavke WHERE UserID = " +
                                 u)
                  .toString(),
              QStringLiteral("%1 %1-01-01 %1-12-31").arg(godina));
    EXPECT_EQ(vlasnik.ExecuteScalar("SELECT Godina FROM BlagajnaPostavke WHERE UserID = " + u).toInt(),
              godina);

    const QString samoAdministrator =
        QString::fromUtf8("Korisnike dodaje i briše samo administrator programa (vlasnik baze podataka).");
    k.btnNoviClick();
    EXPECT_TRUE(dijalozi.lastText().startsWith(samoAdministrator)) << dijalozi.lastText().toStdString();
    EXPECT_FALSE(k.edtIme->isEnabled());
    // The routine behind the screen refuses as well.
    try {
        AdministracijaKorisnika(*veza).DodajKorisnika(novi, "Novi-1");
        ADD_FAILURE() << "the holder made a user";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(samoAdministrator)) << e.what();
    }
    EXPECT_EQ(su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + novi + "'").toInt(), 0);
    izaberi();
    dijalozi.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    k.btnObrisiClick();
    EXPECT_TRUE(dijalozi.lastText().startsWith(samoAdministrator)) << dijalozi.lastText().toStdString();
    EXPECT_EQ(vlasnik.ExecuteScalar("SELECT count(*) FROM Prava WHERE UserID = " + u).toInt(), 1);
    EXPECT_EQ(redovi(), sviRedovi);

    // Without the users' right, and for a uid that is no user of this database: nothing written.
    vlasnik.Execute("DELETE FROM FakturiranjePostavke WHERE UserID = " + u);
    auto bez = testsupport::vezaNovogKorisnika(bezPrava, "Bez-1");
    const struct {
        ado::TADOConnection* veza;
        QString uid;
        const char* stanje;
    } pokusaji[] = {{bez.get(), u, "42501"}, {veza.get(), "2147483000", "22023"}};
    for (const auto& p : pokusaji)
        try {
            p.veza->Execute("SELECT UpisiPostavkeKorisnika(" + p.uid + ")");
            ADD_FAILURE() << "rows written for " << p.uid.toStdString();
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState().toStdString(), p.stanje) << e.message().toStdString();
        }
    EXPECT_EQ(vlasnik.ExecuteScalar("SELECT count(*) FROM FakturiranjePostavke WHERE UserID = " + u).toInt(),
              0);
    EXPECT_EQ(
        vlasnik.ExecuteScalar("SELECT count(*) FROM FakturiranjePostavke WHERE UserID = 2147483000").toInt(),
        0);
    veza.reset();
    bez.reset();
    su.Execute("SELECT pg_terminate_backend(pid, 20000) FROM pg_stat_activity WHERE usename = '" + cilj +
               "'");
    AdministracijaKorisnika(vlasnik).ObrisiKorisnika(cilj);
}

// A cashier who fiscalizes reads the unit's certificate password: the administrator ticks the
// access on the user's first page and the new login reads it, untick it and the login is refused
// again; a program user with the right to edit users but without the owner's role changes nothing.
TEST(AdministracijaForme, UsersScreenGivesAndTakesTheAccessToStoredCredentials) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString ime = "welmo_test_tajne_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP ROLE IF EXISTS " + ime);
    testsupport::connOwner().Execute(
        "INSERT INTO FakturiranjePoslovneJedinice (Naziv, FisCertifikatPass) VALUES ('PJ tajne', 'x')");
    testsupport::ScriptedDialogs dijalozi;
    TfrmKorisnici k(nullptr, testsupport::connOwner());
    k.btnNoviClick();
    EXPECT_FALSE(k.cbPristupTajnama->isChecked());
    k.edtIme->setText(ime);
    k.edtLozinka->setText("Lozinka.1");
    k.cbPristupTajnama->setChecked(true);
    k.btnSpremiClick();
    ASSERT_FALSE(k.lstKorisnici->findItems(ime, Qt::MatchExactly).isEmpty());
    ASSERT_TRUE(AdministracijaKorisnika(testsupport::connOwner()).PristupTajnama(ime))
        << dijalozi.lastText().toStdString();

    ado::ConnectionParams p = testsupport::ownerParams();
    p.User = ime;
    p.Password = "Lozinka.1";
    const QString lozinka =
        "SELECT FisCertifikatPass FROM FakturiranjePoslovneJedinice WHERE Naziv = 'PJ tajne'";
    {
        ado::TADOConnection blagajnica;
        blagajnica.Open(p);
        EXPECT_EQ(blagajnica.ExecuteScalar(lozinka).toString(), "x");
    }
    // Read back as saved, then taken away.
    k.lstKorisnici->setCurrentItem(k.lstKorisnici->findItems(ime, Qt::MatchExactly).first());
    EXPECT_TRUE(k.cbPristupTajnama->isChecked());
    k.cbPristupTajnama->setChecked(false);
    k.btnSpremiClick();
    {
        ado::TADOConnection blagajnica;
        blagajnica.Open(p);
        EXPECT_THROW(blagajnica.ExecuteScalar(lozinka), std::exception);
    }

    // The tests' program user may edit users, but not hand out the owner's role.
    // (It has no row of general rights until the administrator gives one.)
    testsupport::connOwner().Execute(
        "INSERT INTO Prava (ID, UserID, UserNAME) SELECT gen_random_uuid(), U.uid, U.name FROM sysusers U "
        "WHERE U.login = " +
        rtl::QuotedStr(testsupport::connMain().Params().User) +
        " AND NOT EXISTS (SELECT 1 FROM Prava P WHERE P.UserID = U.uid)");
    testsupport::connOwner().Execute("UPDATE Prava SET Korisnici = 1");
    TfrmKorisnici drugi(nullptr, testsupport::connMain());
    drugi.lstKorisnici->setCurrentItem(drugi.lstKorisnici->findItems(ime, Qt::MatchExactly).first());
    drugi.cbPristupTajnama->setChecked(true);
    dijalozi.allowUnscriptedNotices(true);
    drugi.btnSpremiClick();
    EXPECT_TRUE(dijalozi.lastText().startsWith("Pristup pohranjenim lozinkama vanjskih servisa korisniku " +
                                               ime +
                                               " može dodijeliti ili oduzeti samo vlasnik baze podataka."))
        << dijalozi.lastText().toStdString();
    EXPECT_FALSE(drugi.cbPristupTajnama->isChecked());
    EXPECT_FALSE(AdministracijaKorisnika(testsupport::connOwner()).PristupTajnama(ime));
    su.Execute("DROP ROLE IF EXISTS " + ime);
}

TEST(AdministracijaForme, UsersScreenGuardsFacsimileTermsAndUnsavedNewUser) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString ime = "welmo_test_faksimil_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP ROLE IF EXISTS " + ime);
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    TfrmKorisnici k(nullptr, testsupport::connOwner());
    const int prije = k.lstKorisnici->currentRow();
    k.btnNoviClick();
    // An unsaved new user keeps the list where it is.
    if (k.lstKorisnici->count() > 1) {
        k.lstKorisnici->setCurrentRow(prije == 0 ? 1 : 0);
        EXPECT_EQ(dijalozi.lastText(), "Prvo spremite izmjene.");
        EXPECT_EQ(k.lstKorisnici->currentRow(), prije);
    }
    k.edtIme->setText(ime);
    k.edtLozinka->setText("Lozinka.1");
    k.findChild<QCheckBox*>("Faksimil_Ukljuci")->setChecked(true);
    k.btnSpremiClick();
    EXPECT_EQ(dijalozi.lastText(), "Za uključenje ispisa faksimila morate prihvatiti navedene uvjete.");
    EXPECT_TRUE(testsupport::connOwner()
                    .ExecuteScalar("SELECT uid FROM sysusers WHERE name = '" + ime + "'")
                    .isNull());
    k.cbPrihvacamFaksimil->setChecked(true);
    k.btnSpremiClick();
    const QString uid = testsupport::connOwner()
                            .ExecuteScalar("SELECT uid FROM sysusers WHERE name = '" + ime + "'")
                            .toString();
    ASSERT_FALSE(uid.isEmpty());
    EXPECT_TRUE(
        testsupport::connOwner()
            .ExecuteScalar("SELECT Faksimil_Ukljuci = 1 AND Faksimil_DatumUkljucenja::date = current_date "
                           "FROM Prava WHERE UserID = " +
                           uid)
            .toBool());
    // Switched off, the day is cleared.
    k.findChild<QCheckBox*>("Faksimil_Ukljuci")->setChecked(false);
    k.btnSpremiClick();
    EXPECT_TRUE(testsupport::connOwner()
                    .ExecuteScalar("SELECT Faksimil_DatumUkljucenja FROM Prava WHERE UserID = " + uid)
                    .isNull());
    su.Execute("DROP ROLE IF EXISTS " + ime);
}

// The identification of the additional status control is typed on the users screen ("Lozinka:"
// in "Dodatna kontrola statusa:"): the server keeps its digest and answers the user himself whether
// a typed text is his; an unchanged box keeps it, an emptied one removes it, and the user cannot
// set his own.
TEST(AdministracijaForme, UsersScreenSetsTheIdentificationOfTheAdditionalStatusControl) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString ime = "welmo_test_ident_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP ROLE IF EXISTS " + ime);
    testsupport::ScriptedDialogs dijalozi;
    TfrmKorisnici k(nullptr, testsupport::connOwner());
    k.btnNoviClick();
    k.edtIme->setText(ime);
    k.edtLozinka->setText("Lozinka.1");
    k.findChild<QCheckBox*>("DodatnaKontrolaStatusaDokumenata")->setChecked(true);
    ASSERT_TRUE(k.edtIdentifikacija);
    EXPECT_EQ(k.edtIdentifikacija->echoMode(), QLineEdit::Password);
    EXPECT_EQ(k.edtIdentifikacija->maxLength(), 15);
    k.edtIdentifikacija->setText("Tajna-7");
    k.btnSpremiClick();
    const QString uid = testsupport::connOwner()
                            .ExecuteScalar("SELECT uid FROM sysusers WHERE name = '" + ime + "'")
                            .toString();
    ASSERT_FALSE(uid.isEmpty());
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Lozinka.1";
    ado::TADOConnection korisnik;
    korisnik.Open(p);
    const auto njegova = [&](const QString& lozinka) {
        return korisnik
                   .ExecuteScalar("SELECT ProvjeriIdentifikacijuStatusa(" + rtl::QuotedStr(lozinka) +
                                  ")::integer")
                   .toInt() == 1;
    };
    EXPECT_TRUE(njegova("Tajna-7"));
    EXPECT_FALSE(njegova("tajna-7"));
    EXPECT_FALSE(njegova(""));
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT count(*) FROM Prava WHERE UserID = " + uid +
                                 " AND IdentifikacijaKodPromjeneStatusaDokumenta LIKE '$2%'")
                  .toInt(),
              1);
    // Shown again as unchanged and saved so, it stays.
    k.UcitajKorisnika();
    EXPECT_EQ(k.edtIdentifikacija->text(), TfrmKorisnici::NepromijenjenaLozinka());
    k.btnSpremiClick();
    EXPECT_TRUE(njegova("Tajna-7"));
    // The user may not set his own.
    EXPECT_THROW(korisnik.Execute("SELECT PostaviIdentifikacijuStatusaKorisnika(" + uid + ", 'x')"),
                 ado::EDatabaseError);
    EXPECT_TRUE(njegova("Tajna-7"));
    // An emptied box removes it: nothing passes any more.
    k.UcitajKorisnika();
    k.edtIdentifikacija->clear();
    k.btnSpremiClick();
    EXPECT_FALSE(njegova("Tajna-7"));
    EXPECT_FALSE(njegova(""));
    korisnik.Close();
    su.Execute("DROP ROLE IF EXISTS " + ime);
}

TEST(AdministracijaForme, FiscalDefaultsAndModuleVersionButtonsFillTheBoxes) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET FisSOAP_Port = 1, FisSOAP_URL = 'x', FisTrenutnoArhiviranjeXMLuZIP = 0, "
        "ZadnjaVerzijaWelmoaRobno = '24.01.01.0001', ZadnjaVerzijaWelmoaKnjigovodstvo = '24.01.01.0001', "
        "EMail_SMTP_Secure = 0, EMailAdresa = NULL");
    testsupport::ScriptedDialogs dijalozi;
    TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
    f.findChild<QPushButton*>("btnFiskalneZadano")->click();
    f.btnVerzijaClick("ZadnjaVerzijaWelmoaRobno", "24.11.30.1499");
    f.findChild<QPushButton*>("btnIsprazniZadnjaVerzijaWelmoaKnjigovodstvo")->click();
    f.btnPotvrdiClick();
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar(
                      "SELECT format('%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s', FisSOAP_Timeout, FisSOAP_URL, "
                      "FisSOAP_Port, FisSOAP_Action, FisSOAP_Timeout_Test, FisSOAP_URL_Test, "
                      "FisSOAP_Port_Test, FisSOAP_Action_Test, FisAdresaRutera, "
                      "FisTrenutnoArhiviranjeXMLuZIP, FisTimeoutZatvaranjaForme, FisTimeoutStatusa) "
                      "FROM PostavkeOpce")
                  .toString(),
              "8500|https://cis.porezna-uprava.hr:8449/FiskalizacijaService|8449|FiskalizacijaService|6000|"
              "https://cistest.apis-it.hr:8449/FiskalizacijaServiceTest|8449|FiskalizacijaServiceTest|"
              "192.168.1.1|1|2000|10000");
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT format('%s|%s', ZadnjaVerzijaWelmoaRobno, "
                                 "coalesce(ZadnjaVerzijaWelmoaKnjigovodstvo, 'NULL')) FROM PostavkeOpce")
                  .toString(),
              "24.11.30.1499|NULL");

    // "<" takes the running program's version.
    TfrmPostavkeOpce g(nullptr, testsupport::connOwner());
    const QString prije = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("0.1.0");
    g.findChild<QPushButton*>("btnVerzijaZadnjaVerzijaWelmoaUgostiteljstvo")->click();
    QCoreApplication::setApplicationVersion(prije);
    EXPECT_EQ(g.findChild<QLineEdit*>("ZadnjaVerzijaWelmoaUgostiteljstvo")->text(), "00.01.00.0000");
}

TEST(AdministracijaForme, ModuleVersionIsWrittenAsTheUpdateComparesIt) {
    const struct {
        const char* program;
        const char* zapis;
    } slucajevi[] = {
        {"24.11.30.1499", "24.11.30.1499"},
        {"0.1.0", "00.01.00.0000"},
        {"26.1.5.7", "26.01.05.0007"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(VerzijaZaModul(s.program), s.zapis) << s.program;
}

TEST(AdministracijaForme, ClickedCaptionShowsItsHelp) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::ScriptedDialogs dijalozi;
    TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
    const struct {
        const char* polje;
        const char* pocetak;
    } slucajevi[] = {
        {"BrojDanaZaZadnjiBackupPoZakljuckuBlagajne", "Radi zadnji backup svakih N dana"},
        {"BrojKopijaZaBackupPoZakljuckuBlagajne", "Broj sigurnosnih kopija"},
        {"POSZadnjiSatZaIzdavanjeRacunaSljedecegDana", "Ako blagajna prethodnog dana nije zaključena"},
    };
    for (const auto& s : slucajevi) {
        QWidget* polje = f.findChild<QWidget*>(s.polje);
        ASSERT_NE(polje, nullptr) << s.polje;
        auto* fl = qobject_cast<QFormLayout*>(polje->parentWidget()->layout());
        ASSERT_NE(fl, nullptr) << s.polje;
        QWidget* natpis = fl->labelForField(polje);
        ASSERT_NE(natpis, nullptr) << s.polje;
        QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(2, 2), natpis->mapToGlobal(QPointF(2, 2)),
                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(natpis, &klik);
        EXPECT_TRUE(dijalozi.lastText().startsWith(QString::fromUtf8(s.pocetak)))
            << s.polje << ": " << dijalozi.lastText().toStdString();
    }
    EXPECT_TRUE(dijalozi.lastText().contains("Dozvoljen je upis 0 - 23. Sve drugo se tretira kao 0."));
    f.findChild<QPushButton*>("btnPomocQRKod")->click();
    EXPECT_TRUE(dijalozi.lastText().endsWith("Ako nije definirano, onda je 177 px."));
}

TEST(AdministracijaForme, UsersScreenShowsTheUidAndRefusesDoubledModuleRights) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString ime = "welmo_test_dupli_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP ROLE IF EXISTS " + ime);
    testsupport::connOwner().Execute(
        "INSERT INTO Moduli (Naziv, RedniBroj) VALUES ('Prodaja', 1) ON CONFLICT (Naziv) DO NOTHING");
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    TfrmKorisnici k(nullptr, testsupport::connOwner());
    k.btnNoviClick();
    k.edtIme->setText(ime);
    k.edtLozinka->setText("Lozinka.1");
    k.btnSpremiClick();
    const QString uid = testsupport::connOwner()
                            .ExecuteScalar("SELECT uid FROM sysusers WHERE name = '" + ime + "'")
                            .toString();
    ASSERT_FALSE(uid.isEmpty());
    EXPECT_EQ(k.lblUserID->text(), uid);
    // "Novi" again: the saved user's ID is not shown beside the new one's empty name.
    k.btnNoviClick();
    EXPECT_EQ(k.lblUserID->text(), "");
    k.UcitajKorisnika();
    k.findChild<QPushButton*>("btnPomocLogPolja")->click();
    EXPECT_TRUE(dijalozi.lastText().startsWith("Pravo za aktiviranje prikaza LOG polja u gridovima."));

    // A second rights row of one module: the screen says so instead of showing either.
    testsupport::connOwner().Execute("INSERT INTO PravaModuli (ModulID, UserID, Pristup) SELECT ID, " + uid +
                                     ", 1 FROM Moduli WHERE Naziv = 'Prodaja'");
    dijalozi.clear();
    k.UcitajKorisnika();
    EXPECT_TRUE(dijalozi.lastText().startsWith(
        "Greška u dohvatu modula za korisnika!\r\nMoguće da su moduli za korisnika duplirani."))
        << dijalozi.lastText().toStdString();
    su.Execute("DROP ROLE IF EXISTS " + ime);
}

// The administrator is the database's owner, whose database user is "dbo": "Korisnici" lists him by
// the login he signs in with, to himself and to a program user who keeps the users. His row shows
// his uid (1) and the rights the installation gave him, a right changed there is saved into his row
// (the screen finds his database user behind the login), and deleting him is refused as deleting
// the owner.
TEST(AdministracijaForme, UsersScreenListsTheAdministratorByHisLogin) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString administrator = QString::fromLatin1(testsupport::kOwnerName);
    const QString referent = "welmo_test_korisnici_" + QString::number(QCoreApplication::applicationPid());
    std::unique_ptr<ado::TADOConnection> vezaReferenta =
        testsupport::vezaNovogKorisnika(referent, "Korisnici-1");
    testsupport::dajOpcePravoKorisniku(referent, "Korisnici");
    QStringList zapisi;
    framework::shellHooks().UpisiAktivnost = [&zapisi](const QString&, const QString&, const QString&,
                                                       const QString& akcija, const QString& podatak) {
        zapisi << akcija + "|" + podatak;
    };
    testsupport::ScriptedDialogs dijalozi;
    const auto pravoAdministratora = [] {
        return testsupport::connOwner()
            .ExecuteScalar("SELECT PrikazLogPolja FROM Prava WHERE UserID = 1")
            .toInt();
    };
    ASSERT_EQ(pravoAdministratora(), 1) << "the installation gives its administrator every general right";
    for (ado::TADOConnection* veza : {&testsupport::connOwner(), vezaReferenta.get()}) {
        SCOPED_TRACE(veza->Params().User.toStdString());
        TfrmKorisnici k(nullptr, *veza);
        QStringList popis;
        for (int i = 0; i < k.lstKorisnici->count(); ++i)
            popis << k.lstKorisnici->item(i)->text();
        EXPECT_TRUE(popis.contains(administrator)) << popis.join(", ").toStdString();
        EXPECT_TRUE(popis.contains(referent)) << popis.join(", ").toStdString();
        EXPECT_FALSE(popis.contains("dbo", Qt::CaseInsensitive)) << popis.join(", ").toStdString();
        k.lstKorisnici->setCurrentItem(k.lstKorisnici->findItems(administrator, Qt::MatchExactly).value(0));
        EXPECT_EQ(k.edtIme->text(), administrator);
        EXPECT_EQ(k.lblUserID->text(), "1");
        EXPECT_TRUE(k.findChild<QCheckBox*>("PrikazLogPolja")->isChecked());
    }

    TfrmKorisnici k(nullptr, testsupport::connOwner());
    k.lstKorisnici->setCurrentItem(k.lstKorisnici->findItems(administrator, Qt::MatchExactly).value(0));
    k.findChild<QCheckBox*>("PrikazLogPolja")->setChecked(false);
    k.btnSpremiClick();
    EXPECT_EQ(pravoAdministratora(), 0) << dijalozi.lastText().toStdString();
    EXPECT_EQ(k.lstKorisnici->currentItem()->text(), administrator);
    k.findChild<QCheckBox*>("PrikazLogPolja")->setChecked(true);
    k.btnSpremiClick();
    EXPECT_EQ(pravoAdministratora(), 1) << dijalozi.lastText().toStdString();
    EXPECT_EQ(zapisi,
              QStringList(2, QString::fromUtf8("Ažuriranje zapisa|Naziv: ") + administrator + " UserID: 1"));

    dijalozi.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    dijalozi.answer(QMessageBox::Ok, "Ne možete obrisati [dbo] korisnika!");
    k.btnObrisiClick();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0) << dijalozi.lastText().toStdString();
    EXPECT_FALSE(k.lstKorisnici->findItems(administrator, Qt::MatchExactly).isEmpty());
    EXPECT_EQ(testsupport::connOwner().ExecuteScalar("SELECT count(*) FROM Prava WHERE UserID = 1").toInt(),
              1);
    framework::shellHooks().UpisiAktivnost = [](const QString&, const QString&, const QString&,
                                                const QString&, const QString&) {};
}

// The administrator deletes a user on the screen: its login is gone (it can no longer log in)
// and the same name is made again with a new password. A password typed over the placeholder
// of an existing user is set; the placeholder itself changes nothing. Every change is in the
// activity log.
TEST(AdministracijaForme, DeletedUserLosesItsLoginAndTheNameIsMadeAgain) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString ime = "welmo_test_ponovo_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP ROLE IF EXISTS " + ime);
    QStringList zapisi;
    framework::shellHooks().UpisiAktivnost = [&zapisi](const QString&, const QString& modul,
                                                       const QString& forma, const QString& akcija,
                                                       const QString& podatak) {
        zapisi << modul + "|" + forma + "|" + akcija + "|" + podatak.section(' ', 0, 1);
    };
    const auto prijava = [&ime](const QString& lozinka) {
        ado::ConnectionParams p = testsupport::ownerParams();
        p.User = ime;
        p.Password = lozinka;
        try {
            ado::TADOConnection c;
            c.Open(p);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    testsupport::ScriptedDialogs dijalozi;
    TfrmKorisnici k(nullptr, testsupport::connOwner());
    const auto napravi = [&](const QString& lozinka) {
        k.btnNoviClick();
        k.edtIme->setText(ime);
        k.edtLozinka->setText(lozinka);
        k.btnSpremiClick();
        ASSERT_FALSE(k.lstKorisnici->findItems(ime, Qt::MatchExactly).isEmpty())
            << dijalozi.lastText().toStdString();
        k.lstKorisnici->setCurrentItem(k.lstKorisnici->findItems(ime, Qt::MatchExactly).first());
    };
    napravi("Prva.1");
    EXPECT_TRUE(prijava("Prva.1"));

    // The placeholder saved as it stands: the password stays.
    EXPECT_EQ(k.edtLozinka->text().size(), 6);
    k.btnSpremiClick();
    EXPECT_TRUE(prijava("Prva.1"));
    // A new one typed: set.
    k.edtLozinka->setText("Druga.2");
    k.btnSpremiClick();
    EXPECT_FALSE(prijava("Prva.1"));
    EXPECT_TRUE(prijava("Druga.2"));

    // The user has logged off: a closed session leaves the server's list of sessions a moment later
    // (a loaded machine may take seconds; the bound only guards against a hang), and a user still
    // listed there is refused deletion.
    for (int i = 0;
         i < 1200 &&
         su.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + ime + "'").toInt() > 0;
         ++i)
        QThread::msleep(50);
    // Not confirmed: the user, his rights and his login stay.
    dijalozi.answer(QMessageBox::No, "Želite obrisati zapis?");
    k.btnObrisiClick();
    EXPECT_FALSE(k.lstKorisnici->findItems(ime, Qt::MatchExactly).isEmpty());
    EXPECT_EQ(su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + ime + "'").toInt(), 1);
    EXPECT_TRUE(prijava("Druga.2"));
    for (int i = 0;
         i < 1200 &&
         su.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + ime + "'").toInt() > 0;
         ++i)
        QThread::msleep(50);
    dijalozi.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    k.btnObrisiClick();
    EXPECT_TRUE(k.lstKorisnici->findItems(ime, Qt::MatchExactly).isEmpty())
        << dijalozi.lastText().toStdString();
    EXPECT_EQ(su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + ime + "'").toInt(), 0);
    EXPECT_FALSE(prijava("Druga.2"));

    napravi("Treca.3");
    EXPECT_TRUE(prijava("Treca.3"));
    EXPECT_EQ(zapisi, QStringList({"Program|Korisnici|Dodan zapis|Naziv: " + ime,
                                   "Program|Korisnici|Ažuriranje zapisa|Naziv: " + ime,
                                   "Program|Korisnici|Ažuriranje zapisa|Naziv: " + ime,
                                   "Program|Korisnici|Brisanje zapisa|Naziv: " + ime,
                                   "Program|Korisnici|Dodan zapis|Naziv: " + ime}));
    framework::shellHooks().UpisiAktivnost = [](const QString&, const QString&, const QString&,
                                                const QString&, const QString&) {};
    k.lstKorisnici->setCurrentItem(k.lstKorisnici->findItems(ime, Qt::MatchExactly).first());
    for (int i = 0;
         i < 1200 &&
         su.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + ime + "'").toInt() > 0;
         ++i)
        QThread::msleep(50);
    dijalozi.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    k.btnObrisiClick();
    EXPECT_EQ(su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + ime + "'").toInt(), 0);
}

// A login that is still a user of another database of the server (granted there by name) keeps
// its login when it is deleted here.
TEST(AdministracijaForme, DeletedUserOfAnotherDatabaseKeepsItsLogin) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString ime = "welmo_test_dvije_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP ROLE IF EXISTS " + ime);
    AdministracijaKorisnika a(testsupport::connOwner());
    a.DodajKorisnika(ime, "Lozinka.1");
    const QString druga = "welmo_test_druga_" + QString::number(QCoreApplication::applicationPid());
    su.Execute("DROP DATABASE IF EXISTS " + druga);
    su.Execute("CREATE DATABASE " + druga);
    su.Execute("GRANT CONNECT ON DATABASE " + druga + " TO " + ime);
    a.ObrisiKorisnika(ime);
    EXPECT_EQ(su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + ime + "'").toInt(), 1);
    // The login kept for the other database no longer opens this one, nor after the next set-up
    // of this database (an upgrade), which lets in the users made before their group.
    EXPECT_FALSE(ulazi(testsupport::suiteDatabaseName(), ime, "Lozinka.1"));
    {
        ado::TADOConnection uOvu;
        uOvu.Open(testsupport::superuserParams(testsupport::suiteDatabaseName()));
        schema::secureUserAdministration(uOvu);
    }
    EXPECT_FALSE(ulazi(testsupport::suiteDatabaseName(), ime, "Lozinka.1"));
    EXPECT_TRUE(ulazi(druga, ime, "Lozinka.1"));
    // Added here again, the login opens this database again, with its password as it is.
    EXPECT_GT(a.DodajKorisnika(ime, "Druga.9"), 1);
    EXPECT_TRUE(ulazi(testsupport::suiteDatabaseName(), ime, "Lozinka.1"));
    su.Execute("DROP DATABASE " + druga);
    su.Execute("DROP ROLE IF EXISTS " + ime);
}

// Two companies' databases on one server: the administrator (owner) of this one can neither set
// the password of the other company's user nor drop its login, by the program or by calling the
// set-up's functions himself; the user still logs in to its own database.
TEST(AdministracijaForme, TheOwnerReachesNoUserOfAnotherCompanysDatabase) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString druga = "welmo_test_tvrtka_" + pid, ime = "welmo_test_tudji_" + pid;
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    drugaTvrtka(su, druga, ime, "Tudja.1");
    const auto prijava = [&](const QString& lozinka) { return ulazi(druga, ime, lozinka); };
    ASSERT_TRUE(prijava("Tudja.1"));
    // That login's session is over before the program looks for it among the server's sessions.
    ASSERT_TRUE(odjavljen(su, ime));

    ado::TADOConnection& vlasnik = testsupport::connOwner();
    AdministracijaKorisnika a(vlasnik);
    EXPECT_THROW(a.PromijeniLozinku(ime, "Preuzeta.2"), std::runtime_error);
    EXPECT_THROW(
        vlasnik.Execute("SELECT welmo_uprava.promijenilozinkukorisnika('" + ime + "', 'Preuzeta.2')"),
        std::exception);
    EXPECT_THROW(vlasnik.Execute("SELECT welmo_uprava.obrisikorisnika('" + ime + "')"), std::exception);
    // It is none of this database's users, so deleting it here finds nobody to delete.
    EXPECT_EQ(vlasnik.ExecuteScalar("SELECT count(*) FROM sysusers WHERE login = '" + ime + "'").toInt(), 0);
    EXPECT_NO_THROW(a.ObrisiKorisnika(ime));
    EXPECT_THROW(vlasnik.Execute("SELECT welmo_uprava.odvojikorisnika('" + ime + "')"), std::exception);
    EXPECT_EQ(su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + ime + "'").toInt(), 1);
    EXPECT_TRUE(prijava("Tudja.1"));
    EXPECT_FALSE(prijava("Preuzeta.2"));
    su.Execute("DROP DATABASE " + druga + " WITH (FORCE)");
    su.Execute("DROP ROLE IF EXISTS " + ime);
}

// Two companies' databases on one server: each login connects to its own company's database
// only, a user made by the users screen as much as one the set-up's function made elsewhere, and
// the program's user of this company does not open the other one either.
TEST(AdministracijaForme, ALoginConnectsOnlyToItsOwnCompanysDatabase) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString druga = "welmo_test_tvrtkab_" + pid, tudji = "welmo_test_tudjib_" + pid,
                  nas = "welmo_test_nas_" + pid, ovdje = testsupport::suiteDatabaseName();
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("DROP ROLE IF EXISTS " + nas);
    drugaTvrtka(su, druga, tudji, "Tudja.1");
    AdministracijaKorisnika(testsupport::connOwner()).DodajKorisnika(nas, "Nas.1");

    struct Slucaj {
        QString login, lozinka, baza;
        bool otvara;
    };
    const Slucaj slucajevi[] = {
        {tudji, "Tudja.1", druga, true},
        {tudji, "Tudja.1", ovdje, false},
        {nas, "Nas.1", ovdje, true},
        {nas, "Nas.1", druga, false},
        {testsupport::kProgramUserName, testsupport::kProgramUserPassword, druga, false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE((s.login + " -> " + s.baza).toStdString());
        if (s.otvara) {
            EXPECT_TRUE(ulazi(s.baza, s.login, s.lozinka));
            continue;
        }
        ado::ConnectionParams p = testsupport::superuserParams(s.baza);
        p.User = s.login;
        p.Password = s.lozinka;
        ado::TADOConnection c;
        try {
            c.Open(p);
            ADD_FAILURE() << "the login opened another company's database";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.category(), ado::ErrorCategory::LoginFailed);
            // Croatian for the user, the server's words kept for the log.
            EXPECT_TRUE(e.message().contains("nema pravo prijave")) << qPrintable(e.message());
            EXPECT_FALSE(e.message().contains("permission denied")) << qPrintable(e.message());
            EXPECT_TRUE(e.serverText().contains("permission denied for database"))
                << qPrintable(e.serverText());
        }
    }
    su.Execute("DROP DATABASE " + druga + " WITH (FORCE)");
    su.Execute("DROP ROLE IF EXISTS " + tudji);
    su.Execute("DROP ROLE IF EXISTS " + nas);
}

// A user made before logins carried the mark of their database: the set-up run after the
// upgrade marks it by its rights row here, and its password can be changed and it can be
// deleted again; a login without a rights row here stays unmarked.
TEST(AdministracijaForme, TheSetUpMarksTheUsersMadeBefore) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString ime = "welmo_test_stari_" + pid, bez = "welmo_test_bez_prava_" + pid;
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams(testsupport::suiteDatabaseName()));
    su.Execute("DROP ROLE IF EXISTS " + ime);
    su.Execute("DROP ROLE IF EXISTS " + bez);
    AdministracijaKorisnika a(testsupport::connOwner());
    a.DodajKorisnika(ime, "Stara.1");
    su.Execute("CREATE ROLE " + bez + " LOGIN PASSWORD 'Bez.1' IN ROLE welmo_program");
    // As an older version left them.
    su.Execute("COMMENT ON ROLE " + ime + " IS NULL");
    EXPECT_THROW(a.PromijeniLozinku(ime, "Nova.2"), std::runtime_error);

    schema::secureUserAdministration(su);
    const auto oznaka = [&su](const QString& r) {
        return su.ExecuteScalar("SELECT shobj_description(oid, 'pg_authid') FROM pg_roles WHERE rolname = '" +
                                r + "'");
    };
    EXPECT_EQ(oznaka(ime).toString(), "welmo:" + testsupport::suiteDatabaseName());
    EXPECT_TRUE(oznaka(bez).isNull());
    EXPECT_NO_THROW(a.PromijeniLozinku(ime, "Nova.2"));
    EXPECT_NO_THROW(a.ObrisiKorisnika(ime));
    EXPECT_EQ(su.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + ime + "'").toInt(), 0);
    su.Execute("DROP ROLE IF EXISTS " + ime);
    su.Execute("DROP ROLE IF EXISTS " + bez);
}

// "Postavke automatskog knjiženja" as a program user: the e-invoice and ERP rows are made on the
// first opening; "&Odustani" writes nothing; "&Potvrdi" writes the picked rows' IDs, a side clicked to
// "Potražna", every side left empty as the shown "Dugovna", and the ERP folder only as "..." picked it.
TEST(AdministracijaForme, AutomaticPostingSettingsSaveThePickedRowsAndTheShownSides) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    auto& vlasnik = testsupport::connOwner();
    vlasnik.Execute("INSERT INTO PostavkeOpce (ID) SELECT gen_random_uuid() WHERE NOT EXISTS (SELECT 1 FROM "
                    "PostavkeOpce)");
    for (const char* s : {"Dugovna", "Potražna"})
        vlasnik.Execute(
            QString::fromUtf8("INSERT INTO Strane (Naziv) SELECT '%1' WHERE NOT EXISTS (SELECT 1 FROM "
                              "Strane WHERE Naziv = '%1')")
                .arg(QString::fromUtf8(s)));
    vlasnik.Execute("DELETE FROM PostavkeOpceERacuni; DELETE FROM PostavkeOpceERP");
    vlasnik.Execute("UPDATE PostavkeOpce SET NeprofitnoPKUkupnoStranaID = NULL, NeprofitnoPKPrihodStranaID = "
                    "NULL, ObrtniciPravilaKPjaKontoUkupnoStranaID = NULL, R2IznosKontoID = NULL");
    // The settings' job: the general right that writes them; the account is the bookkeeper's and
    // the web shop's article the sales'.
    const auto veza = korisnikPostavki();
    auto& korisnik = *veza;
    const QString konto =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO KontniPlan (Konto, Naziv) VALUES ('1209', 'Kupci eRačuni') RETURNING ID")
            .toString();
    const QString roba =
        testsupport::connMain()
            .ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Web artikl', 'WEB-1') "
                           "RETURNING ID")
            .toString();
    const auto strana = [&](const char* naziv) {
        return korisnik
            .ExecuteScalar(QString::fromUtf8("SELECT ID::text FROM Strane WHERE Naziv = '%1'")
                               .arg(QString::fromUtf8(naziv)))
            .toString();
    };
    const auto stupac = [&](const char* tablica, const char* s) {
        return korisnik.ExecuteScalar(QString("SELECT %1::text FROM %2 LIMIT 1").arg(s, tablica)).toString();
    };
    int osvjezeno = 0;
    framework::shellHooks().OpcePostavkeSpremljene = [&osvjezeno] { ++osvjezeno; };
    QStringList zapisi;
    framework::shellHooks().UpisiAktivnost =
        [&zapisi](const QString&, const QString& modul, const QString& forma, const QString& akcija,
                  const QString&) { zapisi << modul + "|" + forma + "|" + akcija; };
    testsupport::ScriptedDialogs dijalozi;
    const auto izaberi = [](QWidget& f, const char* ime, const QString& id) {
        auto* c = f.findChild<QComboBox*>(ime);
        ASSERT_NE(c, nullptr) << ime;
        c->setCurrentIndex(c->findData(QUuid(id).toString(QUuid::WithoutBraces)));
        ASSERT_GT(c->currentIndex(), 0) << ime;
    };
    const auto stranaGumb = [](QWidget& f, const char* ime, const char* naziv) {
        QWidget* w = f.findChild<QWidget*>(ime);
        for (QRadioButton* b : w ? w->findChildren<QRadioButton*>() : QList<QRadioButton*>{})
            if (b->text() == QString::fromUtf8(naziv))
                return b;
        return static_cast<QRadioButton*>(nullptr);
    };
    {
        TfrmPostavkeAutomatskogKnjizenja f(nullptr, korisnik);
        EXPECT_EQ(korisnik.ExecuteScalar("SELECT count(*) FROM PostavkeOpceERacuni").toInt(), 1);
        EXPECT_EQ(korisnik.ExecuteScalar("SELECT count(*) FROM PostavkeOpceERP").toInt(), 1);
        EXPECT_EQ(f.stranice->tabText(f.stranice->currentIndex()), QString::fromUtf8("e-Računi"));
        // An empty side shows "Dugovna".
        ASSERT_TRUE(stranaGumb(f, "NeprofitnoPKPrihodStranaID", "Dugovna"));
        EXPECT_TRUE(stranaGumb(f, "NeprofitnoPKPrihodStranaID", "Dugovna")->isChecked());
        izaberi(f, "WebNarudzbaRobaID", roba);
        stranaGumb(f, "NeprofitnoPKPrihodStranaID", "Potražna")->click();
        f.btnOdustani->click();
    }
    EXPECT_EQ(stupac("PostavkeOpceERacuni", "WebNarudzbaRobaID"), "");
    EXPECT_EQ(stupac("PostavkeOpce", "NeprofitnoPKPrihodStranaID"), "");
    EXPECT_EQ(osvjezeno, 0);
    {
        TfrmPostavkeAutomatskogKnjizenja f(nullptr, korisnik);
        izaberi(f, "DefKontoERacunaID_URA", konto);
        izaberi(f, "R2IznosKontoID", konto);
        izaberi(f, "WebNarudzbaRobaID", roba);
        stranaGumb(f, "NeprofitnoPKPrihodStranaID", "Potražna")->click();
        // The folder box takes nothing typed; "..." picks the folder.
        EXPECT_TRUE(f.edtPutanja->isReadOnly());
        QString pocetak;
        f.IzborMape = [&pocetak](const QString& p) {
            pocetak = p;
            return QStringLiteral("/srv/uvoz/esculap");
        };
        f.btnPutanja->click();
        EXPECT_FALSE(pocetak.isEmpty());
        // The caption "Roba web shop:" explains itself.
        QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.findChild<QLabel*>("lblRobaWebShop"), &klik);
        EXPECT_TRUE(dijalozi.lastText().startsWith("Ako u bazi Welmoa ne postoji roba navedena u narudžbi"))
            << dijalozi.lastText().toStdString();
        f.btnPotvrdi->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(QUuid(stupac("PostavkeOpceERacuni", "DefKontoERacunaID_URA")), QUuid(konto));
    EXPECT_EQ(QUuid(stupac("PostavkeOpce", "R2IznosKontoID")), QUuid(konto));
    EXPECT_EQ(QUuid(stupac("PostavkeOpceERacuni", "WebNarudzbaRobaID")), QUuid(roba));
    EXPECT_EQ(QUuid(stupac("PostavkeOpce", "NeprofitnoPKPrihodStranaID")), QUuid(strana("Potražna")));
    EXPECT_EQ(QUuid(stupac("PostavkeOpce", "NeprofitnoPKUkupnoStranaID")), QUuid(strana("Dugovna")));
    EXPECT_EQ(QUuid(stupac("PostavkeOpce", "ObrtniciPravilaKPjaKontoUkupnoStranaID")),
              QUuid(strana("Dugovna")));
    EXPECT_EQ(stupac("PostavkeOpceERP", "DefPutanjaZaUvoz"), "/srv/uvoz/esculap");
    EXPECT_EQ(osvjezeno, 1);
    EXPECT_EQ(zapisi, QStringList({QString::fromUtf8("Program|Postavke automatskog knjiženja|Pristup"),
                                   QString::fromUtf8("Program|Postavke automatskog knjiženja|Pristup"),
                                   QString::fromUtf8("Program|Opće postavke|Ažuriranje obavljeno")}));
    framework::shellHooks().UpisiAktivnost = [](const QString&, const QString&, const QString&,
                                                const QString&, const QString&) {};
    vlasnik.Execute("UPDATE PostavkeOpce SET R2IznosKontoID = NULL, NeprofitnoPKPrihodStranaID = NULL");
    vlasnik.Execute("DELETE FROM PostavkeOpceERacuni");
    vlasnik.Execute("DELETE FROM KontniPlan WHERE Konto = '1209'");
}

// "Postavke servera", which only the database owner opens: one name per SQL server, and a saved name
// is not changed; a row left without a name can be named. The general settings' "Info" lists the
// providers' SMTP servers.
TEST(AdministracijaForme, TheServerKeepsOneNameOnceSavedAndTheSmtpListShowsTheProviders) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    auto& vlasnik = testsupport::connOwner();
    vlasnik.Execute("DELETE FROM PostavkeServer");
    ado::TADOConnection* prije = framework::shellHooks().connMain;
    framework::shellHooks().connMain = &vlasnik;
    testsupport::ScriptedDialogs dijalozi;
    {
        std::unique_ptr<TfrmPostavkeServer> forma(framework::CreateForm<TfrmPostavkeServer>(nullptr));
        ASSERT_TRUE(forma);
        TfrmPostavkeServer& f = *forma;
        f.FormShow();
        framework::Guard([&] { f.qMain->Insert(); });
        ASSERT_EQ(f.qMain->State(), ado::dsInsert) << dijalozi.lastText().toStdString();
        EXPECT_TRUE(f.edtNaziv->isEnabled());
        f.qMain->FieldByName("Naziv").SetAsString("T01");
        // The base form's question before a save the user did not ask for.
        dijalozi.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        framework::Guard([&] { f.qMain->Post(); });
        EXPECT_EQ(vlasnik.ExecuteScalar("SELECT string_agg(Naziv, ',') FROM PostavkeServer").toString(),
                  "T01");
        dijalozi.clear();
        framework::Guard([&] { f.qMain->Insert(); });
        EXPECT_EQ(dijalozi.lastText(), "Na razini jednog SQL servera može se definirati samo jedan naziv!");
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse);
        EXPECT_EQ(vlasnik.ExecuteScalar("SELECT count(*) FROM PostavkeServer").toInt(), 1);
        framework::Guard([&] { f.qMain->Edit(); });
        EXPECT_FALSE(f.edtNaziv->isEnabled());
        dijalozi.answer(QMessageBox::No, "Želite spremiti promjene?");
        framework::Guard([&] { f.qMain->Cancel(); });
        vlasnik.Execute("UPDATE PostavkeServer SET Naziv = NULL");
        f.qMain->Requery();
        framework::Guard([&] { f.qMain->Edit(); });
        EXPECT_TRUE(f.edtNaziv->isEnabled());
        dijalozi.answer(QMessageBox::No, "Želite spremiti promjene?");
        framework::Guard([&] { f.qMain->Cancel(); });
    }
    framework::shellHooks().connMain = prije;
    vlasnik.Execute("DELETE FROM PostavkeServer");

    TfrmPostavkeOpce opce(nullptr, testsupport::connMain());
    QStringList redovi;
    dijalozi.onDialog([&redovi](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Info - e-mail - SMTP serveri i portovi");
        auto& info = dynamic_cast<TfrmInfoEmailSMTP&>(d);
        for (int r = 0; r < info.grdProvideri->rowCount(); ++r)
            if (!info.grdProvideri->item(r, 0)->text().isEmpty())
                redovi << info.grdProvideri->item(r, 0)->text() + " " + info.grdProvideri->item(r, 2)->text();
        return QDialog::Accepted;
    });
    opce.findChild<QPushButton*>("btnInfoSMTP")->click();
    EXPECT_EQ(redovi,
              QStringList({"Amis 25", "B-Net 25", "CarNet 25", "GlobalNet 25", "H1 Telekom 25", "Iskon 25",
                           "MetroNet 25", "Optima 25", "Tele 2 25", "Terracom 25", "A1 (VIP) 25",
                           "HT T-com 25", "Yahoo 465 za SSL/TLS", "Google 465 za SSL/TLS *"}));
}

// A side is shown "Dugovna" only for the row of that name: a stored side of another row of Strane
// shows "Potražna" (the craftsmen's and a non-profit line alike) and "&Potvrdi" saves it as such.
TEST(AdministracijaForme, AutomaticPostingSettingsShowASideOfAnotherRowAsCredit) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    auto& vlasnik = testsupport::connOwner();
    vlasnik.Execute("INSERT INTO PostavkeOpce (ID) SELECT gen_random_uuid() WHERE NOT EXISTS (SELECT 1 FROM "
                    "PostavkeOpce)");
    for (const char* s : {"Dugovna", "Potražna", "Ostalo"})
        vlasnik.Execute(
            QString::fromUtf8("INSERT INTO Strane (Naziv) SELECT '%1' WHERE NOT EXISTS (SELECT 1 FROM "
                              "Strane WHERE Naziv = '%1')")
                .arg(QString::fromUtf8(s)));
    const auto strana = [&](const char* naziv) {
        return vlasnik
            .ExecuteScalar(QString::fromUtf8("SELECT ID::text FROM Strane WHERE Naziv = '%1'")
                               .arg(QString::fromUtf8(naziv)))
            .toString();
    };
    vlasnik.Execute("UPDATE PostavkeOpce SET NeprofitnoPKPDV5StranaID = " + rtl::QuotedStr(strana("Ostalo")) +
                    ", ObrtniciPravilaKPjaKontoUkupnoStranaID = " + rtl::QuotedStr(strana("Ostalo")) +
                    ", NeprofitnoPKPDV13StranaID = NULL");
    const auto veza = korisnikPostavki();
    auto& korisnik = *veza;
    framework::shellHooks().OpcePostavkeSpremljene = [] {};
    framework::shellHooks().UpisiAktivnost = [](const QString&, const QString&, const QString&,
                                                const QString&, const QString&) {};
    testsupport::ScriptedDialogs dijalozi;
    {
        TfrmPostavkeAutomatskogKnjizenja f(nullptr, korisnik);
        const struct {
            const char* gumb;
            bool oznacen;
        } slucajevi[] = {
            {"NeprofitnoPKPDV5StranaID_Potražna", true},
            {"ObrtniciPravilaKPjaKontoUkupnoStranaID_Potražna", true},
            {"NeprofitnoPKPDV13StranaID_Dugovna", true},
        };
        for (const auto& c : slucajevi) {
            auto* b = f.findChild<QRadioButton*>(QString::fromUtf8(c.gumb));
            ASSERT_NE(b, nullptr) << c.gumb;
            EXPECT_EQ(b->isChecked(), c.oznacen) << c.gumb;
        }
        f.btnPotvrdi->click();
    }
    const auto stupac = [&](const char* s) {
        return QUuid(
            korisnik.ExecuteScalar(QString("SELECT %1::text FROM PostavkeOpce LIMIT 1").arg(s)).toString());
    };
    EXPECT_EQ(stupac("NeprofitnoPKPDV5StranaID"), QUuid(strana("Potražna")));
    EXPECT_EQ(stupac("ObrtniciPravilaKPjaKontoUkupnoStranaID"), QUuid(strana("Potražna")));
    EXPECT_EQ(stupac("NeprofitnoPKPDV13StranaID"), QUuid(strana("Dugovna")));
    vlasnik.Execute("UPDATE PostavkeOpce SET NeprofitnoPKPDV5StranaID = NULL, NeprofitnoPKPDV13StranaID = "
                    "NULL, ObrtniciPravilaKPjaKontoUkupnoStranaID = NULL");
    vlasnik.Execute("DELETE FROM Strane WHERE Naziv = 'Ostalo'");
}

// Each ledger's posting rule offers the accounts of that ledger's own chart: the craftsmen's rule
// those of the craftsmen's chart, the non-profit rule the non-profit chart's, the R2 invoice the
// general ledger's. The account picked is saved; a stored account is shown and kept by a save that
// changes nothing.
TEST(AdministracijaForme, AutomaticPostingSettingsOfferEachRuleTheAccountsOfItsOwnLedger) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    auto& vlasnik = testsupport::connOwner();
    vlasnik.Execute("INSERT INTO PostavkeOpce (ID) SELECT gen_random_uuid() WHERE NOT EXISTS (SELECT 1 FROM "
                    "PostavkeOpce)");
    vlasnik.Execute(
        "UPDATE PostavkeOpce SET ObrtniciPravilaKPKontoUkupnoID = NULL, NeprofitnoPKUkupnoKontoID = "
        "NULL, R2IznosKontoID = NULL");
    const auto veza = korisnikPostavki();
    auto& korisnik = *veza;
    struct Slucaj {
        const char* polje;
        const char* kontniPlan;
        const char* konto;
        QString id;
    };
    Slucaj slucajevi[] = {
        {"ObrtniciPravilaKPKontoUkupnoID", "ObrtniciKontniPlan", "1291", {}},
        {"NeprofitnoPKUkupnoKontoID", "NeprofitnoKontniPlan", "1292", {}},
        {"R2IznosKontoID", "KontniPlan", "1293", {}},
    };
    // The charts' accounts are the bookkeepers'.
    for (Slucaj& c : slucajevi)
        c.id =
            vlasnik
                .ExecuteScalar(QString("INSERT INTO %1 (Konto, Naziv) VALUES ('%2', 'Kupci %1') RETURNING ID")
                                   .arg(c.kontniPlan, c.konto))
                .toString();
    framework::shellHooks().OpcePostavkeSpremljene = [] {};
    framework::shellHooks().UpisiAktivnost = [](const QString&, const QString&, const QString&,
                                                const QString&, const QString&) {};
    testsupport::ScriptedDialogs dijalozi;
    const auto podatak = [](const QString& id) { return QUuid(id).toString(QUuid::WithoutBraces); };
    {
        TfrmPostavkeAutomatskogKnjizenja f(nullptr, korisnik);
        for (const Slucaj& c : slucajevi) {
            SCOPED_TRACE(c.polje);
            auto* box = f.findChild<QComboBox*>(c.polje);
            ASSERT_NE(box, nullptr);
            for (const Slucaj& drugi : slucajevi)
                EXPECT_EQ(box->findData(podatak(drugi.id)) > 0, &drugi == &c) << drugi.kontniPlan;
            box->setCurrentIndex(box->findData(podatak(c.id)));
        }
        f.btnPotvrdi->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    const auto spremljeno = [&](const char* polje) {
        return korisnik.ExecuteScalar(QString("SELECT %1::text FROM PostavkeOpce LIMIT 1").arg(polje))
            .toString();
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(QUuid(spremljeno(c.polje)), QUuid(c.id)) << c.polje;
    // Stored accounts (as another workstation saved them) are shown, and a save keeps them.
    for (const Slucaj& c : slucajevi)
        vlasnik.Execute(QString("UPDATE PostavkeOpce SET %1 = %2").arg(c.polje, rtl::QuotedStr(c.id)));
    {
        TfrmPostavkeAutomatskogKnjizenja f(nullptr, korisnik);
        for (const Slucaj& c : slucajevi) {
            auto* box = f.findChild<QComboBox*>(c.polje);
            ASSERT_NE(box, nullptr) << c.polje;
            EXPECT_EQ(box->currentText().toStdString(),
                      QString("%1 Kupci %2").arg(c.konto, c.kontniPlan).toStdString())
                << c.polje;
        }
        f.btnPotvrdi->click();
    }
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(QUuid(spremljeno(c.polje)), QUuid(c.id)) << c.polje << " after a save without changes";
    vlasnik.Execute(
        "UPDATE PostavkeOpce SET ObrtniciPravilaKPKontoUkupnoID = NULL, NeprofitnoPKUkupnoKontoID = "
        "NULL, R2IznosKontoID = NULL");
    for (const Slucaj& c : slucajevi)
        vlasnik.Execute(QString("DELETE FROM %1 WHERE ID = %2").arg(c.kontniPlan, rtl::QuotedStr(c.id)));
}

// A user saved with an empty name and password (typed on another page of "Korisnici") is
// refused with a readable reason: the password's mask stands only where a password was given.
TEST(AdministracijaForme, AnEmptyNameAndPasswordAreRefusedWithAReadableReason) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    AdministracijaKorisnika a(testsupport::connOwner());
    try {
        a.DodajKorisnika(QString(), QString());
        ADD_FAILURE() << "an empty name was taken";
    } catch (const std::exception& e) {
        const QString poruka = QString::fromUtf8(e.what());
        EXPECT_TRUE(poruka.startsWith(QString::fromUtf8("Neuspjelo formiranje logina na serveru:")))
            << poruka.toStdString();
        EXPECT_EQ(poruka.count(QStringLiteral("******")), 1) << poruka.toStdString();
        EXPECT_FALSE(poruka.contains(QStringLiteral("*N"))) << poruka.toStdString();
    }
}
