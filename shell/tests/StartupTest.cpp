// The start-up sequence of the main window: login by switch, settings file and dialog,
// module rights and tabs, the business entity, and the activity log.
#include "ShellTestDb.h"
#include "fiskal/TKWF.h"
#include "platform/ado/ActingScope.h"
#include "shell/CommonRights.h"
#include "shell/IzborAutorizacijaKorisnika.h"
#include "shell/Modul.h"
#include "shell/PostavkeIni.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/SettingsPassword.h"
#include "shell/VidljivostKartica.h"
#include "shell/frmPrijava.h"
#include "shell/frmRadnaOrganizacija.h"
#include "shell/vrpca/Ribbon.h"
#include "testsupport/ScriptedDialogs.h"

#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include <QDialog>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>

using namespace shelltest;

namespace {

// Carries the IDs and user numbers that SetUpTestSuite produces to the tests. The strings are
// braced upper-case ID texts as noviId and nadjeniId return them, so they compare directly with
// subjektText("ID") and idStavke.
struct Seed {
    QString prodaja, financijsko, skladisno;
    QString alfa, beta, gama;
    // The user numbers are uids from sysusers and stay 0 until SetUpTestSuite has created the
    // roles; the SQL of the tests uses them as UserID.
    int marko = 0; // modules Prodaja and Financijsko, default entity Alfa
    int petra = 0; // no module rights, no default entity
    // The process number is part of the role name, so process 4711 logs in as "marko_4711".
    // Expected texts must be built from markoIme and petraIme, never from a literal name.
    QString markoIme = shelltest::uloga("marko");
    QString petraIme = shelltest::uloga("petra");
};

// The static is built at the first call and lives until the process ends, so the suite set-up and
// the tests share one object. The rows behind it are shared too: a test that changes Marko's
// settings writes them back for the tests after it.
Seed& seed() {
    static Seed s;
    return s;
}

// Compares the whole caption and counts hidden tabs as well, so a tab can be looked up before
// asking whether it shows. Captions are the short names: "Financijsko" finds the tab, "Financijsko
// knjigovodstvo" does not. Without a match the result is -1, which Qt does not report as a visible
// tab, so an EXPECT_TRUE on a missing caption fails.
int tabIndex(QTabWidget* pc, const QString& natpis) {
    for (int i = 0; i < pc->count(); ++i)
        if (pc->tabText(i) == natpis)
            return i;
    return -1;
}

} // namespace

// Users, modules and entities are made once for the suite, while the activity log is emptied and
// the dialog script renewed for each test. A test can therefore compare log counts with fixed
// numbers, but has to reckon with settings rows that an earlier test left.
class Startup : public ::testing::Test {
protected:
    // The order follows the references: the settings rows need the module and entity IDs and the
    // uids, so modules, entities and roles come first and postavke and pravoModula after them.
    static void SetUpTestSuite() {
        // The suite's own modules and rights only.
        testsupport::oduzmiZadanaPrava();
        Seed& s = seed();
        // Short name and ordinal number count only when modul has to insert the row; a row already
        // there under this name is used as it stands.
        s.financijsko = modul("Financijsko knjigovodstvo", "Financijsko", 1);
        s.prodaja = modul("Prodaja", "Prodaja", 2);
        s.skladisno = modul(QString::fromUtf8("Skladišno poslovanje"), QString::fromUtf8("Skladišno"), 3);
        // The three entities differ in what the tests filter by: Alfa is an active legal person
        // with the form "Poduzeće", Beta an active "Obrt" that is no legal person, Gama an
        // inactive "Ostalo". The list of active entities is therefore Alfa, Beta, and the inactive
        // one is Gama alone.
        s.alfa = subjekt("Alfa");
        s.beta = subjekt("Beta", "Obrt", false);
        s.gama = subjekt("Gama", "Ostalo", true, true);
        // The tests repeat these passwords literally on their command lines and in the dialogs, so
        // a change here has to be made there as well.
        s.marko = korisnik(s.markoIme, "Marko-1");
        s.petra = korisnik(s.petraIme, "Petra-1");
        // The chosen modules are one string of braced IDs set side by side without a separator, as
        // in "{A}{B}"; the braces mark where one ends. The same call also inserts Marko's row in
        // Prava.
        postavke(s.marko, s.alfa, s.prodaja + s.financijsko);
        // The two flags are Pristup and Izmjena. Marko may open Prodaja but not change it, and may
        // do both in Financijsko; ModuleRightsAndTabs checks exactly this difference.
        pravoModula(s.marko, s.prodaja, true, false);
        pravoModula(s.marko, s.financijsko, true, true);
        // The empty entity becomes NULL, so Petra has no default and gets the entity dialog at
        // login. She has chosen modules but no PravaModuli row, which separates what her tabs show
        // from what she is allowed to do.
        postavke(s.petra, QString(), s.prodaja + s.skladisno);
        // The administrator's rights row (the initial data's, where the database holds it).
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO Prava (UserID) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM Prava WHERE UserID = 1)");
    }
    // Starts each test with an empty log, so brojAktivnosti gives the number of rows the test
    // itself caused. It goes over the owner's connection because it deletes rows.
    void SetUp() override { testsupport::vlasnikVeze(db()).Execute("DELETE FROM PregledAktivnosti"); }
    // Stands in for the user. Handlers given to onDialog serve one dialog each in the order they
    // were added, so they have to be queued before the call that opens the dialog.
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(Startup, LoginSwitchSignsInWithoutDialogAndLogsTheLogin) {
    // The settings object is declared before the Program so that it is destroyed after it. The
    // program's closing log lines are then already queued when ~Postavke flushes them into the
    // folder, which still exists.
    Postavke ini;
    // The settings switch is one argument although it contains a space; user name and password
    // follow "/login" as arguments of their own. Marko has a default entity, so no dialog is
    // scripted here.
    Program run({ini.sw(), "/login", seed().markoIme, "Marko-1"});
    // The window was built without its start-up sequence, so nothing has logged in yet; this call
    // runs the login, the settings load and the choice of the entity.
    run.main->FormShow();
    ASSERT_TRUE(run.main->prijavljen());
    // Asks the server for the role of the program's own connection, which proves that the login
    // really switched the connection and not only the name on the status bar.
    EXPECT_EQ(run.dm->connMain.ExecuteScalar("SELECT current_user").toString(), seed().markoIme);
    EXPECT_EQ(run.main->panel(0), "Korisnik: " + seed().markoIme);
    EXPECT_EQ(run.main->panel(1), "Poslovni subjekt: Alfa");
    EXPECT_EQ(run.dm->subjektText("ID"), seed().alfa);
    EXPECT_EQ(run.main->windowTitle(),
              "KW-ERP WELMO [" + server() + ", " + testsupport::suiteDatabaseName() + "]");
    ASSERT_NE(shell::FiskalniObjekt, nullptr);
    // The flag alone does not touch the title; PostaviCaption builds it again and appends the
    // fiscal part. The flag is set back afterwards because the object is reached through a shell
    // global.
    shell::FiskalniObjekt->setTESTmod(true);
    run.main->PostaviCaption();
    EXPECT_TRUE(run.main->windowTitle().endsWith("] | Fiskalizacija: TEST MOD"));
    shell::FiskalniObjekt->setTESTmod(false);

    // One activity row for the login, as the program writes it.
    const QString red =
        db().ExecuteScalar("SELECT RadnaOrganizacija || '|' || Modul || '|' || coalesce(Forma, '') "
                           "|| '|' || coalesce(Podatak, '') FROM PregledAktivnosti WHERE Akcija = "
                           "'PRIJAVA'")
            .toString();
    // Four fields joined by three bars: entity, module, form and data, the last two empty. The
    // coalesce calls matter, since in PostgreSQL a single NULL would turn the whole joined text
    // into NULL.
    EXPECT_EQ(red, "Alfa|WELMO||");
    // ExecuteScalar above yields a single value and would not reveal a second login row, hence the
    // count.
    EXPECT_EQ(brojAktivnosti("PRIJAVA"), 1);
}

