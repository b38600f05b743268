// A backup run as the user meets it: the run on request and after a till closing in the
// backup thread (main window disabled, every question and message shown by the main thread,
// the final message at the end), the run on exit with its own progress window and no word,
// and the failure report "002" to the maker's web service.
#include "admin/BackupBaze.h"
#include "admin/DijaloziBackupa.h"
#include "admin/TObaviBackupDBThread.h"
#include "shell/UslugeMreze.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace admin;

namespace {

// Records on which thread every message box was asked for and whether the run's progress
// window stood over it, then lets the script answer.
class NitiPoruka : public framework::DialogSeam {
public:
    explicit NitiPoruka(testsupport::ScriptedDialogs& s) : s_(s), prethodni_(&framework::dialogSeam()) {
        framework::setDialogSeam(this);
    }
    ~NitiPoruka() override { framework::setDialogSeam(prethodni_); }
    int message(const framework::MessageRequest& r) override {
        niti << QThread::currentThread();
        bool vidljiv = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            vidljiv = vidljiv || (w->windowTitle() == "SIGURNOSNA KOPIJA" && w->isVisible());
        napredakIznad << vidljiv;
        return s_.message(r);
    }
    int showModal(QDialog& d) override { return s_.showModal(d); }
    QList<QThread*> niti;
    QList<bool> napredakIznad;

private:
    testsupport::ScriptedDialogs& s_;
    framework::DialogSeam* prethodni_;
};

// The reports sent to the web service while the object lives.
struct Prijave {
    Prijave() {
        shell::uslugeMreze().PozoviWebApi = [this](const QString& operacija, const QString& metoda,
                                                   const QMap<QString, QString>& p) {
            poslane << QStringList{operacija, metoda, p.value("L_CodeGreske"), p.value("L_OpisGreske")};
            niti << QThread::currentThread();
            return std::optional<QJsonObject>(QJsonObject());
        };
    }
    ~Prijave() { shell::uslugeMreze().PozoviWebApi.reset(); }
    QList<QStringList> poslane;
    QList<QThread*> niti;
};

// Waits (running the event loop) until the thread's end on the main thread has freed it.
void pricekajKraj(TObaviBackupDBThread* t) {
    QEventLoop petlja;
    QObject::connect(t, &QObject::destroyed, &petlja, &QEventLoop::quit);
    QTimer::singleShot(120000, &petlja, &QEventLoop::quit);
    petlja.exec();
}

class BackupTijek : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        baza = db().Params().Database;
        testsupport::vlasnikVeze(db()).Execute("DELETE FROM PostavkeBackup");
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE PostavkeOpce SET PutanjaZaBackupPoZakljuckuBlagajne = NULL, "
            "PutanjaZaBackupPoZakljuckuBlagajne2 = NULL, PutanjaZaZadnjiBackupPoZakljuckuBlagajne = "
            "NULL, BackupTimeout = NULL");
    }
    void mapa(const QString& put, int broj, bool automatski) {
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO PostavkeBackup (Mapa, Broj, Automatski) VALUES ('" + put + "', " +
            QString::number(broj) + ", " + (automatski ? "1" : "0") + ")");
    }
    static QStringList kopije(const QString& put) { return QDir(put).entryList(QDir::Files, QDir::Name); }
    // A copy holds the database's secrets: nobody but its owner reads it (0600).
    static void samoVlasnikCita(const QString& datoteka) {
        const QFileDevice::Permissions ostali = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
        const QFileDevice::Permissions p = QFile::permissions(datoteka);
        EXPECT_TRUE(p.testFlag(QFileDevice::ReadOwner) && p.testFlag(QFileDevice::WriteOwner))
            << datoteka.toStdString();
        EXPECT_EQ(int(p & ostali), 0) << datoteka.toStdString();
    }

    QString baza;
    QWidget glavni;
};

} // namespace

TEST(BackupPoruke, DamagedDatabaseIsNamedInTheMessage) {
    const QString integritet =
        "Moguće da je narušen integritet baze!\r\nKontaktirajte Dravik podršku kako bi "
        "obavili provjeru baze.\r\n\r\n";
    const struct {
        const char* alat;
        bool ostecenje;
    } slucajevi[] = {
        {"pg_dump: error: Dumping the contents of table \"stavke\" failed: PQgetResult() failed.\n"
         "ERROR:  invalid page in block 12 of relation base/16384/16402",
         true},
        {"WARNING:  page verification failed, calculated checksum 2710 but expected 1733", true},
        {"ERROR: could not read block 7 in file \"base/16384/2619\": read only 0 of 8192 bytes", true},
        {"ERROR: missing chunk number 0 for toast value 16421 in pg_toast_2619", true},
        {"pg_dump: error: connection to server failed: FATAL:  database \"nema\" does not exist", false},
        {"", false},
    };
    for (const auto& s : slucajevi) {
        const QString alat = QString::fromUtf8(s.alat);
        EXPECT_EQ(OpisGreskeBackupa(alat), s.ostecenje ? integritet + alat : alat) << s.alat;
    }
}

