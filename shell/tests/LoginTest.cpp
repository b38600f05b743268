// Login of the data module and the login dialog against the test cluster.
#include "ShellTestDb.h"
#include "framework/Guard.h"
#include "framework/TfrmProgress.h"
#include "shell/KlasifikacijaKPD.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/frmPrijava.h"
#include "shell/frmRadnaOrganizacija.h"
#include "testsupport/ScriptedDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using namespace shelltest;

class Login : public ::testing::Test {
protected:
    static void SetUpTestSuite() { korisnik(ivana(), "Tajna-1"); }
    static QString ivana() { return uloga("ivana"); }
    Postavke ini;
    Program run{{ini.sw()}};
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(Login, RightPasswordConnectsAndKeepsTheParameters) {
    const QString baza = testsupport::suiteDatabaseName();
    EXPECT_TRUE(run.dm->Login(server(), baza, ivana(), "Tajna-1"));
    EXPECT_TRUE(run.dm->connMain.Connected());
    EXPECT_EQ(run.dm->connMain.ExecuteScalar("SELECT current_user").toString(), ivana());
    EXPECT_EQ(shell::GlobalniParametri->SQLServer, server());
    EXPECT_EQ(shell::GlobalniParametri->Database, baza);
    EXPECT_EQ(shell::GlobalniParametri->User, ivana());
    EXPECT_EQ(shell::GlobalniParametri->Pass, "Tajna-1");
}

TEST_F(Login, FailuresRaiseLoginFailedWithTheTextsOfTheProgram) {
    const QString baza = testsupport::suiteDatabaseName();
    try {
        run.dm->Login(server(), baza, ivana(), "kriva");
        FAIL() << "a wrong password logged in";
    } catch (const shell::ELoginFailed& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Pogrešno korisničko ime ili lozinka."));
    }
    EXPECT_FALSE(run.dm->connMain.Connected());
    EXPECT_TRUE(shell::GlobalniParametri->User.isEmpty()) << "parameters are kept only after a login";

    // The right password of a login the server does not let sign in: told so, not as a wrong one.
    testsupport::createLoginRole("login_bez_prijave", "Bez-Prijave-1");
    testsupport::connSuperuser().Execute("ALTER ROLE login_bez_prijave NOLOGIN");
    try {
        run.dm->Login(server(), baza, "login_bez_prijave", "Bez-Prijave-1");
        FAIL() << "a login that may not sign in logged in";
    } catch (const shell::ELoginFailed& e) {
        EXPECT_EQ(e.message(),
                  QString::fromUtf8("Korisnik \"login_bez_prijave\" nema pravo prijave u bazu \"") + baza +
                      "\": pravo daje administrator u prozoru \"Korisnici\".");
    }

    // A server that is not there: the reason in Croatian, the client library's own words kept for
    // the log.
    try {
        run.dm->Login("/nema/takvog/posluzitelja", baza, ivana(), "Tajna-1");
        FAIL();
    } catch (const shell::ELoginFailed& e) {
        EXPECT_TRUE(e.prekinutaVeza());
        EXPECT_TRUE(
            e.message().contains(QString::fromUtf8("Razlog: na tom mjestu nema pokrenutog poslužitelja")))
            << e.message().toStdString();
        EXPECT_FALSE(e.message().contains("No such file")) << e.message().toStdString();
        EXPECT_TRUE(e.rijeciPosluzitelja().contains("No such file or directory"))
            << e.rijeciPosluzitelja().toStdString();
    }

    // Blank server: one message and the same text; blank database: no message.
    dialogs.clear();
    try {
        run.dm->Login("   ", baza, ivana(), "Tajna-1");
        FAIL();
    } catch (const shell::ELoginFailed& e) {
        EXPECT_EQ(e.message(),
                  "Nije definiran naziv SQL servera.\r\nProvjerite postavke.ini ili komandnu liniju.");
    }
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(),
              "Nije definiran naziv SQL servera.\r\nProvjerite postavke.ini ili komandnu liniju.");
    dialogs.clear();
    EXPECT_THROW(run.dm->Login(server(), " ", ivana(), "Tajna-1"), shell::ELoginFailed);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Login, TheProgramLogInTheDataFolderRecordsLoginsAndALostDatabaseWithoutThePassword) {
    const QString baza = testsupport::suiteDatabaseName();
    const QString zapisnik = QFileInfo(ini.path()).absolutePath() + "/LOG/welmo.log";
    EXPECT_THROW(run.dm->Login(server(), baza, ivana(), "Kriva-Lozinka-77"), shell::ELoginFailed);
    ASSERT_TRUE(run.dm->Login(server(), baza, ivana(), "Tajna-1"));

    // The server ends the session under the program's open transaction (an idle session is
    // made again without a word): the next statement fails, the user sees the error, and the
    // log names the lost database. The time-out makes the call wait until the session ended.
    const int pid = run.dm->connMain.ExecuteScalar("SELECT pg_backend_pid()").toInt();
    run.dm->connMain.BeginTrans();
    ASSERT_TRUE(testsupport::connSuperuser()
                    .ExecuteScalar("SELECT pg_terminate_backend(" + QString::number(pid) + ", 10000)")
                    .toBool());
    dialogs.clear();
    framework::Guard([&] { run.dm->connMain.ExecuteScalar("SELECT 1"); });
    run.dm->connMain.RollbackTrans();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().last().kind, framework::MessageKind::Error);

    shell::IsprazniZapisnik();
    QFile f(zapisnik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << zapisnik.toStdString();
    const QStringList redovi = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    auto red = [&](const QString& dio) {
        for (const QString& r : redovi)
            if (r.contains(dio))
                return r;
        return QString();
    };
    const QString neuspjela = red(QString::fromUtf8("<PRIJAVA> • Neuspjela prijava korisnika \"") + ivana());
    EXPECT_TRUE(neuspjela.contains(QString::fromUtf8("Pogrešno korisničko ime ili lozinka.")))
        << neuspjela.toStdString();
    EXPECT_TRUE(neuspjela.contains(baza));
    // dd.MM.yyyy HH:mm:ss.zzz at the start of each entry
    EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} ")
                    .match(neuspjela)
                    .hasMatch())
        << neuspjela.toStdString();
    EXPECT_FALSE(red(QString::fromUtf8("<PRIJAVA> • Prijavljen korisnik \"") + ivana()).isEmpty());
    EXPECT_FALSE(red(QString::fromUtf8("<BAZA> • Izgubljena veza s bazom podataka")).isEmpty())
        << redovi.join('\n').toStdString();
    for (const QString& r : redovi) {
        EXPECT_FALSE(r.contains("Kriva-Lozinka-77")) << r.toStdString();
        EXPECT_FALSE(r.contains("Tajna-1")) << r.toStdString();
    }
    EXPECT_FALSE(QFileInfo(zapisnik).absolutePath().startsWith(QCoreApplication::applicationDirPath()))
        << "the log is never kept beside the program";
}

