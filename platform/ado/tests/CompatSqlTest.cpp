// The compatibility functions and views of the schema, each with the kind of statement
// the screens write with it.

#include "AdoTestSupport.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

// Compares everything as text, so an expected result is written the way the value converts: "t"
// for a true boolean, "2024-02-29 00:00:00" for a timestamp. A NULL becomes an empty string.
QString scalar(const QString& sql) {
    return adotest::conn().ExecuteScalar(sql).toString();
}

// The two rows carry the edge cases: the first has trailing blanks in Naziv and a NULL Placeno,
// the second a leap day at midnight. Changing them changes the expected results below.
TEST(CompatSql, FunctionsGiveWhatTheirOriginalsGave) {
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP TABLE IF EXISTS CompatStavke;"
                 "CREATE TABLE CompatStavke (ZaglavljeID integer, RedniBroj integer, Naziv citext, "
                 "Placeno kwbit, Datum timestamp);"
                 "INSERT INTO CompatStavke VALUES (1, 1, 'Prva  ', NULL, '2024-01-31 10:20:30'), "
                 "(1, 2, 'druga', 1, '2024-02-29 00:00:00')");
    // Several results rest on a rule that is easy to misread. DATEDIFF counts unit boundaries
    // crossed, not elapsed time: 10:59 to 11:01 is 1 hour, 31 December to 1 January is 1 year.
    // DATEADD clamps to the month's end, so 31 January plus one month is 29 February 2024.
    // DATEPART numbers weekdays from Sunday = 1. CHARINDEX counts from 1 and returns 0 without a
    // match; 'UG' is found at 3 in 'druga' because case is ignored there.
    const struct {
        const char* usage;
        const char* sql;
        const char* result;
    } cases[] = {
        {"ISNULL(MAX(RedniBroj), 0)",
         "SELECT ISNULL(MAX(RedniBroj), 0) FROM CompatStavke WHERE ZaglavljeID = 7", "0"},
        {"ISNULL on the bit domain", "SELECT count(*) FROM CompatStavke WHERE ISNULL(Placeno, 0) = 0", "1"},
        {"ISNULL of text", "SELECT ISNULL(NULL, Naziv) FROM CompatStavke WHERE RedniBroj = 2", "druga"},
        {"YEAR/MONTH/DAY",
         "SELECT YEAR(Datum) * 10000 + MONTH(Datum) * 100 + DAY(Datum) FROM CompatStavke "
         "WHERE RedniBroj = 2",
         "20240229"},
        {"YEAR of a date", "SELECT YEAR(DATE '2023-05-06')", "2023"},
        {"YEAR(GETDATE()) and YEAR of now()", "SELECT YEAR(GETDATE()) = YEAR(now())", "t"},
        {"DATEDIFF with now()", "SELECT DATEDIFF('day', now(), now() + interval '2 days')", "2"},
        {"DATEDIFF(day, ...)", "SELECT DATEDIFF('day', '2024-01-31 23:00', '2024-02-01 01:00')", "1"},
        {"DATEDIFF(month, ...)", "SELECT DATEDIFF('month', '2024-01-31', '2024-02-01')", "1"},
        {"DATEDIFF(year, ...)", "SELECT DATEDIFF('yy', '2023-12-31', '2024-01-01')", "1"},
        {"DATEDIFF(hour, ...)", "SELECT DATEDIFF('hh', '2024-01-01 10:59', '2024-01-01 11:01')", "1"},
        {"DATEDIFF(minute, ...)", "SELECT DATEDIFF('mi', '2024-01-01 10:00', '2024-01-01 12:30')", "150"},
        {"DATEADD(month, ...)", "SELECT DATEADD('month', 1, '2024-01-31')", "2024-02-29 00:00:00"},
        {"DATEADD(day, -1, ...)", "SELECT DATEADD('dd', -1, '2024-03-01')", "2024-02-29 00:00:00"},
        {"DATEPART(weekday, Sunday)", "SELECT DATEPART('dw', '2024-01-07')", "1"},
        {"DATEPART(weekday, Monday)", "SELECT DATEPART('weekday', '2024-01-08')", "2"},
        {"DATEPART(month, ...)", "SELECT DATEPART('mm', Datum) FROM CompatStavke WHERE RedniBroj = 1", "1"},
        {"DATEPART(hour, ...)", "SELECT DATEPART('hour', Datum) FROM CompatStavke WHERE RedniBroj = 1", "10"},
        {"GETDATE()", "SELECT CAST(GETDATE() AS date) = CURRENT_DATE", "t"},
        {"NEWID()", "SELECT length(NEWID()::text)", "36"},
        {"LEN ignores trailing blanks", "SELECT LEN(Naziv) FROM CompatStavke WHERE RedniBroj = 1", "4"},
        {"CHARINDEX", "SELECT CHARINDEX('UG', Naziv) FROM CompatStavke WHERE RedniBroj = 2", "3"},
        {"CHARINDEX from a start", "SELECT CHARINDEX('a', 'banana', 3)", "4"},
        {"CHARINDEX without a match", "SELECT CHARINDEX('x', 'banana')", "0"},
        {"ISNUMERIC of a number", "SELECT ISNUMERIC('-12.5e3')", "1"},
        {"ISNUMERIC of text", "SELECT ISNUMERIC('12a')", "0"},
        {"CONVERT(varchar, date, 104)",
         "SELECT CONVERT('varchar(10)', Datum, 104) FROM CompatStavke "
         "WHERE RedniBroj = 1",
         "31.01.2024"},
        {"CONVERT(varchar, date, 108)",
         "SELECT CONVERT('varchar', Datum, 108) FROM CompatStavke "
         "WHERE RedniBroj = 1",
         "10:20:30"},
        {"CONVERT(datetime, text, 104)", "SELECT CONVERT('datetime', '29.02.2024', 104)",
         "2024-02-29 00:00:00"},
        {"the owner is dbo with uid 1", "SELECT name FROM sysusers WHERE uid = 1", "dbo"},
    };
    // EXPECT_EQ lets the remaining cases run after a mismatch, and the trace names the usage that
    // failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usage);
        EXPECT_EQ(scalar(c.sql), c.result);
    }
}