TEST_F(BackupTijek, FailedDumpAndFailedCopyPostTheReport) {
    QTemporaryDir a;
    mapa(a.path(), 3, false);
    testsupport::ScriptedDialogs dijalozi;
    Prijave prijave;
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izradu sigurnosne kopije?");
    const RezultatBackupa bez =
        NapraviBackupBaze(db(), testsupport::superuserParams(), baza + "_nema", false);
    EXPECT_FALSE(bez.uspjelo);
    EXPECT_TRUE(dijalozi.lastText().startsWith("Izrada sigurnosne kopije nije uspjela.\r\n\r\n"))
        << dijalozi.lastText().toStdString();
    ASSERT_EQ(prijave.poslane.size(), 1);
    EXPECT_EQ(prijave.poslane[0].mid(0, 3), QStringList({"errorbackupwelmoa", "POST", "002"}));
    EXPECT_TRUE(prijave.poslane[0][3].startsWith("Greška kod izrade sigurnosne kopije WELMO-a.Izrada "
                                                 "sigurnosne kopije baze " +
                                                 baza + "_nema nije uspjelo."))
        << prijave.poslane[0][3].toStdString();
    EXPECT_TRUE(kopije(a.path()).isEmpty());

    // The copy cannot be written (a folder stands where the file would go): asked again once,
    // which reports, then given up, which reports the run's failure.
    const QDateTime t(QDate(2026, 12, 16), QTime(0, 5, 42));
    ASSERT_TRUE(QDir(a.path()).mkdir(baza + "_2026-12-16_00-05-42.bak.zip"));
    prijave.poslane.clear();
    dijalozi.clear();
    dijalozi.allowUnscriptedNotices(true);
    const QString neuspjelo = "Kopiranje u mapu " + a.path() + " nije uspjelo.";
    // (The zip is made in a private folder first, so what fails is its copy into the folder.)
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izradu sigurnosne kopije?");
    dijalozi.answer(QMessageBox::Yes, neuspjelo + "\r\n\r\nŽelite pokušati ponovo?");
    dijalozi.answer(QMessageBox::No, neuspjelo + "\r\n\r\nŽelite pokušati ponovo?");
    const RezultatBackupa r = NapraviBackupBaze(db(), testsupport::superuserParams(), baza, false, t);
    EXPECT_FALSE(r.uspjelo);
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    const QString ime = QDir(a.path()).filePath(baza + "_2026-12-16_00-05-42.bak.zip");
    EXPECT_EQ(r.poruka,
              "Izrada sigurnosne kopije nije uspjela.\r\n\r\n- neuspjelo premještanje datoteke na " + ime +
                  "\r\n- neuspjelo premještanje datoteke na " + ime + "\r\n");
    ASSERT_EQ(prijave.poslane.size(), 2);
    EXPECT_EQ(prijave.poslane[0][3], "Greška kod izrade sigurnosne kopije WELMO-a." + neuspjelo);
    EXPECT_EQ(prijave.poslane[1][3],
              "Greška kod izrade sigurnosne kopije WELMO-a." +
                  r.poruka.mid(QString("Izrada sigurnosne kopije nije uspjela.\r\n\r\n").size()));
}