TEST_F(Startup, SettingsFileUserAndScrambledPassword) {
    // The map entries are written through QSettings into a [User] section beside the hand-written
    // [Database] one. With name and password there, the start needs no "/login" switch.
    Postavke ini(
        {{"User/Name", seed().markoIme}, {"User/Password", shell::sakrijLozinkuZaPostavke("Marko-1")}});
    // Reads the file back to show that the stored text differs from the password; the login below
    // then proves that the program can still recover it.
    EXPECT_NE(QSettings(ini.path(), QSettings::IniFormat).value("User/Password").toString(), "Marko-1");
    Program run({ini.sw()});
    EXPECT_EQ(shell::putanjaPostavki(), ini.path());
    run.main->FormShow();
    EXPECT_TRUE(run.main->prijavljen());
    // Program's constructor deletes GlobalniParametri and sets it to null, so the user name found
    // here was set by this run and not by an earlier test.
    EXPECT_EQ(shell::GlobalniParametri->User, seed().markoIme);
}

TEST_F(Startup, WithoutSettingsFileTheDialogOpensEmpty) {
    // No "/INI datoteka=": postavke.ini beside the test program, which does not exist, so
    // the automatic login has no server and the dialog comes with the error.
    Program run({});
    bool dijalog = false;
    dialogs.onDialog([&](QDialog& d) {
        // The cast to a reference throws std::bad_cast when some other dialog opens, so a wrong
        // window cannot pass unnoticed. The other handlers rely on the same cast.
        auto& dlg = dynamic_cast<shell::TfrmPrijava&>(d);
        dijalog = true;
        EXPECT_TRUE(dlg.edtKorisnickoIme->text().isEmpty());
        EXPECT_TRUE(dlg.greskaKodPrijave.startsWith("Nije definiran naziv SQL servera."));
        // Rejecting the login dialog ends the start: nobody is signed in, the program is marked as
        // ending and no login row is written, which the checks after FormShow confirm.
        return QDialog::Rejected;
    });
    run.main->FormShow();
    // The checks inside the handler run only if the dialog opens. Without this flag a start that
    // skipped the dialog would pass them by not reaching them.
    EXPECT_TRUE(dijalog);
    EXPECT_FALSE(run.main->prijavljen());
    EXPECT_TRUE(shell::ProgramSeZavrsava());
    EXPECT_EQ(brojAktivnosti("PRIJAVA"), 0);
}

TEST_F(Startup, LoginSwitchAloneOpensTheDialog) {
    Postavke ini;
    // Another switch follows "/login" directly, so there is no user name or password to try and
    // the dialog has to ask for them.
    Program run({ini.sw(), "/login", "/nobg"});
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmPrijava&>(d);
        dlg.show();
        dlg.edtKorisnickoIme->setText(seed().markoIme);
        dlg.edtLozinka->setText("Marko-1");
        // Pressing the button runs the dialog's own login. Returning its result, rather than a
        // fixed Accepted, lets a failed login show up in the test.
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    run.main->FormShow();
    EXPECT_TRUE(run.main->prijavljen());
    // Zero means that the queued handler was used, so the login came through the dialog and not by
    // some way around it.
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST_F(Startup, WrongPasswordOnTheCommandLineBringsTheDialogWithTheError) {
    Postavke ini;
    // The role exists and only the password is wrong. The dialog therefore opens with the user
    // name filled in and the focus on the password, the one field left to correct.
    Program run({ini.sw(), "/login", seed().markoIme, "kriva"});
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmPrijava&>(d);
        EXPECT_EQ(dlg.greskaKodPrijave, QString::fromUtf8("Pogrešno korisničko ime ili lozinka."));
        EXPECT_EQ(dlg.edtKorisnickoIme->text(), seed().markoIme);
        EXPECT_TRUE(dlg.fokusNaLozinku);
        return QDialog::Rejected;
    });
    run.main->FormShow();
    EXPECT_FALSE(run.main->prijavljen());
}

TEST_F(Startup, ModuleRightsAndTabs) {
    Postavke ini;
    {
        // Each run stands in its own block so that the first Program is gone before the second
        // one's constructor deletes and resets the shell's globals.
        Program run({ini.sw(), "/login", seed().markoIme, "Marko-1"});
        run.main->FormShow();
        ASSERT_TRUE(run.main->prijavljen());
        // Drops the messages of the start, so that shown() and lastText() below speak only of the
        // rights checks.
        dialogs.clear();
        EXPECT_TRUE(shell::ProvjeriPravoModula("Prodaja", "Pristup", true));
        EXPECT_TRUE(shell::ProvjeriPravoModula("Financijsko knjigovodstvo", "Izmjena", true));
        EXPECT_TRUE(dialogs.shown().isEmpty());
        // Marko's row for Prodaja has Pristup 1 and Izmjena 0, so the same module passes the first
        // check and fails this one. With the last argument true the refusal is also told in a
        // message, while the granted checks above showed none.
        EXPECT_FALSE(shell::ProvjeriPravoModula("Prodaja", "Izmjena", true));
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Niste ovlašteni."));
        EXPECT_FALSE(shell::ProvjeriPravoModula("prodaja", "Pristup", false)) << "module names match exactly";
        // Both of Marko's rights rows have Brisanje 0, so this yes comes from the empty module
        // name: a check that names no module is not refused.
        EXPECT_TRUE(shell::ProvjeriPravoModula("", "Brisanje", false));

        // Chosen modules Prodaja and Financijsko; Alfa is a company, so its ledger shows.
        QTabWidget* pc = run.main->pcRibbon;
        // Tab 0 is the Program tab, which shows regardless of the chosen modules.
        EXPECT_TRUE(pc->isTabVisible(0));
        EXPECT_TRUE(pc->isTabVisible(tabIndex(pc, "Prodaja")));
        EXPECT_TRUE(pc->isTabVisible(tabIndex(pc, "Financijsko")));
        EXPECT_FALSE(pc->isTabVisible(tabIndex(pc, QString::fromUtf8("Skladišno"))));
        EXPECT_FALSE(pc->isTabVisible(tabIndex(pc, "Obrtnici")));
    }
    {
        // Petra has no module rights: she is told at start-up and refused everywhere.
        Program run({ini.sw(), "/login", seed().petraIme, "Petra-1"});
        // Petra's missing default entity brings the entity dialog during FormShow; without this
        // handler her login could not be completed.
        dialogs.onDialog([&](QDialog& d) {
            auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
            dlg.show();
            EXPECT_TRUE(dlg.odaberi(seed().alfa));
            dlg.btnPotvrdi->click();
            return dlg.result();
        });
        run.main->FormShow();
        ASSERT_TRUE(run.main->prijavljen());
        // The start may show several messages, so the notice is searched for among them. Only its
        // end is compared, because what comes before is not fixed here.
        bool rekli = false;
        for (const auto& s : dialogs.shown())
            rekli = rekli ||
                    s.text.endsWith("nema dodijeljena prava niti nad jednim modulom u tablici PravaModuli.");
        EXPECT_TRUE(rekli);
        dialogs.clear();
        EXPECT_FALSE(shell::ProvjeriPravoModula("Prodaja", "Pristup", true));
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Niste ovlašteni."));
        QTabWidget* pc = run.main->pcRibbon;
        // Skladišno is among the modules Petra chose, so its tab shows although she has no right
        // to it; Financijsko is not, so it stays hidden. Her choice decides the tabs here, and the
        // refusal above comes from the rights.
        EXPECT_TRUE(pc->isTabVisible(tabIndex(pc, QString::fromUtf8("Skladišno"))));
        EXPECT_FALSE(pc->isTabVisible(tabIndex(pc, "Financijsko")));
    }
}