TEST(CompatSql, SysusersListsLoginsOfTheDatabase) {
    testsupport::createLoginRole("compat_korisnik", "lozinka");
    adotest::conn().Execute("GRANT CONNECT ON DATABASE " + testsupport::suiteDatabaseName() +
                            " TO compat_korisnik");
    auto q = adotest::query("SELECT * FROM sysusers ORDER BY uid");
    q->Open();
    // Locate also moves the data set to the row it finds, and the field reads that follow depend
    // on that position; ASSERT stops the test before they could read another row.
    ASSERT_TRUE(q->Locate("name", "compat_korisnik"));
    // The value 1 belongs to dbo, so an ordinary login must get a higher one.
    EXPECT_GT(q->FieldByName("uid").AsInteger(), 1);
    ASSERT_TRUE(q->Locate("uid", 1));
    EXPECT_EQ(q->FieldByName("name").AsString(), "dbo");
    EXPECT_EQ(q->FieldByName("login").AsString(), testsupport::kOwnerName); // the database owner
}

TEST(CompatSql, ForeachTableRunsTheCommandForEveryTable) {
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP TABLE IF EXISTS CompatBrojac; CREATE TABLE CompatBrojac (Naziv text)");
    // The doubled quotes are SQL escaping: the function receives INSERT INTO CompatBrojac SELECT
    // '?' and puts each table's name in place of the question mark, so every run leaves one row.
    // It returns the number of tables visited.
    const int tables = scalar("SELECT foreach_table('INSERT INTO CompatBrojac SELECT ''?''')").toInt();
    // Without a lower bound the next check would also pass when no table was visited, as 0 = 0.
    EXPECT_GT(tables, 3);
    EXPECT_EQ(scalar("SELECT count(*) FROM CompatBrojac"), QString::number(tables));
    // The name arrives with its schema and in lower case, since PostgreSQL folds unquoted
    // identifiers. The counting table is itself among those visited.
    EXPECT_EQ(scalar("SELECT count(*) FROM CompatBrojac WHERE Naziv = 'public.compatbrojac'"), "1");
    // The usual use: switch the triggers of every table off and on again.
    // (The owner's maintenance: only the owner may switch a table's triggers.)
    EXPECT_NO_THROW(
        testsupport::connOwner().Execute("SELECT foreach_table('ALTER TABLE ? DISABLE TRIGGER USER');"
                                         "SELECT foreach_table('ALTER TABLE ? ENABLE TRIGGER USER')"));
}

TEST(CompatSql, ContextInfoIsSeenByTriggersOfTheSameSessionOnly) {
    // The trigger logs context_info() for each row written to CompatRoba. It is created before the
    // first INSERT, so that row already leaves a log entry, made while no context is set.
    testsupport::vlasnikVeze(adotest::conn())
        .Execute(
            "DROP TABLE IF EXISTS CompatLog; DROP TABLE IF EXISTS CompatRoba;"
            "CREATE TABLE CompatRoba (Naziv text, UpdateServer text);"
            "CREATE TABLE CompatLog (Info bytea);"
            "CREATE OR REPLACE FUNCTION compat_log() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "  INSERT INTO CompatLog VALUES (context_info()); RETURN NEW; END $$;"
            "CREATE TRIGGER trgCompatRoba AFTER INSERT OR UPDATE ON CompatRoba FOR EACH ROW EXECUTE FUNCTION "
            "compat_log();"
            "INSERT INTO CompatRoba VALUES ('a', NULL)");
    // A second session that never sets a context of its own, to show that the first session's
    // value does not leak into it.
    auto other = testsupport::newConnection();
    // SET CONTEXT_INFO 0x11111 UPDATE ... as one batch.
    adotest::conn().Execute(
        "SELECT set_context_info('\\x011111'); UPDATE CompatRoba SET UpdateServer = 'S1'");
    // Runs after the first session has set its value, so a context shared between sessions would
    // show up in this log entry.
    other->Execute("UPDATE CompatRoba SET UpdateServer = 'S2'");
    // CompatRoba holds one row, so each statement adds one entry: the INSERT gives null, the
    // batch's UPDATE 011111, the other session's UPDATE null. The coalesce is needed because
    // string_agg skips NULLs, which would leave just 011111.
    EXPECT_EQ(scalar("SELECT string_agg(coalesce(encode(Info, 'hex'), 'null'), ',') FROM CompatLog"),
              "null,011111,null");
    // Asked in a later statement, after the batch that set it has ended, so a value kept only for
    // that batch's transaction would fail here.
    EXPECT_EQ(scalar("SELECT encode(context_info(), 'hex')"), "011111") << "it lasts for the session";
}

} // namespace