TEST_F(BackupTijek, RunOnRequestWorksInTheThreadAndAsksOnTheMainThread) {
    QTemporaryDir a;
    const QString nema = a.filePath("nije_prikljucen");
    mapa(a.path(), 2, false);
    mapa(nema, 2, true);
    testsupport::ScriptedDialogs dijalozi;
    NitiPoruka niti(dijalozi);
    Prijave prijave;
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izradu sigurnosne kopije?");
    dijalozi.answer(QMessageBox::No, "Mapa " + nema + " nije dostupna.\r\n\r\nŽelite pokušati ponovo?");
    glavni.show();

    TObaviBackupDBThread* t = PokreniBackupPoZakljuckuBlagajne(&glavni, db(), false, false);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(glavni.isEnabled());
    QWidget* progres = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "SIGURNOSNA KOPIJA" && w->isVisible())
            progres = w;
    ASSERT_NE(progres, nullptr);
    pricekajKraj(t);

    EXPECT_TRUE(glavni.isEnabled());
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    ASSERT_EQ(dijalozi.shown().size(), 3);
    EXPECT_TRUE(dijalozi.lastText().startsWith("Izrada sigurnosne kopije je obavljena.\r\n\r\n- uspjelo "
                                               "premještanje datoteke na " +
                                               a.filePath(baza + "_")))
        << dijalozi.lastText().toStdString();
    EXPECT_TRUE(dijalozi.lastText().endsWith("OBAVEZNO odspojite USB stick/disk za sigurnosnu kopiju iz "
                                             "računala!"));
    for (QThread* n : niti.niti)
        EXPECT_EQ(n, qApp->thread());
    // The spinner stays on top of the main window, but never over a question's "Da".
    EXPECT_EQ(niti.napredakIznad, QList<bool>({false, false, false}));
    EXPECT_TRUE(prijave.poslane.isEmpty());
    const QStringList k = kopije(a.path());
    ASSERT_EQ(k.size(), 1);
    EXPECT_TRUE(k[0].endsWith(".bak.zip") && !k[0].contains("_auto")) << k[0].toStdString();
    samoVlasnikCita(QDir(a.path()).filePath(k[0]));
}

TEST_F(BackupTijek, TillClosingRunCopiesIntoItsLocationsAndTellsTheUser) {
    // Nothing set: no run and no word.
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(false);
    EXPECT_EQ(PokreniBackupPoZakljuckuBlagajne(&glavni, db(), true, true), nullptr);
    EXPECT_TRUE(glavni.isEnabled());
    EXPECT_TRUE(dijalozi.shown().isEmpty());

    QTemporaryDir l1, zadnja;
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE PostavkeOpce SET PutanjaZaBackupPoZakljuckuBlagajne = '" + l1.path() +
        "', PutanjaZaZadnjiBackupPoZakljuckuBlagajne = '" + zadnja.path() +
        "', BrojKopijaZaBackupPoZakljuckuBlagajne = 0, BrojDanaZaZadnjiBackupPoZakljuckuBlagajne = 7");
    dijalozi.allowUnscriptedNotices(true);
    TObaviBackupDBThread* t = PokreniBackupPoZakljuckuBlagajne(&glavni, db(), true, true);
    ASSERT_NE(t, nullptr);
    pricekajKraj(t);
    EXPECT_TRUE(glavni.isEnabled());
    EXPECT_EQ(dijalozi.lastText(), "Izrada sigurnosne kopije je obavljena.\r\n\r\nOBAVEZNO odspojite USB "
                                   "stick/disk za sigurnosnu kopiju iz računala!");
    for (const QTemporaryDir* d : {&l1, &zadnja}) {
        const QStringList k = kopije(d->path());
        ASSERT_EQ(k.size(), 1) << d->path().toStdString();
        EXPECT_TRUE(k[0].startsWith(baza + "_") && k[0].endsWith(".zip") && !k[0].endsWith(".bak.zip"));
        samoVlasnikCita(QDir(d->path()).filePath(k[0]));
    }
}

// The till-closing folders are the administrator's: at the till, a cashier whose folder is not
// reachable is told so and cannot pick another one; a user who may change the settings is
// offered the choice. The copy goes to the folders that are there.
TEST_F(BackupTijek, OnlyAUserWhoMayChangeTheSettingsPicksAnotherFolder) {
    QTemporaryDir zadnja;
    const QString nema = zadnja.filePath("usb_nije_prikljucen");
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE PostavkeOpce SET PutanjaZaBackupPoZakljuckuBlagajne = '" + nema +
        "', PutanjaZaZadnjiBackupPoZakljuckuBlagajne = '" + zadnja.path() +
        "', BrojKopijaZaBackupPoZakljuckuBlagajne = 0, BrojDanaZaZadnjiBackupPoZakljuckuBlagajne = 0");
    const QString blagajnik = "backup_blagajnik_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(blagajnik, "Blagajna-1");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = blagajnik;
    p.Password = "Blagajna-1";
    ado::TADOConnection kasa;
    kasa.Open(p);

    {
        testsupport::ScriptedDialogs dijalozi;
        dijalozi.allowUnscriptedNotices(true);
        // No choice of folder is offered (an unexpected dialog fails the test).
        dijalozi.answer(QMessageBox::Ok,
                        "Drugu lokaciju može odabrati samo korisnik s pravom ažuriranja postavki.");
        TObaviBackupDBThread* t = PokreniBackupPoZakljuckuBlagajne(&glavni, kasa, true, true);
        ASSERT_NE(t, nullptr);
        pricekajKraj(t);
        EXPECT_EQ(dijalozi.pendingAnswers(), 0);
        ASSERT_FALSE(dijalozi.shown().isEmpty());
        EXPECT_TRUE(
            dijalozi.shown().first().text.contains("Lokacija za backup [" + nema + "/] nije dostupna."))
            << dijalozi.shown().first().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(nema));
        EXPECT_EQ(kopije(zadnja.path()).size(), 1);
    }
    {
        testsupport::ScriptedDialogs dijalozi;
        dijalozi.allowUnscriptedNotices(true);
        QString ponudeno;
        dijalozi.onDialog([&](QDialog& d) {
            ponudeno = d.windowTitle();
            return int(QDialog::Rejected);
        });
        TObaviBackupDBThread* t =
            PokreniBackupPoZakljuckuBlagajne(&glavni, testsupport::connOwner(), true, true);
        ASSERT_NE(t, nullptr);
        pricekajKraj(t);
        EXPECT_EQ(ponudeno, "Izbor lokacije za backup");
    }
}