// A user who has never chosen his modules starts with the tabs his module rights open (before,
// only the Program tab, until he ticked them in "Moje postavke" and signed in again).
TEST_F(Startup, AUserWithoutChosenModulesSeesTheModulesOfHisRights) {
    // NULL stands for "never chosen" in Marko's settings row. His rights rows stay untouched, so
    // Prodaja and Financijsko must come from them, and Skladišno, for which he has no row, must
    // stay hidden.
    Postavke ini;
    testsupport::vlasnikVeze(db()).Execute("UPDATE Postavke SET Moduli = NULL WHERE UserID = " +
                                           QString::number(seed().marko));
    {
        Program run({ini.sw(), "/login", seed().markoIme, "Marko-1"});
        run.main->FormShow();
        ASSERT_TRUE(run.main->prijavljen());
        QTabWidget* pc = run.main->pcRibbon;
        EXPECT_TRUE(pc->isTabVisible(tabIndex(pc, "Prodaja")));
        EXPECT_TRUE(pc->isTabVisible(tabIndex(pc, "Financijsko")));
        EXPECT_FALSE(pc->isTabVisible(tabIndex(pc, QString::fromUtf8("Skladišno"))));
    }
    // Puts back the list SetUpTestSuite wrote, the same two IDs in the same order, because later
    // tests count on Marko's chosen modules.
    testsupport::vlasnikVeze(db()).Execute("UPDATE Postavke SET Moduli = '" + seed().prodaja +
                                           seed().financijsko +
                                           "' WHERE UserID = " + QString::number(seed().marko));
}

TEST_F(Startup, ChoiceAmongSeveralBusinessEntities) {
    Postavke ini;
    Program run({ini.sw(), "/login", seed().petraIme, "Petra-1"});
    // Counts the openings of the entity dialog: one that is cancelled and one that is confirmed
    // make 2.
    int prikaza = 0;
    // First the entity dialog is cancelled: the login loop starts again (the switch's
    // credentials are tried before the dialog), then Beta is chosen.
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        ++prikaza;
        dlg.show();
        // IDs are collected instead of captions, so the comparison covers the order and the entity
        // behind each line. Gama is missing because the dialog opens on the active entities.
        QStringList ids;
        for (int i = 0; i < dlg.lstRadneOrganizacije->count(); ++i)
            ids << dlg.idStavke(i);
        EXPECT_EQ(ids, QStringList({seed().alfa, seed().beta})) << "active entities, ordered by name";
        dlg.btnOdustani->click();
        return dlg.result();
    });
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        ++prikaza;
        dlg.show();
        // "Obrti" lists the craftsman Beta only; "Neaktivni" with "Svi oblici" only Gama.
        dlg.cbOblici->setCurrentText("Obrti");
        // The list is filled again explicitly after the boxes are set, so the check does not
        // depend on whether a change made in code refills it by itself.
        dlg.PopuniListu();
        EXPECT_EQ(dlg.lstRadneOrganizacije->count(), 1);
        EXPECT_EQ(dlg.idStavke(0), seed().beta);
        // Both boxes change before the refill because the filters work together: Gama has the form
        // "Ostalo", so the form filter left on "Obrti" has to be widened along with the status.
        dlg.cbStatusi->setCurrentText("Neaktivni");
        dlg.cbOblici->setCurrentText("Svi oblici");
        dlg.PopuniListu();
        EXPECT_EQ(dlg.lstRadneOrganizacije->count(), 1);
        EXPECT_EQ(dlg.idStavke(0), seed().gama);
        dlg.cbStatusi->setCurrentText("Svi statusi");
        // "et" is found inside "Beta", so the filter also matches in the middle of a name. Beta
        // stays listed although no name contains "xyz": the text from the percent sign on does not
        // narrow the list.
        dlg.PostaviFilter("et%xyz");
        EXPECT_EQ(dlg.lstRadneOrganizacije->count(), 1);
        EXPECT_EQ(dlg.idStavke(0), seed().beta);
        // An apostrophe in the filter must reach the query as plain text. No name contains it, so
        // the list is empty and the query does not fail.
        dlg.PostaviFilter("a'b");
        EXPECT_EQ(dlg.lstRadneOrganizacije->count(), 0);
        dlg.PostaviFilter("");
        // With the filter empty and both boxes on their widest setting, the three seeded entities
        // are listed again. Beta has to be back in the list before it can be selected.
        EXPECT_EQ(dlg.lstRadneOrganizacije->count(), 3);
        EXPECT_TRUE(dlg.odaberi(seed().beta));
        EXPECT_TRUE(dlg.btnPotvrdi->isEnabled());
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    run.main->FormShow();
    EXPECT_EQ(prikaza, 2);
    ASSERT_TRUE(run.main->prijavljen());
    EXPECT_EQ(run.dm->subjektText("ID"), seed().beta);
    EXPECT_EQ(run.main->panel(1), "Poslovni subjekt: Beta");
    // The login row names the entity chosen in the second dialog, so the cancelled first round
    // left no mark in it.
    EXPECT_EQ(db().ExecuteScalar("SELECT RadnaOrganizacija FROM PregledAktivnosti WHERE Akcija = 'PRIJAVA'")
                  .toString(),
              "Beta");
    // Beta is a craftsman who is no legal person: Prodaja shows, the ledgers do not.
    QTabWidget* pc = run.main->pcRibbon;
    EXPECT_TRUE(pc->isTabVisible(tabIndex(pc, "Prodaja")));
}

TEST_F(Startup, DefaultEntityButtonTogglesTheDefault) {
    Postavke ini;
    Program run({ini.sw(), "/login", seed().markoIme, "Marko-1"});
    run.main->FormShow();
    ASSERT_TRUE(run.main->prijavljen());
    // The dialog is opened directly over a signed-in session, so choosing a line in it is separate
    // from the entity the program works with.
    shell::TfrmRadnaOrganizacija dlg(run.main.get());
    dlg.show();
    ASSERT_TRUE(dlg.odaberi(seed().beta));
    dlg.btnDefault->click();
    // Reads the default straight from the table. When the column is NULL the joined text is NULL
    // too and arrives as an empty string, which is how the test recognizes "no default".
    auto def = [&] {
        return db()
            .ExecuteScalar(QString("SELECT '{' || upper(DefaultRadnaOrganizacijaID::text) || '}' FROM "
                                   "Postavke WHERE UserID = %1")
                               .arg(seed().marko))
            .toString();
    };
    EXPECT_EQ(def(), seed().beta);
    // The button acts on the selected line, so Beta is selected again before the second press. As
    // Beta is the default by now, this press clears it instead of setting it.
    ASSERT_TRUE(dlg.odaberi(seed().beta));
    dlg.btnDefault->click();
    EXPECT_TRUE(def().isEmpty());
    // Cancelling keeps the entity that was current.
    dlg.btnOdustani->click();
    // Neither the selection of Beta nor the two presses of the default button moved the program
    // away from Alfa; cancelling leaves it there.
    EXPECT_EQ(run.dm->subjektText("ID"), seed().alfa);
    // Marko's default entity back, as the administrator writes another user's settings.
    testsupport::vlasnikVeze(db()).Execute(
        QString("UPDATE Postavke SET DefaultRadnaOrganizacijaID = %1 WHERE UserID = %2")
            .arg(sql(seed().alfa))
            .arg(seed().marko));
}

