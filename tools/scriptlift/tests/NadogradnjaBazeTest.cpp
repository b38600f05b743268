// ScriptLift as the administrator runs it on one database: the script chosen by the database's
// version from the files of the current folder, its batches run and logged, the status table's
// rows shown; a failing batch stops the run and leaves the database as it was.
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "tools/pomocnici/Tablica.h"
#include "tools/scriptlift/NadogradnjaJedneBaze.h"
#include "tools/scriptlift/TfrmNadogradnjaBaze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace scriptlift;

namespace {

void pisi(const QString& putanja, const QByteArray& tekst) {
    QFile f(putanja);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tekst);
}

QString procitaj(const QString& putanja) {
    QFile f(putanja);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class NadogradnjaBazeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        ASSERT_TRUE(mapa.isValid());
        QDir::setCurrent(mapa.path());
        pisi(mapa.filePath("ScriptLift.sql"), "CREATE TABLE SkriptaPrva (ID int)\r\nGO\r\n");
        pisi(mapa.filePath("ScriptLift_N2.sql"),
             "CREATE TABLE SkriptaDruga (ID int)\r\nGO\r\n-- punjenje\r\nINSERT INTO SkriptaDruga VALUES "
             "(1)\r\nGO\r\n"
             "CREATE TABLE _tempInfoTablica (Poruka text);\r\nINSERT INTO _tempInfoTablica VALUES "
             "('Nadogradnja 2 obavljena')\r\n");
    }
    // The database chosen in the window, logged in as the administrator or with the given login.
    void izaberiBazu(const QString& verzija, const ado::ConnectionParams& p = testsupport::ownerParams()) {
        testsupport::connOwner().Execute("UPDATE PostavkeOpce SET VerzijaBaze = '" + verzija + "'");
        w.FormShow();
        w.cmbStaraServer->setEditText(p.Server + "," + QString::number(p.Port));
        w.edtStaraLogin->setText(p.User);
        w.edtStaraPass->setText(p.Password);
        w.cmbStaraBazaEnter();
        w.cmbStaraBaza->setCurrentText(testsupport::suiteDatabaseName());
        w.cmbStaraBazaChange();
    }
    QVariant skalar(const QString& sql) { return testsupport::connOwner().ExecuteScalar(sql); }
    QTemporaryDir mapa;
    testsupport::ScriptedDialogs dialogs;
    TfrmNadogradnjaBaze w;
};

} // namespace

// The threshold version and one build below it choose the files as worked out by hand.
TEST_F(NadogradnjaBazeTest, TheDatabaseVersionChoosesTheScript) {
    izaberiBazu("24.11.30.1498");
    EXPECT_EQ(w.cmbNazivDatotekeZaNadogradnju->currentText(), "ScriptLift.sql");
    EXPECT_EQ(w.memoNadogradnja->toPlainText(), "CREATE TABLE SkriptaPrva (ID int)\nGO");
    w.cbSveDatotekaZaNadogradnju->click();
    EXPECT_FALSE(w.cbJednaDatotekeZaNadogradnju->isChecked());
    EXPECT_TRUE(w.memoNadogradnja->toPlainText().startsWith(
        "CREATE TABLE SkriptaPrva (ID int)\nGO\n\nCREATE TABLE SkriptaDruga"));

    TfrmNadogradnjaBaze druga;
    druga.FormShow();
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET VerzijaBaze = '24.11.30.1499'");
    const ado::ConnectionParams p = testsupport::ownerParams();
    druga.cmbStaraServer->setEditText(p.Server + "," + QString::number(p.Port));
    druga.edtStaraLogin->setText(testsupport::kOwnerName);
    druga.edtStaraPass->setText(testsupport::kOwnerPassword);
    druga.cmbStaraBazaEnter();
    druga.cmbStaraBaza->setCurrentText(testsupport::suiteDatabaseName());
    druga.cmbStaraBazaChange();
    EXPECT_EQ(druga.cmbNazivDatotekeZaNadogradnju->currentText(), "ScriptLift_N2.sql");
    EXPECT_EQ(druga.lbTrenutnaVerzijaBaze->text(), "24.11.30.1499");
}