TEST_F(BackupTijek, RunOnExitCopiesIntoTheAutomaticFoldersWithoutAWord) {
    QTemporaryDir a, b;
    mapa(a.path(), 2, true);
    mapa(b.path(), 2, false);
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(false);
    // The run's own progress window, looked for while the run lets events through.
    bool prozor = false;
    QTimer provjera;
    QObject::connect(&provjera, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            prozor = prozor || (w->windowTitle() == "SIGURNOSNA KOPIJA PODATAKA" && w->isVisible());
    });
    provjera.start(0);
    NapraviBackupPriIzlasku(&glavni, db());
    provjera.stop();
    EXPECT_TRUE(prozor);
    EXPECT_TRUE(dijalozi.shown().isEmpty());
    const QStringList k = kopije(a.path());
    ASSERT_EQ(k.size(), 1);
    EXPECT_TRUE(k[0].endsWith("_auto.bak.zip")) << k[0].toStdString();
    EXPECT_TRUE(kopije(b.path()).isEmpty());

    // No folder marked for the exit: nothing happens.
    testsupport::vlasnikVeze(db()).Execute("UPDATE PostavkeBackup SET Automatski = 0");
    NapraviBackupPriIzlasku(&glavni, db());
    EXPECT_EQ(kopije(a.path()).size(), 1);
    EXPECT_TRUE(dijalozi.shown().isEmpty());
}

TEST_F(BackupTijek, ExitDuringAThreadedRunWaitsForItFirst) {
    QTemporaryDir a;
    mapa(a.path(), 5, true);
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izradu sigurnosne kopije?");
    QPointer<TObaviBackupDBThread> t = PokreniBackupPoZakljuckuBlagajne(&glavni, db(), false, false);
    ASSERT_FALSE(t.isNull());
    // The main thread sleeps between the events it serves while it waits: it wakes for the
    // spinner's ticks (ten a second) and the run's questions, not thousands of times a second.
    int budenja = 0;
    const QMetaObject::Connection brojac = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&budenja] { ++budenja; });
    QElapsedTimer proteklo;
    proteklo.start();
    NapraviBackupPriIzlasku(&glavni, db());
    QObject::disconnect(brojac);
    EXPECT_LT(budenja, 100 + proteklo.elapsed() / 5) << proteklo.elapsed() << " ms";
    EXPECT_TRUE(t.isNull() || t->isFinished());
    // The threaded run's end was handled before the exit returned: its form closed, the main
    // window enabled again, its final message shown; the exit's own run said nothing.
    EXPECT_TRUE(glavni.isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->windowTitle() == "SIGURNOSNA KOPIJA" && w->isVisible());
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    ASSERT_EQ(dijalozi.shown().size(), 2);
    EXPECT_TRUE(dijalozi.lastText().startsWith("Izrada sigurnosne kopije je obavljena.\r\n\r\n- uspjelo "
                                               "premještanje datoteke na " +
                                               a.filePath(baza + "_")))
        << dijalozi.lastText().toStdString();
    const QStringList k = kopije(a.path());
    ASSERT_EQ(k.size(), 2) << k.join(' ').toStdString();
    EXPECT_FALSE(k[0].contains("_auto"));
    EXPECT_TRUE(k[1].endsWith("_auto.bak.zip"));
    if (t)
        pricekajKraj(t);
}