TEST_F(Startup, ActivityLogRules) {
    Postavke ini;
    Program run({ini.sw(), "/login", seed().markoIme, "Marko-1"});
    run.main->FormShow();
    ASSERT_TRUE(run.main->prijavljen());
    // Removes the row of the login just made, so that only the four calls below count.
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM PregledAktivnosti");
    // The name has 8 characters of prefix and 60 of x, 68 in all. The expected row holds 42 x: the
    // first 50 characters are kept, and without the prefix 50 - 8 = 42 remain.
    const QString dugo = QString("Ispis - ") + QString(60, 'x');
    // Covers three rules in one call: an empty module is logged as "Program", the prefix "Ispis -
    // " is taken off the form name, and an apostrophe in the data survives the way into the table.
    shell::UpisiAktivnost("Alfa", "", "Ispis - Kartica konta", "Ispis izvješća", "it's");
    shell::UpisiAktivnost("Alfa", "Prodaja", QString::fromUtf8("Izvještaj"), "Pregled", "");
    shell::UpisiAktivnost("Alfa", "Prodaja", "Naslov", "Pristup", "");
    shell::UpisiAktivnost("Alfa", "Prodaja", dugo, "Pristup", "");
    const QString redovi =
        db().ExecuteScalar(
                "SELECT string_agg(Modul || '|' || coalesce(Forma, '') || '|' || Podatak, ';' ORDER BY "
                "Forma) FROM PregledAktivnosti")
            .toString();
    // Four calls give three entries. They are ordered by form name, so the one with the empty form
    // comes first, then "Kartica konta", then the shortened x name.
    EXPECT_EQ(redovi, "Prodaja||;Program|Kartica konta|it's;Prodaja|" + QString(42, 'x') + "|");
}

TEST_F(Startup, AuthorizationByAnotherUser) {
    Postavke ini;
    Program run({ini.sw(), "/login", seed().petraIme, "Petra-1"});
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        dlg.show();
        dlg.odaberi(seed().alfa);
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    run.main->FormShow();
    ASSERT_TRUE(run.main->prijavljen());

    // Opens a new authorization dialog per call, signs in the named user and returns the dialog's
    // result. filterPrava is an SQL condition on the module rights, and opisPrava is the text the
    // refusal message repeats.
    auto autoriziraj = [&](const QString& korisnik, const QString& lozinka, const QString& filterPrava) {
        shell::TfrmIzborAutorizacijaKorisnika dlg(run.main.get());
        dlg.filterPravaModuli = filterPrava;
        dlg.opisPrava = "Izmjena cijene";
        dlg.show();
        // The position is looked up first and applied only after the proposed user has been
        // checked, since setting it replaces the proposal.
        const int i = dlg.cmbKorisnici->findText(korisnik);
        EXPECT_GE(i, 0) << korisnik.toStdString();
        EXPECT_EQ(dlg.cmbKorisnici->currentText(), seed().petraIme) << "the signed-in user is proposed";
        EXPECT_EQ(dlg.cmbKorisnici->findText("dbo"), -1) << "the owner is listed only when asked for";
        dlg.cmbKorisnici->setCurrentIndex(i);
        dlg.edtPass->setText(lozinka);
        dlg.btnIzaberi->click();
        EXPECT_FALSE(dlg.btnPomoc->isVisible()) << "no administration socket";
        return dlg.result();
    };
    dialogs.clear();
    // The filter is empty here, so only the password can be the reason for the refusal.
    EXPECT_EQ(autoriziraj(seed().markoIme, "kriva", ""), shell::TfrmIzborAutorizacijaKorisnika::kAbort);
    EXPECT_EQ(dialogs.lastText(), "Neispravna autorizacija.");
    // The same user with the right password, now with a condition his PravaModuli row for Prodaja
    // fulfils.
    EXPECT_EQ(autoriziraj(seed().markoIme, "Marko-1", "Modul = 'Prodaja'"), QDialog::Accepted);
    // Petra's password is right but she has no row for Prodaja. The password is accepted and the
    // missing right is reported, in a different message from the one for a failed sign-in.
    EXPECT_EQ(autoriziraj(seed().petraIme, "Petra-1", "Modul = 'Prodaja'"),
              shell::TfrmIzborAutorizacijaKorisnika::kAbort);
    EXPECT_EQ(dialogs.lastText(), "Nemate potrebna prava:\r\nIzmjena cijene");

    // Only the database owner: it alone is listed, under the login that owns the database, and
    // the password has the focus.
    shell::TfrmIzborAutorizacijaKorisnika vlasnik(run.main.get());
    vlasnik.filterKorisniciSamoDBO = true;
    vlasnik.show();
    ASSERT_EQ(vlasnik.cmbKorisnici->count(), 1);
    // The expected name is asked of the server, the owner of the current database, because the
    // login that owns it depends on the test cluster.
    EXPECT_EQ(vlasnik.cmbKorisnici->itemText(0),
              db().ExecuteScalar("SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = "
                                 "current_database()")
                  .toString());

    // Nobody holds the right: the dialog is on the screen with its size first, then it says so.
    dialogs.clear();
    shell::TfrmIzborAutorizacijaKorisnika nitko(run.main.get());
    nitko.filterKorisnici = "RobnoDozvoliOdlazakRobeUMinus = 1";
    nitko.opisPrava = "Pravo za odlazak robe u minus";
    nitko.show();
    EXPECT_EQ(nitko.cmbKorisnici->count(), 0);
    EXPECT_EQ(dialogs.shown().size(), 0) << "no message box inside the dialog's own showing";
    // The message is put off until the dialog is on the screen, so it waits in the event queue.
    // Processing the events here delivers it; before this call the number of messages has to be 0,
    // after it exactly 1.
    QApplication::processEvents();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "Nema korisnika s potrebnim pravima: \r\nPravo za odlazak robe u minus\r\n"
                                  "Tekući korisnik: " +
                                      seed().petraIme +
                                      "\r\n\r\nTo pravo korisniku daje administrator u prozoru \"Korisnici\" "
                                      "(Program > Matični podaci > Korisnici).");
    EXPECT_GE(nitko.width(), nitko.sizeHint().width());
}