TEST_F(Login, PasswordWithSemicolonAndQuote) {
    korisnik(uloga("tocka_zarez"), "a;b'c d");
    EXPECT_TRUE(run.dm->Login(server(), testsupport::suiteDatabaseName(), uloga("tocka_zarez"), "a;b'c d"));
}

TEST_F(Login, DialogStaysOpenOnAWrongPasswordAndLogsInWithTheRightOne) {
    shell::TfrmPrijava dlg(run.main.get());
    dlg.show();
    EXPECT_EQ(dlg.edtSQLServer->text(), server());
    dlg.edtKorisnickoIme->setText(ivana().toUpper());
    dlg.edtLozinka->setText("kriva");
    dlg.btnPotvrdi->click();
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8("Greška: \r\n\r\n\r\nPogrešno korisničko ime ili lozinka."));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.edtLozinka->text(), "kriva") << "the password stays unless the server is down";
    EXPECT_EQ(shell::GlobalniParametri->Pass, "kriva");
    EXPECT_EQ(run.main->windowTitle(),
              "KW-ERP WELMO [" + dlg.edtSQLServer->text() + ", " + dlg.cmbBaza->currentText() + "]");

    // Role names are lower case in the cluster; the user name is taken lower-cased.
    dlg.edtKorisnickoIme->setText(ivana());
    dlg.edtLozinka->setText("Tajna-1");
    dlg.btnPotvrdi->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(shell::GlobalniParametri->User, ivana());
    EXPECT_TRUE(run.dm->connMain.Connected());
}