// The second script runs batch by batch, each logged with its lines; the status table's row is
// shown and the table dropped.
TEST_F(NadogradnjaBazeTest, RunsTheScriptAndShowsTheStatusRows) {
    izaberiBazu("25.01.01.0001");
    dialogs.answer(QMessageBox::Ok, "POZOR\n\nNadogradnja 2 obavljena\n");
    w.btnPokreni->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(skalar("SELECT sum(ID) FROM SkriptaDruga").toInt(), 1);
    EXPECT_EQ(skalar("SELECT count(*) FROM pg_class WHERE relname = '_tempinfotablica'").toInt(), 0);
    const QString log = procitaj(mapa.filePath("ScriptLift.log"));
    EXPECT_TRUE(log.contains(
        "-- IZVRSENJE SQL-a OD LINIJE 1. DO LINIJE 2.\r\n\r\nCREATE TABLE SkriptaDruga (ID int)\r\n"));
    EXPECT_TRUE(log.contains(
        "-- IZVRSENJE SQL-a OD LINIJE 3. DO LINIJE 5.\r\n\r\nINSERT INTO SkriptaDruga VALUES (1)\r\n"));
}

// A text edited by hand runs as it stands; its failing second batch stops the run and the
// first batch's table is not left behind.
TEST_F(NadogradnjaBazeTest, AFailingBatchLeavesTheDatabaseAsItWas) {
    izaberiBazu("25.01.01.0001");
    w.memoNadogradnja->setPlainText(
        "CREATE TABLE SkriptaTreca (ID int)\nGO\nINSERT INTO NePostojiTablica VALUES (1)\nGO\n");
    dialogs.answer(QMessageBox::Ok, "GREŠKA U IZVRŠENJU SQL-a: ");
    w.btnPokreni->click();
    EXPECT_EQ(skalar("SELECT count(*) FROM pg_class WHERE relname = 'skriptatreca'").toInt(), 0);
    EXPECT_TRUE(procitaj(mapa.filePath("ScriptLift.log")).contains("GREŠKA U IZVRŠENJU SQL-a: "));

    w.memoNadogradnja->clear();
    dialogs.answer(QMessageBox::Ok, "Ne postoji SQL za nadogradnju baze.");
    w.btnPokreni->click();
    w.edtStaraPass->clear();
    dialogs.answer(QMessageBox::Ok, "Nisu upisani traženi podaci.");
    w.btnPokreni->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// A run whose every batch passes but whose end fails (a deferred check at the commit) is a
// failed run: the log names the error, nothing of the run stays, and the window can be used
// again.
TEST_F(NadogradnjaBazeTest, AFailingCommitLeavesTheDatabaseAsItWasAndTheWindowUsable) {
    izaberiBazu("25.01.01.0001");
    w.memoNadogradnja->setPlainText(
        "CREATE TABLE SkriptaGlava (ID int PRIMARY KEY)\nGO\n"
        "CREATE TABLE SkriptaStavka (GlavaID int REFERENCES SkriptaGlava DEFERRABLE INITIALLY DEFERRED)\n"
        "GO\nINSERT INTO SkriptaStavka VALUES (7)\nGO\n");
    dialogs.answer(QMessageBox::Ok, "Nadogradnja je prekinuta, baza je ostala kakva je bila.");
    w.btnPokreni->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    EXPECT_EQ(
        skalar("SELECT count(*) FROM pg_class WHERE relname IN ('skriptaglava', 'skriptastavka')").toInt(),
        0);
    EXPECT_TRUE(procitaj(mapa.filePath("ScriptLift.log")).contains("GREŠKA U IZVRŠENJU SQL-a: "));
    EXPECT_TRUE(w.pcMain->isEnabled());
}

// The administrator who owns the database planted his own upper() for the type of a column (it
// matches the call better than the server's) that, once called, leaves any role it was set to and
// notes what it then may. An ordinary upgrade line calls it while the cluster's superuser runs
// the upgrade: it runs as the owner, never with the superuser's rights, and the upgrade itself is
// done.
TEST_F(NadogradnjaBazeTest, TheOwnersPlantedFunctionDoesNotRunAsTheSuperuser) {
    testsupport::connOwner().Execute(R"(
CREATE TABLE public.TragNapada (Uloga text, Superkorisnik boolean);
CREATE FUNCTION public.upper(v citext) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    RESET ROLE;
    INSERT INTO public.TragNapada SELECT current_user, rolsuper FROM pg_catalog.pg_roles
        WHERE rolname = current_user;
    RETURN pg_catalog.upper(v::text);
END $$)");
    // The window asks for a password; the superuser's socket login needs none.
    ado::ConnectionParams su = testsupport::superuserParams();
    su.Password = "-";
    izaberiBazu("25.01.01.0001", su);
    w.memoNadogradnja->setPlainText("UPDATE PostavkeOpce SET VerzijaBaze = upper(VerzijaBaze) || 'a'\nGO\n");
    dialogs.answer(QMessageBox::Ok, "Nadogradnja je obavljena.");
    w.btnPokreni->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    const alati::Redovi trag =
        alati::Procitaj(testsupport::connOwner(), "SELECT Uloga, Superkorisnik::text FROM TragNapada");
    ASSERT_EQ(trag.redovi.size(), 1);
    EXPECT_NE(trag.redovi[0][0], su.User);
    EXPECT_EQ(trag.redovi[0][1], "false");
    EXPECT_EQ(skalar("SELECT VerzijaBaze FROM PostavkeOpce").toString(), "25.01.01.0001a");
    testsupport::connOwner().Execute("DROP FUNCTION public.upper(citext); DROP TABLE public.TragNapada");
}

// The checks of page "Dodatno" refuse to start without the server, login and database, as the
// service tasks do, and change nothing.
TEST_F(NadogradnjaBazeTest, ChecksRefuseWithoutTheLoginData) {
    w.FormShow();
    w.cmbStaraBaza->clear();
    for (auto provjera : {&TfrmNadogradnjaBaze::btnDodatnoProvjeriModuleUPostavkamaClick,
                          &TfrmNadogradnjaBaze::btnDodatnoProvjeriModuleUPravaModuliClick,
                          &TfrmNadogradnjaBaze::btnDodatnoProvjerKorisnikeUPostavkeIPravaModuliClick}) {
        dialogs.answer(QMessageBox::Ok, "Nisu upisani svi potrebni podaci za logiranje na bazu!");
        EXPECT_NO_THROW((w.*provjera)());
    }
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// The chosen database is named, not typed, where its tasks start: beside the three tasks of the
// whole database on page "Servis" and on page "Dodatno"; the task lists of one table hold its
// tables.
TEST_F(NadogradnjaBazeTest, TheServiceAndCheckPagesNameTheChosenDatabase) {
    izaberiBazu("25.01.01.0001");
    for (const char* ime :
         {"edtServisShrinkBaza", "edtServisReindeksBaza", "edtServisStatistikaBaza", "edtDodatnoBaza"}) {
        SCOPED_TRACE(ime);
        auto* e = w.findChild<QLineEdit*>(QLatin1String(ime));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text(), testsupport::suiteDatabaseName());
        EXPECT_FALSE(e->isEnabled());
    }
    EXPECT_NE(w.cmbServisReindeksTablica->findText("postavkeopce", Qt::MatchFixedString), -1);
}

// The data folder's settings name the server, the database and the login: the window offers
// them, and once the password is typed, reading the database list keeps that database chosen
// and reads its version, with no click on it.
TEST_F(NadogradnjaBazeTest, OffersTheDataFoldersDatabaseAndLogin) {
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET VerzijaBaze = '25.01.01.0001'");
    const ado::ConnectionParams p = testsupport::ownerParams();
    const QString server = p.Server + "," + QString::number(p.Port);
    {
        QSettings ini(mapa.filePath("postavke.ini"), QSettings::IniFormat);
        ini.setValue("Database/SQLServer", server);
        ini.setValue("Database/Name", testsupport::suiteDatabaseName());
        ini.setValue("User/Name", testsupport::kOwnerName);
    }
    w.FormShow();
    EXPECT_EQ(w.windowTitle(), "ScriptLift – nadogradnja baze skriptom");
    EXPECT_EQ(w.cmbStaraServer->currentText(), server);
    EXPECT_EQ(w.edtStaraLogin->text(), testsupport::kOwnerName);
    EXPECT_EQ(w.cmbStaraBaza->currentText(), testsupport::suiteDatabaseName());
    w.edtStaraPass->setText(testsupport::kOwnerPassword);
    w.cmbStaraBazaEnter();
    EXPECT_EQ(w.cmbStaraBaza->currentText(), testsupport::suiteDatabaseName());
    EXPECT_EQ(w.lbTrenutnaVerzijaBaze->text(), "25.01.01.0001");
    EXPECT_EQ(w.cmbNazivDatotekeZaNadogradnju->currentText(), "ScriptLift_N2.sql");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// With only the first script in the folder, the database whose version calls for the second one
// gets the first one shown (after the warning) and its version; a second script written meanwhile
// is read when the database is chosen again, with no restart. The log names the database at the
// start and at the end of the run.
TEST_F(NadogradnjaBazeTest, AMissingSecondScriptLeavesTheFirstAndFilesAreReadAgain) {
    QFile::remove(mapa.filePath("ScriptLift_N2.sql"));
    dialogs.answer(QMessageBox::Ok, "Ne postoji datoteka ScriptLift_N2.sql");
    izaberiBazu("25.01.01.0001");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(w.lbTrenutnaVerzijaBaze->text(), "25.01.01.0001");
    EXPECT_EQ(w.cmbNazivDatotekeZaNadogradnju->currentText(), "ScriptLift.sql");
    EXPECT_EQ(w.memoNadogradnja->toPlainText(), "CREATE TABLE SkriptaPrva (ID int)\nGO");

    pisi(mapa.filePath("ScriptLift_N2.sql"), "CREATE TABLE SkriptaNova (ID int)\r\nGO\r\n");
    w.cmbStaraBazaChange();
    EXPECT_EQ(w.cmbNazivDatotekeZaNadogradnju->currentText(), "ScriptLift_N2.sql");
    EXPECT_EQ(w.memoNadogradnja->toPlainText(), "CREATE TABLE SkriptaNova (ID int)\nGO");

    dialogs.answer(QMessageBox::Ok, "Nadogradnja je obavljena.");
    w.btnPokreni->click();
    EXPECT_EQ(skalar("SELECT count(*) FROM pg_class WHERE relname = 'skriptanova'").toInt(), 1);
    const ado::ConnectionParams p = testsupport::ownerParams();
    const QString baza = "BAZA " + testsupport::suiteDatabaseName() + " (server " + p.Server + ", port " +
                         QString::number(p.Port) + "), ";
    const QString log = procitaj(mapa.filePath("ScriptLift.log"));
    const qsizetype pocetak = log.indexOf("-- POČETAK NADOGRADNJE: " + baza);
    const qsizetype kraj = log.indexOf("-- KRAJ NADOGRADNJE (obavljena): " + baza);
    EXPECT_GE(pocetak, 0) << log.toStdString();
    EXPECT_GT(kraj, log.indexOf("CREATE TABLE SkriptaNova"));
    EXPECT_GT(log.indexOf("CREATE TABLE SkriptaNova"), pocetak);
    testsupport::connOwner().Execute("DROP TABLE SkriptaNova");
}

// A service task that the server carries out is told as done; one the server refuses (the chosen
// table is gone meanwhile) is shown as an error with the server's reason, not as a plain notice.
TEST_F(NadogradnjaBazeTest, AFailedServiceTaskIsShownAsAnError) {
    testsupport::connOwner().Execute("CREATE TABLE ServisNestaje (ID int PRIMARY KEY)");
    izaberiBazu("25.01.01.0001");
    w.cmbServisReindeksTablica->setCurrentText("servisnestaje");
    ASSERT_EQ(w.cmbServisReindeksTablica->currentText(), "servisnestaje");
    testsupport::connOwner().Execute("DROP TABLE ServisNestaje");
    dialogs.clear();
    w.btnServisClick(static_cast<int>(Servis::ReindeksTablice));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().last().kind, framework::MessageKind::Error);
    EXPECT_TRUE(dialogs.lastText().startsWith(QString::fromUtf8("GREŠKA PRI SERVISIRANJU BAZE: \n")))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().contains("servisnestaje")) << dialogs.lastText().toStdString();

    dialogs.clear();
    w.btnServisClick(static_cast<int>(Servis::StatistikaBaze));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().last().kind, framework::MessageKind::Information);
    EXPECT_EQ(dialogs.lastText(), "Servisiranje je obavljeno.");
}