TEST_F(Startup, StatusBarPeriodAndClosing) {
    Postavke ini;
    // Marko's settings rows, as the administrator writes them for him.
    testsupport::vlasnikVeze(db()).Execute(
        QString("INSERT INTO BlagajnaPostavke (UserID, Godina) VALUES (%1, 2026)").arg(seed().marko));
    Program run({ini.sw(), "/login", seed().markoIme, "Marko-1"});
    run.main->FormShow();
    ASSERT_TRUE(run.main->prijavljen());
    QTabWidget* pc = run.main->pcRibbon;
    // The year panel belongs to the tab in front: on Blagajna it shows the Godina of the row
    // inserted above, and on the Program tab the panel is empty again.
    pc->setCurrentIndex(tabIndex(pc, "Blagajna"));
    EXPECT_EQ(run.main->panel(2), "Godina: 2026");
    EXPECT_TRUE(run.main->panel(3).isEmpty());
    pc->setCurrentIndex(0);
    EXPECT_TRUE(run.main->panel(2).isEmpty());

    // While another window's entry holds the session's transaction, what a window that is not
    // that one does waits for the entry's end (it would go with the entry's cancel) and the
    // program log says so, without a message; the entry goes on, and once it is cancelled the
    // activity log has the other window's row.
    {
        // The two widgets are never shown. They serve only as identities, one for the window whose
        // entry is open and one for the window that acts meanwhile.
        QWidget unos;
        QWidget drugi;
        ado::TADOConnection& veza = run.dm->connMain;
        veza.BeginTrans();
        // The transaction has to be open before it can be held for a window, and it has to be this
        // connection's, the one the program writes its activity rows over.
        veza.HoldTransaction(&unos, &unos);
        {
            // Within this block the other window counts as the one acting, which makes the log
            // call below wait. The scope ends with the inner braces, before the state is checked.
            ado::ActingScope rad(&drugi);
            shell::UpisiAktivnost("Alfa", "Matični podaci", "Banke", "Izmijenjen zapis", "Oznaka: BNV");
        }
        // The delayed row neither committed nor cancelled the open entry.
        EXPECT_TRUE(veza.InTransaction());
        EXPECT_EQ(brojAktivnosti("Izmijenjen zapis"), 0);
        veza.RollbackTrans();
        // A row written inside the entry would have vanished with the rollback. Finding one right
        // after it shows that the waiting row was written once the transaction had ended.
        EXPECT_EQ(brojAktivnosti("Izmijenjen zapis"), 1);
        // With no entry open the same call writes at once, so the count goes from 1 to 2.
        shell::UpisiAktivnost("Alfa", "Matični podaci", "Banke", "Izmijenjen zapis", "Oznaka: BNV");
        EXPECT_EQ(brojAktivnosti("Izmijenjen zapis"), 2);
    }
    // Closing asks every time; No keeps the program running, Yes logs the exit.
    run.main->show();
    // The answer is queued first because close() asks its question before it returns. The text
    // names the question this answer is meant for.
    dialogs.answer(QMessageBox::No, QString::fromUtf8("Želite izaći iz programa?"));
    // close() returns false when the window refuses to close, and at that point neither a sign-out
    // row nor a backup may exist.
    EXPECT_FALSE(run.main->close());
    EXPECT_EQ(brojAktivnosti("ODJAVA"), 0);
    // What the user does goes into the program log as well, in words; opening a window does not.
    shell::UpisiAktivnost("Alfa", "Matični podaci", "Poslovni partneri", "Dodan zapis",
                          "Naziv: Kupac d.o.o.");
    shell::UpisiAktivnost("Alfa", "Matični podaci", "Poslovni partneri", "Pristup", QString());
    EXPECT_EQ(run.backupiPriIzlasku, 0);
    dialogs.answer(QMessageBox::Yes, QString::fromUtf8("Želite izaći iz programa?"));
    EXPECT_TRUE(run.main->close());
    EXPECT_EQ(brojAktivnosti("ODJAVA"), 1);
    EXPECT_EQ(run.backupiPriIzlasku, 1);
    // Log lines can still be waiting in memory, so they are flushed before the file is read. The
    // LOG folder stands beside the settings file, inside this test's own temporary folder.
    shell::IsprazniZapisnik();
    QFile f(QFileInfo(ini.path()).absolutePath() + "/LOG/welmo.log");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QString log = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(log.contains(QString::fromUtf8(
        "<AKTIVNOST> • Matični podaci / Poslovni partneri: Dodan zapis - Naziv: Kupac d.o.o.")))
        << log.toStdString();
    // The word is searched in the whole log, so no other line written during this run may contain
    // "Pristup" either.
    EXPECT_FALSE(log.contains("Pristup")) << log.toStdString();
    // The row that had to wait is told in the program log with the reason for the wait, although
    // no message box showed it.
    EXPECT_TRUE(log.contains(
        QString::fromUtf8("<AKTIVNOST> • Matični podaci / Banke: Izmijenjen zapis - u dnevnik aktivnosti "
                          "upisuje se kad se spremi ili odustane od unosa u drugom prozoru")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QString::fromUtf8("<ODJAVA> • Izlaz iz programa, korisnik ") + seed().markoIme))
        << log.toStdString();
}

TEST_F(Startup, PostingYearSwitch) {
    Postavke ini;
    testsupport::vlasnikVeze(db()).Execute(
        QString("INSERT INTO FinancijskoPostavke (UserID, KnjizenjeGodina) VALUES (%1, 2025)")
            .arg(seed().marko));
    // An earlier test may have left Marko a cash desk row with another year. Deleting before
    // inserting leaves one row with 2025, which the joined query below relies on.
    testsupport::vlasnikVeze(db()).Execute(
        QString("DELETE FROM BlagajnaPostavke WHERE UserID = %1").arg(seed().marko));
    testsupport::vlasnikVeze(db()).Execute(
        QString("INSERT INTO BlagajnaPostavke (UserID, Godina) VALUES (%1, 2025)").arg(seed().marko));
    // Marko's rows are his and the administrator's to read.
    auto stanje = [] {
        return testsupport::vlasnikVeze(db())
            .ExecuteScalar(
                QString("SELECT F.KnjizenjeGodina || ' ' || to_char(F.KnjizenjeOdDatuma, 'DD.MM.YYYY') "
                        "|| ' ' || to_char(F.PrikazDoDatuma, 'DD.MM.YYYY') || ' ' || B.Godina FROM "
                        "FinancijskoPostavke F, BlagajnaPostavke B WHERE F.UserID = %1 AND B.UserID = %1")
                    .arg(seed().marko))
            .toString();
    };
    {
        // A year that is not a number changes nothing: the posting year read afterwards is still
        // the 2025 inserted above.
        Program run({ini.sw(), "/login", seed().markoIme, "Marko-1", "/godina=abcd"});
        run.main->FormShow();
        ASSERT_TRUE(run.main->prijavljen());
    }
    EXPECT_EQ(testsupport::vlasnikVeze(db())
                  .ExecuteScalar(QString("SELECT KnjizenjeGodina FROM FinancijskoPostavke WHERE UserID = %1")
                                     .arg(seed().marko))
                  .toInt(),
              2025);
    {
        // One switch moves both areas. With 2019 the ledger gets the posting year 2019, a start on
        // 01.01.2019 and a display end on 31.12.2019, and the cash desk gets the year 2019.
        Program run({ini.sw(), "/login", seed().markoIme, "Marko-1", "/godina=2019"});
        run.main->FormShow();
        ASSERT_TRUE(run.main->prijavljen());
        EXPECT_EQ(stanje(), "2019 01.01.2019 31.12.2019 2019");
        // The same panel that shows the year on the cash desk's tab shows the ledger's start date
        // here, taken from the row the switch has just changed.
        run.main->pcRibbon->setCurrentIndex(tabIndex(run.main->pcRibbon, "Financijsko"));
        EXPECT_EQ(run.main->panel(2), "Od datuma: 01.01.2019");
    }
}

TEST_F(Startup, SentEmailLog) {
    Postavke ini;
    Program run({ini.sw(), "/login", seed().markoIme, "Marko-1"});
    run.main->FormShow();
    ASSERT_TRUE(run.main->prijavljen());
    // Only recipient, subject and attachment are passed. The entity in the stored row is the one
    // current in the program, here Marko's default Alfa.
    shell::EvidentirajSlanjeEmaila("kupac@example.com", "Račun 1", "/tmp/racun1.pdf");
    // The sending time cannot be known exactly, so the query only asks whether it lies within the
    // last hour; joined to text the answer reads "true".
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT '{' || upper(RadnaOrganizacijaID::text) || '}|' || EmailPrimatelja || '|' || "
                      "LokacijaINazivPrivitka || '|' || (DatumVrijemeSlanja > now() - interval '1 hour') "
                      "FROM EvidencijaSlanjaMailova")
                  .toString(),
              seed().alfa + "|kupac@example.com|/tmp/racun1.pdf|true");
}