TEST_F(Login, StoppedServerOffersToStartIt) {
    shell::TfrmPrijava dlg(run.main.get());
    dlg.show();
    dlg.edtSQLServer->setText("/tmp/welmo-nema-klastera/socket");
    dlg.edtKorisnickoIme->setText(ivana());
    dlg.edtLozinka->setText("Tajna-1");
    dlg.btnPotvrdi->click();
    EXPECT_TRUE(dlg.sqlStopiran);
    EXPECT_EQ(dlg.labGreska->text(), "SQL Server nije pokrenut ili je nedostupan.");
    EXPECT_TRUE(dlg.btnStartSQL->isVisible()) << "a socket folder is this computer";
    EXPECT_TRUE(dlg.edtLozinka->text().isEmpty());
    // One error box, in Croatian only, naming the server and the reason PostgreSQL's client gave.
    ASSERT_FALSE(dialogs.shown().isEmpty());
    const auto& poruka = dialogs.shown().last();
    EXPECT_EQ(poruka.kind, framework::MessageKind::Error);
    EXPECT_TRUE(
        poruka.text.startsWith(QString::fromUtf8("Greška: \r\nDošlo je do problema u mreži.\r\n\r\n"
                                                 "Poslužitelj baze podataka \"/tmp/welmo-nema-klastera/"
                                                 "socket\" se ne može dosegnuti")))
        << poruka.text.toStdString();
    EXPECT_TRUE(poruka.text.contains(QString::fromUtf8(
        "\r\nRazlog: na tom mjestu nema pokrenutog poslužitelja (nema njegove datoteke veze).")))
        << poruka.text.toStdString();
    for (const char* english : {"No such file", "DBNETLIB", "network", "connection", "running"})
        EXPECT_FALSE(poruka.text.contains(english, Qt::CaseInsensitive)) << poruka.text.toStdString();
    // The Return that submitted the login never presses "Start SQL".
    EXPECT_FALSE(dlg.btnStartSQL->autoDefault());
    EXPECT_FALSE(dlg.btnStartSQL->isDefault());

    // "Start SQL" on a folder without a cluster: the progress circle (hidden before) is
    // hidden again, and the dialog says the server did not start.
    ASSERT_NE(dlg.AdvCircularProgress1, nullptr);
    EXPECT_EQ(dlg.AdvCircularProgress1->size(), QSize(60, 60));
    EXPECT_FALSE(dlg.AdvCircularProgress1->isVisible());
    dlg.btnStartSQLClick();
    EXPECT_FALSE(dlg.AdvCircularProgress1->isVisible());
    EXPECT_EQ(dlg.labGreska->text(),
              QString::fromUtf8("SQL server [/tmp/welmo-nema-klastera/socket] nije pokrenut."));
    EXPECT_TRUE(dlg.btnStartSQL->isVisible());
}

TEST_F(Login, AnEmptyErrorLabelDoesNotBlinkAndTheNoteIsWhole) {
    shell::TfrmPrijava dlg(run.main.get());
    dlg.show();
    const QRect potvrdi = dlg.btnPotvrdi->geometry();
    for (int i = 0; i < 3; ++i) {
        QMetaObject::invokeMethod(dlg.Timer1, "timeout");
        QCoreApplication::processEvents();
        EXPECT_FALSE(dlg.labGreska->isVisible());
        EXPECT_EQ(dlg.btnPotvrdi->geometry(), potvrdi);
    }
    // A filled label blinks in place.
    dlg.labGreska->setText("SQL Server je pauziran.");
    QMetaObject::invokeMethod(dlg.Timer1, "timeout");
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.labGreska->isVisible());
    EXPECT_EQ(dlg.btnPotvrdi->geometry(), potvrdi);
    QMetaObject::invokeMethod(dlg.Timer1, "timeout");
    EXPECT_FALSE(dlg.labGreska->isVisible());
    // The note's last line has its room.
    auto* napomena = dlg.findChild<QLabel*>("Label3");
    ASSERT_TRUE(napomena);
    EXPECT_GE(napomena->height(), napomena->sizeHint().height());
    EXPECT_TRUE(napomena->text().endsWith("obratite se administratoru."));
}