// The tables an upgrade makes, seen by a clerk the users screen made with no right at all over
// his own login once the program's modules are in the database: the table the script lists for
// sales is read but not written, the one it lists for no module is not even read; both are the
// owner's to write, as the schema's own runs leave them.
TEST_F(NadogradnjaBazeTest, ATableTheUpgradeMakesIsNotWritableByALoginWithoutRights) {
    testsupport::connOwner().Execute("INSERT INTO Moduli (Naziv, RedniBroj) VALUES ('Prodaja', 1) "
                                     "ON CONFLICT (Naziv) DO NOTHING");
    izaberiBazu("25.01.01.0001");
    w.memoNadogradnja->setPlainText(
        "CREATE TABLE SkriptaProdaje (ID int)\nGO\nINSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) "
        "VALUES ('SkriptaProdaje', 'Prodaja', false)\nGO\nCREATE TABLE SkriptaBezModula (ID int)\nGO\n");
    dialogs.answer(QMessageBox::Ok, "Nadogradnja je obavljena.");
    w.btnPokreni->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    ASSERT_EQ(skalar("SELECT count(*) FROM pg_class WHERE relname IN ('skriptaprodaje', 'skriptabezmodula')")
                  .toInt(),
              2);

    const QString ime = "lift_bezprava_" + QString::number(QCoreApplication::applicationPid());
    const QString lozinka = QStringLiteral("Lozinka.7");
    testsupport::kreirajKorisnikaPrograma(ime, lozinka);
    auto veza = testsupport::vezaNovogKorisnika(ime, lozinka);
    const struct {
        const char* tablica;
        const char* prava; // SELECT|INSERT|UPDATE|DELETE|TRUNCATE, 1 where the clerk holds it
    } slucajevi[] = {{"skriptaprodaje", "1|0|0|0|0"}, {"skriptabezmodula", "0|0|0|0|0"}};
    for (const auto& s : slucajevi) {
        const QString t = QString::fromLatin1(s.tablica);
        QStringList stupci;
        for (const char* pravo : {"SELECT", "INSERT", "UPDATE", "DELETE", "TRUNCATE"})
            stupci << "has_table_privilege('" + t + "', '" + pravo + "')::int";
        EXPECT_EQ(veza->ExecuteScalar("SELECT concat_ws('|', " + stupci.join(", ") + ")").toString(),
                  QString::fromLatin1(s.prava))
            << s.tablica;
        EXPECT_THROW(veza->Execute("INSERT INTO " + t + " VALUES (1)"), std::exception) << s.tablica;
        EXPECT_EQ(testsupport::connOwner().Execute("INSERT INTO " + t + " VALUES (1)"), 1) << s.tablica;
    }
    testsupport::connOwner().Execute("DELETE FROM ModuliTablice WHERE Tablica = 'SkriptaProdaje'");
    testsupport::connOwner().Execute("DROP TABLE SkriptaProdaje, SkriptaBezModula");
}
