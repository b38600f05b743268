// Trigger switching, the trigger test and the till-import flag, on the test database.
#include "funkcije/Trigeri.h"

#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// TestBroji adds 1 to the parent's Brojac for each row inserted into TestDijete. The counter thus
// shows from outside whether the trigger fired.
class Trigeri : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connOwner(); // switching triggers is the administrator's work
    testsupport::ScriptedDialogs dialogs;

    // The child table is dropped before its parent because its foreign key refers to it.
    // PostavkeOpce is not rebuilt, so its triggers are switched on and both flags cleared here, in
    // case an earlier test stopped halfway.
    void SetUp() override {
        testsupport::vlasnikVeze(conn).Execute(
            "DROP TABLE IF EXISTS TestDijete; DROP TABLE IF EXISTS TestRoditelj;"
            " CREATE TABLE TestRoditelj (ID integer PRIMARY KEY, Brojac integer DEFAULT 0);"
            " CREATE TABLE TestDijete (ID integer, RoditeljID integer REFERENCES TestRoditelj (ID));"
            " CREATE OR REPLACE FUNCTION TestBroji() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
            " UPDATE TestRoditelj SET Brojac = Brojac + 1 WHERE ID = NEW.RoditeljID; RETURN NEW; END $$;"
            " CREATE TRIGGER TestDijete_Broji AFTER INSERT ON TestDijete FOR EACH ROW EXECUTE FUNCTION "
            "TestBroji();"
            " INSERT INTO TestRoditelj (ID) VALUES (1);"
            " ALTER TABLE PostavkeOpce ENABLE TRIGGER USER;"
            " UPDATE PostavkeOpce SET ProvjeravajTrigere = 0, POSUvozTrenutnoAktivan = 0");
    }
    int brojac() { return conn.ExecuteScalar("SELECT Brojac FROM TestRoditelj WHERE ID = 1").toInt(); }
    // Each child points to parent 1, so one insert raises the counter by exactly 1 while the
    // trigger is on.
    void dijete(int id) { conn.Execute("INSERT INTO TestDijete VALUES (" + QString::number(id) + ", 1)"); }
};

} // namespace