TEST(LoginCategories, ErrorCategoryTable) {
    struct Case {
        const char* poruka;
        bool greskaBaze;
        const char* kategorija;
    } cases[] = {
        {"Timeout expired", false, "Došlo je do problema u mreži."},
        {"Login failed for user 'x'", false, "Došlo je do problema kod autorizacije."},
        {"Cannot open database \"x\". Login failed for user 'x'", true,
         "Pogrešan naziv baze podataka ili baza nije dostupna."},
        {"Cannot open database \"x\". Login failed for user 'x'", false,
         "Došlo je do problema kod autorizacije."},
        {"Pogrešno korisničko ime ili lozinka.", false, ""},
        {"Baza podataka \"x\" ne postoji na poslužitelju: provjerite naziv baze u prijavi ili u "
         "postavke.ini.",
         false, "Pogrešan naziv baze podataka ili baza nije dostupna."},
        {"Korisnik \"x\" nema pravo prijave u bazu \"y\": pravo daje administrator u prozoru \"Korisnici\".",
         true, "Došlo je do problema kod autorizacije."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::TfrmPrijava::kategorijaGreske(QString::fromUtf8(c.poruka), c.greskaBaze),
                  QString::fromUtf8(c.kategorija))
            << c.poruka;
}

TEST_F(Login, NewDatabaseGetsItsInitialDataBeforeTheEntityChoiceAndGoesOn) {
    // A database without rights rows: right after the login the initial data is filled from
    // the file beside the program, so the entity chooser and its register already have the
    // code lists, and the run goes on without a restart.
    const testsupport::BezZadanihPrava novaBaza;
    // Where the suite's database holds a first run's data, the rights rows it left go.
    testsupport::connOwner().Execute("DELETE FROM PravaModuli; DELETE FROM Prava");
    const QString beside = QCoreApplication::applicationDirPath() + "/constantvalues.ini";
    QFile::remove(beside);
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/constantvalues.ini", beside));
    // The KPD classification ships beside it.
    const QString kpd =
        QCoreApplication::applicationDirPath() + "/" + QString::fromLatin1(shell::kDatotekaKPD);
    QFile::remove(kpd);
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/" +
                                QString::fromLatin1(shell::kDatotekaKPD),
                            kpd));
    ASSERT_EQ(db().ExecuteScalar("SELECT count(*) FROM Prava").toInt(), 0);
    Program novi({ini.sw(), "/login", ivana(), "Tajna-1"});
    bool izborOtvoren = false;
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        izborOtvoren = true;
        dlg.show();
        EXPECT_GT(db().ExecuteScalar("SELECT count(*) FROM Prava").toInt(), 0);
        EXPECT_EQ(
            db().ExecuteScalar(QString::fromUtf8(
                                   "SELECT count(*) FROM ObliciRadnihOrganizacija WHERE Naziv = 'Poduzeće'"))
                .toInt(),
            1)
            << "the entity form's forms of organisation are there";
        EXPECT_EQ(dlg.lstRadneOrganizacije->count(), 0);
        EXPECT_TRUE(dlg.btnUvezi->isVisible()) << "an empty database offers the import";
        EXPECT_FALSE(dlg.btnUvezi->isEnabled()) << "whose module is not installed yet";
        EXPECT_TRUE(dlg.btnUvezi->toolTip().contains("još nije instaliran"))
            << dlg.btnUvezi->toolTip().toStdString();
        // Ivana has no right to maintain the entities, so the chooser's "Ažuriranje" refuses
        // her: the first entity is the one the administrator saves in the register.
        subjekt("Prva");
        dlg.PopuniListu();
        EXPECT_EQ(dlg.lstRadneOrganizacije->count(), 1);
        dlg.lstRadneOrganizacije->setCurrentRow(0);
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    novi.main->FormShow();
    QFile::remove(beside);
    QFile::remove(kpd);
    EXPECT_TRUE(izborOtvoren);
    EXPECT_FALSE(shell::ProgramSePonovoPokrece()) << "no restart is needed";
    EXPECT_FALSE(shell::ProgramSeZavrsava());
    bool obavljena = false;
    for (const auto& s : dialogs.shown()) {
        obavljena = obavljena || s.text == "Inicijalizacija baze je obavljena!";
        EXPECT_FALSE(s.text.contains("ponovo pokrenete")) << s.text.toStdString();
    }
    EXPECT_TRUE(obavljena);
    EXPECT_GT(db().ExecuteScalar("SELECT count(*) FROM Moduli").toInt(), 10);
    // The first run is in the program log of the data folder, in its order.
    shell::IsprazniZapisnik();
    QFile f(QFileInfo(ini.path()).absolutePath() + "/LOG/welmo.log");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    const qsizetype pocetak = log.indexOf(QString::fromUtf8("<POKRETANJE> • Inicijalizacija podataka iz "));
    const qsizetype kraj =
        log.indexOf(QString::fromUtf8("<POKRETANJE> • Inicijalizacija podataka je obavljena"));
    const qsizetype popunjena = log.indexOf(QString::fromUtf8("Nova baza je popunjena početnim podacima"));
    EXPECT_GE(pocetak, 0) << log.toStdString();
    EXPECT_GT(kraj, pocetak);
    EXPECT_GT(popunjena, kraj);
    EXPECT_EQ(log.indexOf(QString::fromUtf8("ponovo pokreće")), -1);
}

