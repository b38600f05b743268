// Health lists of the schema and switching keys and triggers back on, on the test database.
#include "funkcije/IntegritetBaze.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// GoogleTest makes a new fixture for each test, so `lista` starts empty every time, while `conn`
// only refers to a connection held elsewhere.
class IntegritetBaze : public ::testing::Test {
protected:
    // The database's keys are system triggers: only the server's superuser may switch them.
    ado::TADOConnection& conn = testsupport::connSuperuser();
    QString lista;
};

} // namespace

TEST_F(IntegritetBaze, TablesWithoutPrimaryKeyAndIndexes) {
    // PostgreSQL folds unquoted names to small letters, so _tempInfoTablica is stored, and looked
    // for below, as _tempinfotablica.
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE TABLE _tempInfoTablica (a int); CREATE TABLE _TempDva (a int); CREATE TABLE xtempy (a int); "
        "CREATE TABLE temp_x (a int); CREATE TABLE funk_bez_kljuca (a int); "
        "CREATE TABLE funk_s_kljucem (a int PRIMARY KEY, b int); "
        "CREATE INDEX IX_funk_s_kljucem_b ON funk_s_kljucem (b)");
    const QString l = DohvatiTabliceBezPrimarnogKljuca(conn, lista);
    // The list comes back twice, as the result and in the caller's variable, and both must agree.
    EXPECT_EQ(l, lista);
    // A character in front of "temp" keeps a table off the list, be it an underscore (_tempdva) or
    // a letter (xtempy). temp_x begins with "temp" and is therefore listed.
    EXPECT_TRUE(l.contains("- temp_x\r\n"));
    EXPECT_TRUE(l.contains("- funk_bez_kljuca\r\n"));
    EXPECT_LT(l.indexOf("- funk_bez_kljuca\r\n"), l.indexOf("- temp_x\r\n")); // by name
    // The dash before and the line end after make this a match of the whole name. funk_s_kljucem
    // is missing because it has a primary key.
    for (const char* ne : {"_tempinfotablica", "_tempdva", "xtempy", "funk_s_kljucem"})
        EXPECT_FALSE(l.contains(QString("- ") + ne + "\r\n")) << ne;

    QString tekst;
    const QString oid =
        conn.ExecuteScalar("SELECT oid FROM pg_class WHERE relname = 'funk_s_kljucem'").toString();
    // The number returned is that of the table the index stands on, as the query above reads it,
    // not that of the index. Blanks around both names are ignored, and the index is found although
    // it is stored in small letters.
    EXPECT_EQ(DohvatiObjectIDIndeksa(conn, " funk_s_kljucem ", "IX_funk_s_kljucem_b ", tekst), oid);
    EXPECT_EQ(tekst, oid);
    EXPECT_EQ(DohvatiObjectIDIndeksa(conn, "funk_s_kljucem", "IX_nema", tekst), "");
    EXPECT_EQ(DohvatiObjectIDIndeksa(conn, "nema_tablice", "IX_funk_s_kljucem_b", tekst), "");
    // A quote inside the name must stay part of the name: no such table is found, and the next
    // check shows that temp_x still exists, since to_regclass gives NULL for a missing one.
    EXPECT_EQ(DohvatiObjectIDIndeksa(conn, "x'); DROP TABLE temp_x; --", "i", tekst), "");
    EXPECT_FALSE(conn.ExecuteScalar("SELECT to_regclass('temp_x')").isNull());
}

