// A program user with the rights of the program users' group only (as KreirajKorisnika
// makes them) starts a session: the settings load, and the stored credentials of outside
// services stay out of them.
#include "ShellTestDb.h"
#include "testsupport/ScriptedDialogs.h"

using namespace shelltest;

TEST(ProgramUserSession, LoadsTheSettingsWithoutTheCredentials) {
    const QString ime = uloga("blagajnik");
    testsupport::createLoginRole(ime, "Tajna-2");
    // The role gets no right of its own besides the group, so the refusals below measure what the
    // group may read.
    testsupport::connSuperuser().Execute("GRANT welmo_program TO \"" + ime + "\"");
    // The id exists only once the role does. The settings row and the module right below are made
    // for this number, not for the login name.
    const int uid = db().ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + sql(ime)).toInt();
    const QString ro = subjekt("Blagajna");
    // The administrator keeps the credentials.
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET parametarLozinka_eRacun = 'tajna-1', "
        "parametarWebApiKey_eRacun = 'tajna-2', parametarKorisnik_eRacun = 'racuni'");
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET EMail_Pass = 'tajna-3', EMail_User = 'posta'");
    postavke(uid, ro, "");
    pravoModula(uid, modul("Glavna blagajna", "Blagajna", 10), true, false);

    Postavke ini;
    Program run{{ini.sw()}};
    testsupport::ScriptedDialogs dialogs;
    // Asserted, since the reads below go through the connection this login opens.
    ASSERT_TRUE(run.dm->Login(server(), testsupport::suiteDatabaseName(), ime, "Tajna-2"));
    // The user itself may not read them.
    for (const char* upit : {"SELECT EMail_Pass FROM PostavkeOpce", "SELECT * FROM PostavkeOpce",
                             "SELECT parametarLozinka_eRacun FROM RadneOrganizacije"})
        EXPECT_THROW(run.dm->connMain.ExecuteScalar(upit), ado::EDatabaseError) << upit;

    // The loader takes no arguments. Its results are looked for in the queries of run.dm.
    EXPECT_TRUE(shell::UcitajPostavke()) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
    ado::TADOQuery& opce = run.dm->qPostavkeOpce;
    ASSERT_TRUE(opce.Active());
    ASSERT_EQ(opce.RecordCount(), 1);
    EXPECT_EQ(opce.FieldByName("EMail_User").AsString(), "posta");
    // The expected number is read over the other connection, so the test holds for whatever schema
    // version the database has.
    EXPECT_EQ(opce.FieldByName("VerzijaSheme").AsInteger(),
              db().ExecuteScalar("SELECT VerzijaSheme FROM PostavkeOpce").toInt());
    // The row stores 'tajna-3', yet the loaded field is null: here the column stays in the result
    // and loses its value.
    EXPECT_TRUE(opce.FieldByName("EMail_Pass").IsNull());
    ado::TADOQuery& subjekti = run.dm->qRadneOrganizacije;
    ASSERT_TRUE(subjekti.Active());
    ASSERT_EQ(subjekti.RecordCount(), 1);
    EXPECT_EQ(subjekti.FieldByName("parametarKorisnik_eRacun").AsString(), "racuni");
    // Here the credential columns are absent from the result altogether, so FindField returns
    // null.
    EXPECT_EQ(subjekti.FindField("parametarLozinka_eRacun"), nullptr);
    EXPECT_EQ(subjekti.FindField("parametarWebApiKey_eRacun"), nullptr);
}