// The first start of a new installation made by its set-up, signed in by the database's owner
// (the first administrator): the modules filled, the writes of every table are held by its
// modules' rights from then on, not left to every program user.
TEST_F(Login, TheOwnersFirstStartHoldsTheModulesWritesByTheirRights) {
    const testsupport::BezZadanihPrava novaBaza;
    testsupport::connOwner().Execute("DELETE FROM PravaModuli");
    testsupport::connOwner().Execute("DELETE FROM Prava");
    const QString beside = QCoreApplication::applicationDirPath() + "/constantvalues.ini";
    QFile::remove(beside);
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/constantvalues.ini", beside));
    // The KPD classification ships beside it.
    const QString kpd =
        QCoreApplication::applicationDirPath() + "/" + QString::fromLatin1(shell::kDatotekaKPD);
    QFile::remove(kpd);
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/" +
                                QString::fromLatin1(shell::kDatotekaKPD),
                            kpd));
    const auto pise = [](const char* tablica) {
        return db()
            .ExecuteScalar(
                QString("SELECT has_table_privilege('welmo_program', '%1', 'UPDATE')::text").arg(tablica))
            .toString();
    };
    // Before the first start program users write every table, as the set-up leaves them.
    testsupport::otvoriPisanjeProgramskimKorisnicima();
    ASSERT_EQ(pise("kontniplan"), "true");
    Program novi({ini.sw(), "/login", testsupport::kOwnerName, testsupport::kOwnerPassword});
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        dlg.show();
        if (dlg.lstRadneOrganizacije->count() == 0) {
            subjekt("Prva");
            dlg.PopuniListu();
        }
        dlg.lstRadneOrganizacije->setCurrentRow(0);
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    novi.main->FormShow();
    QFile::remove(beside);
    QFile::remove(kpd);
    EXPECT_GT(db().ExecuteScalar("SELECT count(*) FROM Moduli").toInt(), 10);
    EXPECT_EQ(pise("kontniplan"), "false");
    EXPECT_EQ(pise("radneorganizacije"), "false");
    EXPECT_EQ(pise("posblagajnazaglavlja"), "false")
        << "the till's receipts are held by the till's rights too";
}

// A new database on an installation whose program folder holds the initial data but not the KPD
// classification beside it (as an update left it that did not carry the file), started by its
// first administrator (the database's owner): the initial data is filled all the same and the run
// counts as done (the program log says the new database was filled), the program goes on
// to the entity choice, and the closing message names the missing file and the register that
// imports it. The KPD register stays empty.
TEST_F(Login, WithoutTheKPDFileTheInitialDataIsFilledAndTheUserToldWhereToImportIt) {
    const testsupport::BezZadanihPrava novaBaza;
    testsupport::connOwner().Execute("DELETE FROM PravaModuli; DELETE FROM Prava; DELETE FROM KPD");
    const QString beside = QCoreApplication::applicationDirPath() + "/constantvalues.ini";
    QFile::remove(beside);
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/constantvalues.ini", beside));
    const QString kpd =
        QCoreApplication::applicationDirPath() + "/" + QString::fromLatin1(shell::kDatotekaKPD);
    QFile::remove(kpd);
    Program novi({ini.sw(), "/login", testsupport::kOwnerName, testsupport::kOwnerPassword});
    bool izborOtvoren = false;
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        izborOtvoren = true;
        dlg.show();
        if (dlg.lstRadneOrganizacije->count() == 0) {
            subjekt("Prva");
            dlg.PopuniListu();
        }
        dlg.lstRadneOrganizacije->setCurrentRow(0);
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    novi.main->FormShow();
    QFile::remove(beside);
    EXPECT_TRUE(izborOtvoren);
    EXPECT_FALSE(shell::ProgramSeZavrsava());
    const QString poruka =
        QString::fromUtf8("Inicijalizacija baze je obavljena!\r\n\r\nŠifre klasifikacije KPD 2025 nisu "
                          "učitane: nema datoteke ") +
        kpd +
        QString::fromUtf8(
            ".\r\nUvezite je u registru \"Klasifikacija prema djelatnostima\" (Prodaja), gumbom "
            "\"Uvoz iz datoteke...\".");
    int obavijesti = 0;
    for (const auto& s : dialogs.shown()) {
        EXPECT_NE(s.kind, framework::MessageKind::Error) << s.text.toStdString();
        obavijesti += s.text == poruka && s.kind == framework::MessageKind::Information ? 1 : 0;
    }
    EXPECT_EQ(obavijesti, 1);
    // The rights rows taken away above are the initial data's again.
    EXPECT_GT(db().ExecuteScalar("SELECT count(*) FROM Prava").toInt(), 0);
    EXPECT_GT(db().ExecuteScalar("SELECT count(*) FROM PravaModuli").toInt(), 0);
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM KPD").toInt(), 0);
    shell::IsprazniZapisnik();
    QFile f(QFileInfo(ini.path()).absolutePath() + "/LOG/welmo.log");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    EXPECT_EQ(log.indexOf(QString::fromUtf8("Inicijalizacija podataka nije uspjela")), -1)
        << log.toStdString();
    EXPECT_GE(log.indexOf(QString::fromUtf8("<POKRETANJE> • Šifre klasifikacije KPD 2025 nisu učitane")), 0);
    EXPECT_GE(log.indexOf(QString::fromUtf8("Nova baza je popunjena početnim podacima")), 0);
}