// The settings file keeps the auto-login password: a file or folder others may read is
// reported at start, and a file the program creates is its owner's alone.
TEST_F(Startup, SettingsOpenToOthersAreReportedAtStart) {
    using P = QFileDevice;
    // This is mode 0600 for the file, and with the owner's execute bit added 0700 for the folder.
    // The cases below add group and other bits to these two.
    const auto owner = P::ReadOwner | P::WriteOwner;
    const auto ownerDir = owner | P::ExeOwner;
    // A case gives the modes of file and folder and the advice expected, the file's before the
    // folder's. Execute for the group alone (0710) passes, while execute for others alone (0701)
    // already brings "chmod 700". The last case turns lozinka off and expects silence despite open
    // modes.
    const struct {
        QFileDevice::Permissions file, folder;
        QStringList warnings;
        bool lozinka = true;
    } cases[] = {
        {owner, ownerDir, {}},
        {owner, ownerDir | P::ExeGroup, {}}, // 0710: the server's user passes through
        {owner | P::ReadGroup | P::ReadOther, ownerDir, {"chmod 600"}},
        {owner, ownerDir | P::ReadGroup | P::ExeGroup | P::ReadOther | P::ExeOther, {"chmod 700"}},
        {owner | P::ReadOther, ownerDir | P::ExeOther, {"chmod 600", "chmod 700"}},
        // Without a password in it (the user logs in with "/login") there is nothing to keep
        // from others: no warning, the start goes on.
        {owner | P::ReadGroup | P::ReadOther, ownerDir | P::ReadOther | P::ExeOther, {}, false},
    };
    for (const auto& c : cases) {
        const QMap<QString, QString> kljucevi{{"User/Name", seed().markoIme},
                                              {"User/Password", shell::sakrijLozinkuZaPostavke("Marko-1")}};
        Postavke ini(c.lozinka ? kljucevi : QMap<QString, QString>{});
        const QString folder = QFileInfo(ini.path()).absolutePath();
        // The modes are set after the Postavke object has written the file, because its
        // constructor sets the file to the owner's modes itself.
        ASSERT_TRUE(QFile::setPermissions(ini.path(), c.file));
        ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
        // A separate collector for each case keeps the warnings of one case out of the comparison
        // of the next.
        testsupport::ScriptedDialogs seen;
        {
            // Without a password in the file the login has to come from the command line, so the
            // program still starts and the missing warning is not just the result of a failed
            // start.
            Program run(c.lozinka ? QStringList{ini.sw()}
                                  : QStringList{ini.sw(), "/login", seed().markoIme, "Marko-1"});
            run.main->FormShow();
            EXPECT_TRUE(run.main->prijavljen());
        }
        // Cuts the advice out of the message: one character past the start of "(chmod" skips the
        // bracket, and nine characters take "chmod 600". A warning without such advice gives
        // position -1, so its first nine characters are taken and the comparison fails visibly.
        QStringList warnings;
        for (const auto& m : seen.shown())
            if (m.kind == framework::MessageKind::Warning)
                warnings << m.text.mid(m.text.lastIndexOf("(chmod") + 1, 9);
        EXPECT_EQ(warnings, c.warnings) << std::hex << c.file.toInt() << " " << c.folder.toInt();
        QFile::setPermissions(folder, ownerDir);
    }

    QTemporaryDir dir;
    // The path of the settings file is a shell global, so it is kept here and put back at the end
    // of the test.
    const QString saved = shell::PostavkeIniDatoteka;
    shell::PostavkeIniDatoteka = dir.filePath("nova.ini");
    // The file does not exist yet, so this call creates it, and the mode checked below is the one
    // the program gives to a new file.
    shell::pisiLozinku("User/Password", "Marko-1");
    // Qt also reports the current user's own access as separate bits. The mask keeps only the
    // owner, group and other bits, so the result can be compared with 0600 exactly.
    const auto modeBits =
        ownerDir | P::ReadGroup | P::WriteGroup | P::ExeGroup | P::ReadOther | P::WriteOther | P::ExeOther;
    EXPECT_EQ(QFileInfo(shell::PostavkeIniDatoteka).permissions() & modeBits, owner);
    EXPECT_EQ(shell::citajLozinku("User/Password"), "Marko-1");
    shell::PostavkeIniDatoteka = saved;
}

// The fiscal settings keep the FTP password through the shell's scrambler, whole with
// Croatian letters (the scrambler works on UTF-8 bytes).
TEST_F(Startup, FtpPasswordWithCroatianLettersSurvivesTheSettingsFile) {
    Postavke ini;
    Program run({ini.sw(), "/login", seed().markoIme, "Marko-1"});
    // The fiscal object exists as soon as the program is built, so this test needs no FormShow and
    // no login.
    ASSERT_NE(shell::FiskalniObjekt, nullptr);
    const QString lozinka = "Šifra čćđšž ČĆĐŠŽ €";
    const QString stored = shell::FiskalniObjekt->SakrijLozinku(lozinka);
    EXPECT_FALSE(stored.contains("čćđ"));
    // The same stored text is read back by the shell's function and by the fiscal object; both
    // must give the whole password, otherwise one of them could not read what the other keeps.
    EXPECT_EQ(shell::otkrijLozinkuIzPostavki(stored), lozinka);
    EXPECT_EQ(shell::FiskalniObjekt->OtkrijLozinku(stored), lozinka);
}