// Two companies' databases back up into one folder with a count of 1: each keeps its own copy
// (the other's name begins with this one's and sorts before it). A copy that fails removes no
// old one, so the folder still holds the last good copy.
TEST_F(BackupTijek, RetentionKeepsOtherDatabasesCopiesAndAFailedCopyRemovesNone) {
    QTemporaryDir a;
    mapa(a.path(), 1, false);
    const QString druga = baza + "2_2026-12-01_08-00-00.bak.zip";
    const QString stara = baza + "_2026-12-01_08-00-00.bak.zip";
    for (const QString& ime : {druga, stara}) {
        QFile f(a.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    Prijave prijave;

    // The new copy cannot be written: the old one stays.
    const QString nova = baza + "_2026-12-16_00-05-42.bak.zip";
    ASSERT_TRUE(QDir(a.path()).mkdir(nova));
    const QString neuspjelo = "Kopiranje u mapu " + a.path() + " nije uspjelo.";
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izradu sigurnosne kopije?");
    dijalozi.answer(QMessageBox::No, neuspjelo + "\r\n\r\nŽelite pokušati ponovo?");
    const QDateTime t(QDate(2026, 12, 16), QTime(0, 5, 42));
    EXPECT_FALSE(NapraviBackupBaze(db(), testsupport::superuserParams(), baza, false, t).uspjelo);
    EXPECT_EQ(kopije(a.path()), QStringList({druga, stara}));

    // Written: the database's old copy goes, the other database's stays.
    ASSERT_TRUE(QDir(a.path()).rmdir(nova));
    dijalozi.answer(QMessageBox::Yes, "Želite pokrenuti izradu sigurnosne kopije?");
    EXPECT_TRUE(NapraviBackupBaze(db(), testsupport::superuserParams(), baza, false, t).uspjelo);
    EXPECT_EQ(kopije(a.path()), QStringList({druga, nova}));
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
}

// The same for a till closing's location: its retention counts this database's copies only.
TEST_F(BackupTijek, TillClosingRetentionKeepsOtherDatabasesCopies) {
    QTemporaryDir l1;
    const QString druga = baza + "2_2026-12-01_08-00-00.zip";
    const QStringList stare{baza + "_2026-12-01_08-00-00.zip", baza + "_2026-12-02_08-00-00.zip"};
    for (const QString& ime : QStringList{druga} + stare) {
        QFile f(l1.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    testsupport::vlasnikVeze(db()).Execute("UPDATE PostavkeOpce SET PutanjaZaBackupPoZakljuckuBlagajne = '" +
                                           l1.path() + "', BrojKopijaZaBackupPoZakljuckuBlagajne = 2");
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    LokacijeZakljucka l = ProcitajLokacijeZakljucka(db());
    ASSERT_TRUE(PripremiLokacijeZakljucka(l, {}));
    const QDateTime t(QDate(2026, 12, 16), QTime(0, 5, 42));
    EXPECT_TRUE(NapraviBackupPoZakljuckuBlagajne(testsupport::superuserParams(), baza, l, t).uspjelo);
    EXPECT_EQ(kopije(l1.path()), QStringList({druga, stare[1], baza + "_2026-12-16_00-05-42.zip"}));
}

// A threaded run whose own connection is refused says so and reports it, instead of ending
// without a word.
TEST_F(BackupTijek, ThreadedRunThatCannotConnectTellsTheUser) {
    QTemporaryDir a;
    mapa(a.path(), 2, false);
    const QString ime = "backup_odjavljen_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Odjava-1");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Odjava-1";
    ado::TADOConnection veza;
    veza.Open(p);
    testsupport::connSuperuser().Execute("ALTER ROLE " + ime + " NOLOGIN");
    testsupport::ScriptedDialogs dijalozi;
    dijalozi.allowUnscriptedNotices(true);
    Prijave prijave;
    TObaviBackupDBThread* t = PokreniBackupPoZakljuckuBlagajne(&glavni, veza, false, false);
    ASSERT_NE(t, nullptr);
    pricekajKraj(t);
    testsupport::connSuperuser().Execute("ALTER ROLE " + ime + " LOGIN");
    EXPECT_TRUE(glavni.isEnabled());
    EXPECT_TRUE(dijalozi.lastText().startsWith("Izrada sigurnosne kopije nije uspjela.\r\n\r\n"))
        << dijalozi.lastText().toStdString();
    EXPECT_TRUE(dijalozi.lastText().contains(ime)) << dijalozi.lastText().toStdString();
    ASSERT_EQ(prijave.poslane.size(), 1);
    EXPECT_EQ(prijave.poslane[0][2], "002");
    EXPECT_TRUE(kopije(a.path()).isEmpty());
}