// A database error shown to a program user says in Croatian what happened, with none of the
// server's English; the program log keeps the server's own line beside it. A refusal raised by a
// check of the schema is the program's own Croatian sentence and is shown whole.
TEST_F(Login, ADatabaseErrorIsShownInCroatianAndTheServersWordsGoToTheLog) {
    const QString baza = testsupport::suiteDatabaseName();
    const QString login = uloga("zvonko");
    testsupport::kreirajKorisnikaPrograma(login, "Tajna-2");
    testsupport::dajOpcePravoKorisniku(login, QStringLiteral("MaticniPodaci"));
    ASSERT_TRUE(run.dm->Login(server(), baza, login, "Tajna-2"));
    const int uid =
        run.dm->connMain.ExecuteScalar("SELECT uid FROM sysusers WHERE login = session_user").toInt();

    // Hand-worked from the server's rules: a second partner of the same name breaks the unique
    // index PoslovniPartneri_Naziv (23505; the server names no key value to a user who may not read
    // the whole table, as the index is on an expression); a user without the payment orders' module may not
    // change the orders table (42501); a user without the users' administration right is refused
    // by the rights routine's own check.
    const struct {
        QString sql;
        QString shown;  // the start of the message the user sees
        QString logged; // part of the server's own line in the log
    } cases[] = {
        {"INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dvojnik d.o.o.')",
         QString::fromUtf8("Takav zapis već postoji u tablici 'PoslovniPartneri' (jedinstveni ključ "
                           "'PoslovniPartneri_Naziv'): promijenite podatak koji "
                           "mora biti jedinstven ili potražite postojeći zapis."),
         "duplicate key value violates unique constraint \"poslovnipartneri_naziv\""},
        {"UPDATE Nalozi SET Iznos = Iznos WHERE false",
         QString::fromUtf8("Nemate pravo na tu radnju u tablici Nalozi; prava daje administrator u prozoru "
                           "\"Korisnici\" (prava modula)."),
         "permission denied for table nalozi"},
        {"SELECT PostaviPravoKorisnika(" + QString::number(uid) + ", 'MaticniPodaci', true)",
         QString::fromUtf8("Nemate pravo ažuriranja korisnika."),
         QString::fromUtf8("Nemate pravo ažuriranja korisnika.")},
    };
    run.dm->connMain.Execute(cases[0].sql);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        dialogs.clear();
        framework::Guard([&] { run.dm->connMain.Execute(c.sql); });
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().last().kind, framework::MessageKind::Error);
        const QString shown = dialogs.lastText();
        EXPECT_TRUE(shown.startsWith(c.shown)) << shown.toStdString();
        for (const char* english : {"violates", "permission denied", "duplicate key", "ERROR:", "constraint"})
            EXPECT_FALSE(shown.contains(QLatin1String(english))) << shown.toStdString();
    }

    shell::IsprazniZapisnik();
    QFile f(QFileInfo(ini.path()).absolutePath() + "/LOG/welmo.log");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString zapisnik = QString::fromUtf8(f.readAll());
    for (const auto& c : cases)
        EXPECT_TRUE(zapisnik.contains(c.logged)) << c.logged.toStdString() << "\n" << zapisnik.toStdString();
}