TEST_F(Startup, TheProductWebServiceIsCheckedThenReportedToAndTheLastStepsRun) {
    // The expected calls are compared as a whole list, so a missing, an extra or a displaced call
    // fails the case. PokreniNaKrajuStarta closes each list, whatever the state of the service.
    struct Case {
        const char* name;
        const char* apiRoot;   // the "welmoapi" settings row's root address (none: no row)
        const char* connected; // the check's answer
        QStringList calls;     // in order
    };
    // A notice is recorded as the operation, a colon and its text, the form the PozoviWebApi
    // function below builds.
    const QString indeks = "welmoobavjesti:Nije dodan constrain "
                           "POSBlagajnaZaglavlja.IX_POSBlagajnaZaglavlja_RO_PJ_BLA_Dok_God_Broj.";
    const Case cases[] = {
        {"service answers",
         "https://api.example.invalid",
         "F_OK",
         {"check_connection", indeks, "ProvjeriNaziveRobeUStavkama", "checkwelmoposlovnisubjektidatabases",
          "checkwelmoposlovnejedinice", "checkwelmoposlovnisubjektisoftware",
          QString::fromUtf8("welmoobavjesti:Isključena je provjera novih verzija softvera"),
          "PokreniNaKrajuStarta"}},
        {"service down", "https://api.example.invalid", "", {"check_connection", "PokreniNaKrajuStarta"}},
        // A fresh installation has no settings of the service: it is neither asked nor missed.
        {"service not set up", nullptr, "F_OK", {"PokreniNaKrajuStarta"}},
        {"service with an empty root", "  ", "F_OK", {"PokreniNaKrajuStarta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The administrator sets the web service up.
        testsupport::connOwner().Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
        // No row at all and a row with a blank address are two different cases here, but both must
        // count as "not set up".
        if (c.apiRoot)
            testsupport::connOwner().Execute(
                QString("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('welmoapi', '%1')")
                    .arg(QString::fromLatin1(c.apiRoot)));
        Postavke ini;
        // The last switch turns the update check off, which the program reports to the service as
        // the notice that stands last among the expected web calls.
        Program run({ini.sw(), "/login", seed().markoIme, "Marko-1", "/NeProvjeravajNadogradnju"});
        QStringList pozivi;
        shell::UslugeMreze& m = shell::uslugeMreze();
        const QString connected = QString::fromLatin1(c.connected);
        // Replaces the functions Program's constructor has installed, so it must come after the
        // constructor and before FormShow, which makes the calls.
        m.PozoviWebApi = [&](const QString& op, const QString&, const QMap<QString, QString>& p) {
            pozivi << (p.contains("Obavjest") ? op + ":" + p.value("Obavjest") : op);
            QJsonObject o;
            // A service that is down is played by a reply without the "connected" entry, not by a
            // missing reply.
            if (op == "check_connection" && !connected.isEmpty())
                o["connected"] = connected;
            return std::optional<QJsonObject>(o);
        };
        m.ProvjeriNaziveRobeUStavkama = [&] {
            pozivi << "ProvjeriNaziveRobeUStavkama";
            return false;
        };
        m.PokreniNaKrajuStarta = [&] { pozivi << "PokreniNaKrajuStarta"; };
        dialogs.clear();
        run.main->FormShow();
        ASSERT_TRUE(run.main->prijavljen());
        EXPECT_EQ(pozivi, c.calls);
        // The blanks are trimmed as the program is expected to do it: "  " is no address, so the
        // service counts as not set up.
        const bool postavljen = c.apiRoot && !QString::fromLatin1(c.apiRoot).trimmed().isEmpty();
        EXPECT_EQ(shell::WebServisAktivan, postavljen && !connected.isEmpty());
        bool nijeAktivan = false;
        for (const auto& d : dialogs.shown())
            nijeAktivan = nijeAktivan || d.text.contains("Web servis trenutno nije aktivan");
        // The user hears of an inactive service only where one is set up and does not answer; in
        // the other cases the message must be absent.
        EXPECT_EQ(nijeAktivan, postavljen && connected.isEmpty());
    }
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'welmoapi'");
}

TEST_F(Startup, AFailedSettingsLoadOffersTheProgramUpdate) {
    // Marko's rows are complete, so the failure is the only message of the load.
    testsupport::vlasnikVeze(db()).Execute(
        QString("INSERT INTO Prava (UserID) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM Prava WHERE "
                "UserID = %1)")
            .arg(seed().marko));
    Postavke ini;
    Program run({ini.sw()});
    // The login is done directly on the data module, without FormShow, so the settings are not
    // loaded until the test calls UcitajPostavke with the broken query in place.
    ASSERT_TRUE(run.dm->Login(server(), testsupport::suiteDatabaseName(), seed().markoIme, "Marko-1"));
    // A query the database cannot answer (as after a program update without the database's).
    run.dm->qFakturiranjeRoba.SQL.SetText("SELECT ID, Naziv FROM NepostojecaTablicaRobe");
    QStringList otvoreni;
    // The message's own buttons are numbered from the base in their order: "Nadogradi" is the
    // first, "Zatvori" the second.
    const int nadogradi = framework::kCustomButtonBase;
    const int zatvori = framework::kCustomButtonBase + 1;

    // "Zatvori": nothing more. "Nadogradi" without an update window in this installation:
    // the user is told so.
    for (int odgovor : {zatvori, nadogradi}) {
        dialogs.clear();
        dialogs.answer(odgovor, QString::fromUtf8("Moguće da baza nije nadograđena."));
        EXPECT_FALSE(shell::UcitajPostavke());
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        // After "Zatvori" the last text is still the question itself, so the notice about the
        // unavailable update may be found only after "Nadogradi".
        const bool upozorenje =
            dialogs.lastText().contains(QString::fromUtf8("Nadogradnja programa nije dostupna"));
        EXPECT_EQ(upozorenje, odgovor == nadogradi);
    }

    // With the update window registered, "Nadogradi" shows it modally.
    framework::FormRegistry::instance().registerForm(
        "TfrmPreuzimanjeNoveVerzije", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // The registry is shared by the whole process, so the window is registered only after
            // the loop above, which needs it to be absent.
            auto* d = new QDialog(owner);
            d->setWindowTitle("Preuzimanje nove verzije");
            return d;
        });
    dialogs.clear();
    dialogs.answer(nadogradi, QString::fromUtf8("Moguće da baza nije nadograđena."));
    // Stands for the user closing the update window. Its title is noted, which proves that the
    // registered window was the one opened.
    dialogs.onDialog([&](QDialog& d) {
        otvoreni << d.windowTitle();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(shell::UcitajPostavke()) << "the load failed either way";
    EXPECT_EQ(otvoreni, QStringList{"Preuzimanje nove verzije"});
}

TEST_F(Startup, EntityDialogFollowsTheDisplayScaleAndFramesTheFocusedEntity) {
    Postavke ini;
    Program run({ini.sw()});
    ASSERT_TRUE(run.dm->Login(server(), testsupport::suiteDatabaseName(), seed().markoIme, "Marko-1"));
    ASSERT_TRUE(shell::UcitajPostavke());
    for (int skala : {0, 150}) {
        shell::PostotakPrikaza = skala;
        shell::TfrmRadnaOrganizacija dlg(run.main.get());
        // The size is taken before show() because the scale is applied while the dialog is being
        // shown. Scale 0 leaves the size alone; with 150 a dialog of 400 x 300 becomes 600 x 450.
        const QSize prije = dlg.size();
        dlg.show();
        EXPECT_EQ(dlg.size(), skala ? prije * skala / 100 : prije) << skala;
        dlg.hide();
    }
    // The scale is a shell global that outlives the dialogs, so it returns to 0 before the next
    // one is made.
    shell::PostotakPrikaza = 0;

    // The entity item draws a frame where it has the keyboard focus, and only there.
    shell::TfrmRadnaOrganizacija dlg(run.main.get());
    dlg.show();
    ASSERT_GT(dlg.lstRadneOrganizacije->count(), 0);
    // Paints the first line through the list's own delegate onto a white picture. The given state
    // replaces the one taken from the widget, so two pictures differ only by the focus flag and
    // not by where the focus really is.
    auto crtaj = [&](QStyle::State stanje) {
        QImage slika(300, 34, QImage::Format_ARGB32);
        slika.fill(Qt::white);
        QPainter p(&slika);
        QStyleOptionViewItem o;
        o.initFrom(dlg.lstRadneOrganizacije);
        o.rect = slika.rect();
        o.state = stanje;
        dlg.lstRadneOrganizacije->itemDelegate()->paint(&p, o,
                                                        dlg.lstRadneOrganizacije->model()->index(0, 0));
        p.end();
        return slika;
    };
    const QImage bez = crtaj(QStyle::State_Enabled);
    const QImage sFokusom = crtaj(QStyle::State_Enabled | QStyle::State_HasFocus);
    // Differing pixels are counted separately for the outermost ring and for the inside. The ring
    // of a 300 x 34 picture has 10200 - 9536 = 664 pixels, so asking for more than 100 also
    // accepts a dotted frame.
    int razlika = 0, unutra = 0;
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 34; ++y)
            if (bez.pixel(x, y) != sFokusom.pixel(x, y))
                ++((x == 0 || y == 0 || x == 299 || y == 33) ? razlika : unutra);
    EXPECT_GT(razlika, 100) << "a frame along the item's edge";
    EXPECT_EQ(unutra, 0) << "the item itself is drawn the same";
}

// The entity chooser offers the entities' register ("Ažuriranje") to the users who may maintain
// the entities (the general right "RadneOrganizacije", as the ribbon's "Poslovni subjekti" asks);
// a receptionist without it sees the button off with the reason and is refused if it is pressed.
// Both users are made as the administrator makes them, each given his job's rights.
TEST_F(Startup, TheEntityChooserOffersTheRegisterOnlyToAUserWithTheRight) {
    const QString recepcionar = uloga("recepcionar");
    const QString referent = uloga("referent");
    // The two users differ in the right that matters: the first gets access to one module only,
    // the second the general right "RadneOrganizacije". Neither has a default entity, so both are
    // asked to choose one.
    testsupport::kreirajKorisnikaPrograma(recepcionar, "Recepcija-1");
    testsupport::dajPravoModulaKorisniku(recepcionar, "Recepcija", "Pristup");
    testsupport::kreirajKorisnikaPrograma(referent, "Referent-1");
    testsupport::dajOpcePravoKorisniku(referent, "RadneOrganizacije");
    const struct {
        QString ime, lozinka;
        bool ponudjeno;
    } slucajevi[] = {
        {recepcionar, "Recepcija-1", false},
        {referent, "Referent-1", true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.ime.toStdString());
        Postavke ini;
        Program run({ini.sw(), "/login", c.ime, c.lozinka, "/nobg"});
        // Set inside the handler, to prove that the chooser opened and its checks were run.
        bool izbor = false;
        dialogs.onDialog([&](QDialog& d) {
            auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
            izbor = true;
            dlg.show();
            EXPECT_EQ(dlg.btnAzuriranje->isEnabled(), c.ponudjeno);
            EXPECT_EQ(dlg.btnAzuriranje->toolTip(),
                      c.ponudjeno ? QString()
                                  : QString::fromUtf8("Niste ovlašteni za ažuriranje poslovnih subjekata."));
            if (!c.ponudjeno) {
                dialogs.clear();
                dialogs.answer(QMessageBox::Ok, "Niste ovlašteni za ažuriranje poslovnih subjekata.");
                // Qt ignores a click on a disabled button, so the handler is called directly. The
                // refusal must come from the rights check itself and not only from the button
                // being off.
                dlg.btnAzuriranjeClick();
                EXPECT_EQ(dialogs.pendingAnswers(), 0) << "the refusal is told";
            }
            // The choice goes on for both users: lacking the right to maintain the entities does
            // not keep anyone from signing in.
            EXPECT_TRUE(dlg.odaberi(seed().alfa));
            dlg.btnPotvrdi->click();
            return dlg.result();
        });
        run.main->FormShow();
        EXPECT_TRUE(izbor);
        EXPECT_TRUE(run.main->prijavljen());
    }
}

// Signing out through the main window's command: while the login dialog asks for the next user,
// the status bar names neither the user who left nor his entity; the next user's name and entity
// are shown once he has chosen it. A sign-out whose login is cancelled ends the program.
TEST_F(Startup, SigningOutClearsTheStatusBarUntilTheNextUserHasSignedIn) {
    // The registry serves the whole process and another test may have filled it already, so the
    // shell's routines are added only when the sign-out routine is missing.
    if (!framework::FormRegistry::instance().hasRoutine("OdjaviSe"))
        shell::registriraj(framework::FormRegistry::instance());
    const QString recepcionar = uloga("recepcionarka");
    testsupport::kreirajKorisnikaPrograma(recepcionar, "Recepcija-2");
    testsupport::dajPravoModulaKorisniku(recepcionar, "Recepcija", "Pristup");
    Postavke ini;
    Program run({ini.sw(), "/login", seed().markoIme, "Marko-1", "/nobg"});
    run.main->FormShow();
    ASSERT_TRUE(run.main->prijavljen());
    ASSERT_EQ(run.main->panel(0), "Korisnik: " + seed().markoIme);
    ASSERT_EQ(run.main->panel(1), "Poslovni subjekt: Alfa");
    // The cash desk's tab in front shows the user's year.
    QTabWidget* pc = run.main->pcRibbon;
    pc->setCurrentIndex(tabIndex(pc, "Blagajna"));
    // The panel must hold something before the sign-out; otherwise finding it empty later would
    // prove nothing.
    ASSERT_TRUE(run.main->panel(2).startsWith("Godina:")) << run.main->panel(2).toStdString();
    // Joins the four panels with three bars, so a fully cleared status bar reads "|||".
    const auto statusnaTraka = [&] {
        return run.main->panel(0) + "|" + run.main->panel(1) + "|" + run.main->panel(2) + "|" +
               run.main->panel(3);
    };
    // The ribbon's tabs the user sees.
    const auto kartice = [pc] {
        // Lists the captions of the visible tabs in their order, separated by commas, so one text
        // shows both what is there and what is not.
        QStringList k;
        for (int i = 0; i < pc->count(); ++i)
            if (pc->isTabVisible(i))
                k << pc->tabText(i);
        return k.join(',');
    };
    ASSERT_TRUE(kartice().contains("Prodaja")) << kartice().toStdString();
    ASSERT_FALSE(kartice().contains("Recepcija")) << kartice().toStdString();
    QStringList karticePrijave;

    QStringList zaPrijave;
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmPrijava&>(d);
        // The picture is taken as the first thing in the handler, before the new user types
        // anything, so it shows what the window displays while the dialog waits.
        zaPrijave << statusnaTraka();
        karticePrijave << kartice();
        dlg.show();
        dlg.edtKorisnickoIme->setText(recepcionar);
        dlg.edtLozinka->setText("Recepcija-2");
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        zaPrijave << statusnaTraka();
        karticePrijave << kartice();
        dlg.show();
        EXPECT_TRUE(dlg.odaberi(seed().beta));
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    // The command returns only after both dialogs have been answered, so the new user is already
    // signed in on the next line.
    ASSERT_TRUE(run.main->ribbonTabs()->izvrsi("actOdjaviSe"));
    // Two empty status bars, one from the login dialog and one from the entity dialog: the new
    // user's name does not appear yet while he chooses his entity.
    EXPECT_EQ(zaPrijave.join(" / "), "||| / |||");
    // Marko's tabs are gone while the next user signs in and chooses his entity; then his own show.
    EXPECT_EQ(karticePrijave.join(" / "), "Program / Program");
    EXPECT_TRUE(kartice().contains("Recepcija")) << kartice().toStdString();
    EXPECT_FALSE(kartice().contains("Prodaja")) << kartice().toStdString();
    // The program's connection now runs under the new user's role, so the sign-out did not keep
    // Marko's session for him.
    EXPECT_EQ(run.dm->connMain.ExecuteScalar("SELECT current_user").toString(), recepcionar);
    EXPECT_EQ(run.main->panel(0), "Korisnik: " + recepcionar);
    EXPECT_EQ(run.main->panel(1), "Poslovni subjekt: Beta");

    dialogs.onDialog([&](QDialog& d) {
        EXPECT_TRUE(dynamic_cast<shell::TfrmPrijava*>(&d));
        zaPrijave << statusnaTraka();
        return int(QDialog::Rejected);
    });
    // The command still counts as carried out when the login is cancelled; the end of the program
    // is told by ProgramSeZavrsava. The list now has a third empty status bar from this dialog.
    ASSERT_TRUE(run.main->ribbonTabs()->izvrsi("actOdjaviSe"));
    EXPECT_EQ(zaPrijave.join(" / "), "||| / ||| / |||");
    EXPECT_TRUE(shell::ProgramSeZavrsava());
}

// At the first start no one is signed in yet: the login dialog and the entity choice stand under the
// Program tab alone. The seller's own tabs show once he has chosen his entity, the first of them after
// the ledger's page (the page in front when the window is made, which his modules leave hidden) in front.
TEST_F(Startup, AtTheFirstStartOnlyTheProgramTabShowsUntilTheUserHasSignedIn) {
    const QString prodavac = uloga("prodavac");
    testsupport::kreirajKorisnikaPrograma(prodavac, "Prodaja-3");
    testsupport::dajPravoModulaKorisniku(prodavac, "Prodaja", "Pristup");
    Postavke ini;
    // Without credentials after "/login" the start stops at the login dialog, which gives a moment
    // to look at the ribbon before anyone is signed in.
    Program run({ini.sw(), "/login", "/nobg"});
    QTabWidget* pc = run.main->pcRibbon;
    const auto kartice = [pc] {
        QStringList k;
        for (int i = 0; i < pc->count(); ++i)
            if (pc->isTabVisible(i))
                k << pc->tabText(i);
        return k.join(',');
    };
    QStringList karticePrijave;
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmPrijava&>(d);
        // Records the visible tabs and, after a colon, the tab in front, so "Program:Program"
        // means that the Program tab is alone and is also the current one.
        karticePrijave << kartice() + ":" + pc->tabText(pc->currentIndex());
        dlg.show();
        dlg.edtKorisnickoIme->setText(prodavac);
        dlg.edtLozinka->setText("Prodaja-3");
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    dialogs.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        karticePrijave << kartice() + ":" + pc->tabText(pc->currentIndex());
        dlg.show();
        EXPECT_TRUE(dlg.odaberi(seed().alfa));
        dlg.btnPotvrdi->click();
        return dlg.result();
    });
    run.main->FormShow();
    ASSERT_TRUE(run.main->prijavljen());
    EXPECT_EQ(karticePrijave.join(" / ").toStdString(), "Program:Program / Program:Program");
    // The seller has a right to Prodaja alone and has chosen no modules, so exactly one tab joins
    // the Program tab.
    EXPECT_EQ(kartice().toStdString(), "Program,Prodaja");
    EXPECT_EQ(pc->tabText(pc->currentIndex()).toStdString(), "Prodaja");
    EXPECT_EQ(run.main->panel(0), "Korisnik: " + prodavac);
}