TEST_F(IntegritetBaze, TriggersSwitchedOffAndOn) {
    // The exact list expected further down holds only if no trigger is off at the start.
    EXPECT_EQ(DohvatiIskljuceneTrigere(conn, lista), "");
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE TABLE funk_t1 (a int); CREATE TABLE funk_t2 (a int); "
        "CREATE FUNCTION funk_t_fn() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "NEW.a := NEW.a + 1; RETURN NEW; END $$; "
        "CREATE TRIGGER tA BEFORE INSERT ON funk_t2 FOR EACH ROW EXECUTE FUNCTION funk_t_fn(); "
        "CREATE TRIGGER tB BEFORE INSERT ON funk_t2 FOR EACH ROW EXECUTE FUNCTION funk_t_fn(); "
        "CREATE TRIGGER tC BEFORE INSERT ON funk_t1 FOR EACH ROW EXECUTE FUNCTION funk_t_fn(); "
        "ALTER TABLE funk_t2 DISABLE TRIGGER USER; ALTER TABLE funk_t1 DISABLE TRIGGER tC");
    // A table with two triggers off is listed twice.
    EXPECT_EQ(DohvatiIskljuceneTrigere(conn, lista), "- funk_t1\r\n- funk_t2\r\n- funk_t2\r\n");
    ASSERT_TRUE(UkljuciIskljuceneTrigere(conn));
    EXPECT_EQ(DohvatiIskljuceneTrigere(conn, lista), "");
    conn.Execute("INSERT INTO funk_t2 VALUES (0)");
    // Each trigger adds one, so the inserted 0 becomes 2; a 1 would mean that one of them stayed
    // off.
    EXPECT_EQ(conn.ExecuteScalar("SELECT a FROM funk_t2").toInt(), 2); // both fire again
}

TEST_F(IntegritetBaze, ForeignKeysSwitchedOffAndCheckedBeforeTheyAreOn) {
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE TABLE funk_rod (id int PRIMARY KEY); "
        "CREATE TABLE funk_dijete (id int PRIMARY KEY, rod int, "
        "CONSTRAINT FK_funk_dijete_rod FOREIGN KEY (rod) REFERENCES funk_rod (id)); "
        "INSERT INTO funk_rod VALUES (1), (2); INSERT INTO funk_dijete VALUES (10, 1), (11, NULL)");
    QString l;
    EXPECT_EQ(DohvatiIskljuceneRelacije(conn, l), "");

    // The holding table's key off: an orphan gets in; the key stays off until it is gone.
    testsupport::vlasnikVeze(conn).Execute(
        "ALTER TABLE funk_dijete DISABLE TRIGGER ALL; INSERT INTO funk_dijete VALUES (12, 99)");
    EXPECT_EQ(DohvatiIskljuceneRelacije(conn, l), "- funk_dijete\r\n");
    // Row 12 points to parent 99, which does not exist, so switching on is refused and the list
    // stays as it was.
    EXPECT_FALSE(UkljuciIskljuceneRelacije(conn));
    EXPECT_EQ(DohvatiIskljuceneRelacije(conn, l), "- funk_dijete\r\n");
    // Only this row stands in the way. Row 11 has NULL as its parent, which a foreign key does not
    // check.
    conn.Execute("DELETE FROM funk_dijete WHERE id = 12");
    EXPECT_TRUE(UkljuciIskljuceneRelacije(conn));
    EXPECT_EQ(DohvatiIskljuceneRelacije(conn, l), "");
    EXPECT_ANY_THROW(conn.Execute("INSERT INTO funk_dijete VALUES (13, 98)")); // the key works again

    // The referenced table's side off: a parent row goes and leaves its child behind.
    testsupport::vlasnikVeze(conn).Execute(
        "ALTER TABLE funk_rod DISABLE TRIGGER ALL; DELETE FROM funk_rod WHERE id = 1");
    // Row 10 still points to the deleted parent 1, so the existing rows fail the check from this
    // side too.
    EXPECT_FALSE(UkljuciIskljuceneRelacije(conn));
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM pg_trigger WHERE tgrelid = 'funk_rod'::regclass AND "
                                 "tgenabled = 'D'")
                  .toInt(),
              2); // its two action triggers stay off
    // Putting the parent back repairs the data as well as deleting the child would. Row 10 then
    // has its parent again, which is why the last delete must fail.
    conn.Execute("INSERT INTO funk_rod VALUES (1)");
    EXPECT_TRUE(UkljuciIskljuceneRelacije(conn));
    EXPECT_ANY_THROW(conn.Execute("DELETE FROM funk_rod WHERE id = 1"));
}