TEST_F(Trigeri, TriggersAreSwitchedByNameTableOrAll) {
    // The table name comes back in small letters, as PostgreSQL stores it; an unknown trigger
    // gives an empty text.
    EXPECT_EQ(DajTablicuTrigera(conn, "TestDijete_Broji"), "testdijete");
    EXPECT_EQ(DajTablicuTrigera(conn, "Nepostojeci"), "");

    // With ALL as the table, the named trigger's own table has to be found first. Inserts go on in
    // every state, and the counter runs 0, 1, 1, 2 through the four switches.
    ASSERT_TRUE(UkljuciIskljuciTrigere(conn, "DISABLE", "TestDijete_Broji", "ALL"));
    dijete(1);
    EXPECT_EQ(brojac(), 0);
    ASSERT_TRUE(UkljuciIskljuciTrigere(conn, "ENABLE", "TestDijete_Broji", "TestDijete"));
    dijete(2);
    EXPECT_EQ(brojac(), 1);
    // Here ALL stands for the triggers of the one named table.
    ASSERT_TRUE(UkljuciIskljuciTrigere(conn, "DISABLE", "ALL", "TestDijete"));
    dijete(3);
    EXPECT_EQ(brojac(), 1);
    // Foreign keys are no triggers here: they still hold while the triggers are off.
    EXPECT_THROW(conn.Execute("INSERT INTO TestDijete VALUES (9, 2)"), ado::EDatabaseError);
    ASSERT_TRUE(UkljuciIskljuciTrigere(conn, "ENABLE", "ALL", "ALL"));
    dijete(4);
    EXPECT_EQ(brojac(), 2);

    // A trigger that cannot be found gives false, with or without a real table beside it, and so
    // does a table name with further SQL behind it.
    EXPECT_FALSE(UkljuciIskljuciTrigere(conn, "DISABLE", "Nepostojeci", "ALL"));
    EXPECT_FALSE(UkljuciIskljuciTrigere(conn, "DISABLE", "Nepostojeci", "TestDijete"));
    EXPECT_FALSE(UkljuciIskljuciTrigere(conn, "DISABLE", "ALL", "TestDijete; DROP TABLE Valute"));
    // Wrong arguments are treated more strictly than unknown names: an action not in capitals, or
    // an empty trigger or table name, raises EAbort.
    EXPECT_THROW(UkljuciIskljuciTrigere(conn, "enable", "ALL", "ALL"), ado::EAbort);
    EXPECT_THROW(UkljuciIskljuciTrigere(conn, "ENABLE", "", "ALL"), ado::EAbort);
    EXPECT_THROW(UkljuciIskljuciTrigere(conn, "ENABLE", "ALL", ""), ado::EAbort);
    // The counter goes from 2 to 3, so none of the refused calls switched the trigger off.
    dijete(5);
    EXPECT_EQ(brojac(), 3);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Trigeri, TheTestStopsTheWorkWhenTriggersDoNotFire) {
    EXPECT_TRUE(TrigeriOkidaju(conn));
    EXPECT_TRUE(ProvjeriOkidanjeTrigera(conn, true));
    // The checks must leave nothing behind in the settings row: DialUp still reads NULL.
    EXPECT_TRUE(conn.ExecuteScalar("SELECT DialUp FROM PostavkeOpce").isNull());

    ASSERT_TRUE(UkljuciIskljuciTrigere(conn, "DISABLE", "ALL", "PostavkeOpce"));
    EXPECT_FALSE(TrigeriOkidaju(conn));
    EXPECT_TRUE(ProvjeriOkidanjeTrigera(conn, false)); // the test is off: nothing at all
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The setting ProvjeravajTrigere decides whether the same call does its test. Now that it is
    // on and the triggers are off, the call shows the warning and then raises EAbort.
    conn.Execute("UPDATE PostavkeOpce SET ProvjeravajTrigere = 1");
    EXPECT_THROW(ProvjeriOkidanjeTrigera(conn, false), ado::EAbort);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(
        dialogs.lastText(),
        QString::fromUtf8("VAŽNO UPOZORENJE!\r\n\r\nOkidanje trigera je iz nepoznatih razloga onemogućeno."
                          "\r\n\r\nPrekinite s radom i kontaktirajte Dravik podršku!\r\n\r\nPROGRAM ĆE SADA "
                          "PREKINUTI S RADOM..."));
    // The setting stays on, so this time the call passes because the triggers fire again.
    ASSERT_TRUE(UkljuciIskljuciTrigere(conn, "ENABLE", "ALL", "PostavkeOpce"));
    EXPECT_TRUE(ProvjeriOkidanjeTrigera(conn, false));
}

TEST_F(Trigeri, ImportFlag) {
    // The second argument asks for a message. With the flag off there is nothing to report, and
    // with the flag on only the call with true shows the warning.
    EXPECT_FALSE(POSUvozAktivan(conn, true));
    conn.Execute("UPDATE PostavkeOpce SET POSUvozTrenutnoAktivan = 1");
    EXPECT_TRUE(POSUvozAktivan(conn, false));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(POSUvozAktivan(conn, true));
    EXPECT_EQ(
        dialogs.lastText(),
        QString::fromUtf8("POZOR!\r\n\r\nNe možete nastaviti s radom\r\ndok je aktivan uvoz POS podataka"));
    // The log is emptied so that the query below reads the row written by the next call.
    testsupport::vlasnikVeze(conn).Execute("DELETE FROM PregledAktivnosti");
    // Clearing the flag also writes an entry to the activity log. Joining with || gives NULL if
    // one part is NULL, so all four columns must be filled for the text to match.
    PonistiOznakuPOSUvoza(conn, "Tvrtka d.o.o.");
    EXPECT_FALSE(POSUvozAktivan(conn, true));
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT Modul || '|' || Forma || '|' || Akcija || '|' || Podatak FROM PregledAktivnosti")
            .toString(),
        QString::fromUtf8("POS|Uvoz podataka|Ažuriranje|PostavkeOpce.POSUvozTrenutnoAktivan = False"));
}
