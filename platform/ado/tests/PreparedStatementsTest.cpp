// Statements a session keeps prepared: a text run a second time is kept on the server, each run
// binds its own values, and a kept statement the session lost or whose table changed runs
// unprepared again, inside a transaction too.

#include "AdoTestSupport.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

class PreparedStatements : public ::testing::Test {
protected:
    std::unique_ptr<TADOConnection> c = testsupport::newConnection();

    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(adotest::conn())
            .Execute("DROP TABLE IF EXISTS PripBrojevi; DROP TABLE IF EXISTS PripPromjena;"
                     "CREATE TABLE PripBrojevi (N integer PRIMARY KEY, Naziv text);"
                     "INSERT INTO PripBrojevi VALUES (1, 'jedan'), (2, 'dva'), (3, 'tri'), (4, 'četiri');"
                     "CREATE TABLE PripPromjena (N integer, Naziv text);"
                     "INSERT INTO PripPromjena VALUES (1, 'prvi')");
    }

    void SetUp() override {
        testsupport::vlasnikVeze(adotest::conn()).Execute("DELETE FROM PripBrojevi WHERE N >= 10");
    }

    QString naziv(int n) {
        auto q = adotest::query("SELECT Naziv FROM PripBrojevi WHERE N = :n", *c);
        q->Parameters.ParamByName("n").SetValue(n);
        q->Open();
        return q->Eof() ? QString() : q->FieldByName("Naziv").AsString();
    }

    int kept(const QString& like) {
        return c
            ->ExecuteScalar("SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE '" + like + "'")
            .toInt();
    }

    void upisi(int n, const QString& naziv) {
        auto q = adotest::query("INSERT INTO PripBrojevi (N, Naziv) VALUES (:n, :naziv)", *c);
        q->Parameters.ParamByName("n").SetValue(n);
        q->Parameters.ParamByName("naziv").SetValue(naziv);
        q->ExecSQL();
    }
};

TEST_F(PreparedStatements, ARepeatedStatementIsKeptAndEachRunBindsItsOwnValues) {
    const QString like = "%FROM PripBrojevi WHERE N = $1%";
    EXPECT_EQ(naziv(1), "jedan");
    EXPECT_EQ(kept(like), 0);
    EXPECT_EQ(naziv(2), "dva");
    EXPECT_EQ(kept(like), 1);
    // Past the server's first executions, when it may plan once for every value.
    const struct {
        int n;
        const char* naziv;
    } cases[] = {{3, "tri"}, {4, "četiri"}, {1, "jedan"}, {99, ""}, {2, "dva"}, {3, "tri"}, {4, "četiri"}};
    for (const auto& k : cases)
        EXPECT_EQ(naziv(k.n), QString::fromUtf8(k.naziv)) << k.n;
    EXPECT_EQ(kept(like), 1);

    // Inside a transaction a kept change writes its own values, and a rollback undoes them.
    c->BeginTrans();
    for (int n : {10, 11, 12})
        upisi(n, QString("broj %1").arg(n));
    EXPECT_EQ(naziv(11), "broj 11");
    c->RollbackTrans();
    EXPECT_EQ(naziv(11), "");
    c->BeginTrans();
    upisi(13, "trinaest");
    c->CommitTrans();
    EXPECT_EQ(adotest::conn().ExecuteScalar("SELECT Naziv FROM PripBrojevi WHERE N = 13").toString(),
              "trinaest");
}

TEST_F(PreparedStatements, AFailingKeptStatementLeavesTheTransactionUsable) {
    c->BeginTrans();
    upisi(10, "deset");
    upisi(11, "jedanaest");
    EXPECT_EQ(kept("INSERT INTO PripBrojevi%"), 1);
    EXPECT_THROW(upisi(10, "opet deset"), EDatabaseError);
    upisi(12, "dvanaest");
    c->CommitTrans();
    EXPECT_EQ(adotest::conn()
                  .ExecuteScalar("SELECT string_agg(Naziv, ',' ORDER BY N) FROM PripBrojevi WHERE N >= 10")
                  .toString(),
              "deset,jedanaest,dvanaest");
}

// The session loses its kept statements (DISCARD ALL, DEALLOCATE ALL): the next run prepares
// the text again, outside and inside a transaction.
TEST_F(PreparedStatements, AStatementTheSessionLostRunsAgain) {
    EXPECT_EQ(naziv(1), "jedan");
    EXPECT_EQ(naziv(2), "dva");
    for (const bool transakcija : {false, true}) {
        SCOPED_TRACE(transakcija);
        c->Execute("DEALLOCATE ALL");
        if (transakcija)
            c->BeginTrans();
        EXPECT_EQ(naziv(3), "tri");
        EXPECT_EQ(naziv(4), "četiri");
        if (transakcija) {
            upisi(20, "dvadeset");
            c->CommitTrans();
        }
        EXPECT_EQ(kept("%FROM PripBrojevi WHERE N = $1%"), 1);
    }
    EXPECT_EQ(naziv(20), "dvadeset");
}

// A column added to a table a kept "SELECT *" reads: the statement gives the new row form,
// and inside a transaction the work before it stays.
TEST_F(PreparedStatements, AKeptStatementReadsATableChangedSinceInItsNewForm) {
    const auto stupci = [this](const QString& ocekivano) {
        auto q = adotest::query("SELECT * FROM PripPromjena WHERE N = :n", *c);
        q->Parameters.ParamByName("n").SetValue(1);
        q->Open();
        QStringList s;
        for (int i = 0; i < q->FieldCount(); ++i)
            s << q->Fields(i).FieldName().toLower() + "=" + q->Fields(i).AsString();
        EXPECT_EQ(s.join(","), ocekivano);
    };
    stupci("n=1,naziv=prvi");
    stupci("n=1,naziv=prvi");
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("ALTER TABLE PripPromjena ADD COLUMN IF NOT EXISTS Opis text DEFAULT 'novo'");
    stupci("n=1,naziv=prvi,opis=novo");
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("ALTER TABLE PripPromjena ADD COLUMN IF NOT EXISTS Oznaka text DEFAULT 'x'");
    c->BeginTrans();
    upisi(30, "trideset");
    stupci("n=1,naziv=prvi,opis=novo,oznaka=x");
    c->CommitTrans();
    EXPECT_EQ(naziv(30), "trideset");
}

TEST_F(PreparedStatements, ASessionKeepsABoundedNumberAndDropsTheLeastUsed) {
    const auto zbroj = [this](int k) {
        auto q = adotest::query(QString("SELECT :n + %1 AS Z").arg(k), *c);
        q->Parameters.ParamByName("n").SetValue(1000);
        q->Open();
        return q->FieldByName("Z").AsInteger();
    };
    for (int k = 0; k < 300; ++k) {
        ASSERT_EQ(zbroj(k), 1000 + k);
        ASSERT_EQ(zbroj(k), 1000 + k);
    }
    // The server holds every kept statement for the session: it keeps the last 32 only.
    EXPECT_EQ(kept("SELECT $1 + %"), 32);
    EXPECT_EQ(kept("SELECT $1 + 299 AS Z"), 1);
    // The first ones were dropped and are kept again when they come back.
    EXPECT_EQ(kept("SELECT $1 + 0 AS Z"), 0);
    EXPECT_EQ(zbroj(0), 1000);
    EXPECT_EQ(zbroj(0), 1000);
    EXPECT_EQ(kept("SELECT $1 + 0 AS Z"), 1);
    EXPECT_EQ(kept("SELECT $1 + %"), 32);
}

} // namespace

namespace {

// A work table this session makes again with other column types: a kept statement reads it
// as a statement sent anew does, its untyped values taking the new columns' types (citext
// compares without case, text with case).
TEST_F(PreparedStatements, AKeptStatementFollowsAWorkTableMadeAgainWithOtherTypes) {
    const auto broj = [this](const QString& v) {
        auto q = adotest::query("SELECT count(*) AS n FROM prip_rad WHERE a = :v", *c);
        q->Parameters.ParamByName("v").SetValue(v);
        q->Open();
        return q->FieldByName("n").AsInteger();
    };
    const struct {
        const char* tablica;
        const char* vrijednost;
        int ocekivano;
    } slucajevi[] = {
        {"CREATE TEMP TABLE prip_rad (a integer); INSERT INTO prip_rad VALUES (5), (5)", "5", 2},
        {"CREATE TEMP TABLE prip_rad (a text); INSERT INTO prip_rad VALUES ('x')", "x", 1},
        {"CREATE TEMP TABLE prip_rad (a text); INSERT INTO prip_rad VALUES ('Ab')", "ab", 0},
        {"CREATE TEMP TABLE prip_rad (a citext); INSERT INTO prip_rad VALUES ('Ab')", "ab", 1},
        {"CREATE TEMP TABLE prip_rad (a numeric); INSERT INTO prip_rad VALUES (5.5)", "5.5", 1},
    };
    for (const bool transakcija : {false, true}) {
        for (const auto& s : slucajevi) {
            SCOPED_TRACE(QString("%1 %2").arg(transakcija).arg(s.tablica).toStdString());
            if (transakcija)
                c->BeginTrans();
            c->Execute("DROP TABLE IF EXISTS prip_rad");
            c->Execute(s.tablica);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(broj(s.vrijednost), s.ocekivano) << i;
            if (transakcija)
                c->CommitTrans();
        }
    }
    c->Execute("DROP TABLE prip_rad");
}

// A temporary table made under the name of a table the statement read before hides it, as
// for a statement sent anew.
TEST_F(PreparedStatements, AWorkTableHidingATableIsRead) {
    c->Execute("CREATE TEMP TABLE prip_prva (x integer)");
    EXPECT_EQ(naziv(1), "jedan");
    EXPECT_EQ(naziv(1), "jedan");
    c->Execute("CREATE TEMP TABLE PripBrojevi (N integer, Naziv text); INSERT INTO PripBrojevi VALUES (1, "
               "'privremeni')");
    EXPECT_EQ(naziv(1), "privremeni");
    c->Execute("DROP TABLE pg_temp.PripBrojevi");
    EXPECT_EQ(naziv(1), "jedan");
}

// Objects the statement does not name leave it prepared; a change whose objects the text does
// not show (a name built at run time) prepares every kept statement anew.
TEST_F(PreparedStatements, OnlyAChangeOfWhatAStatementNamesPreparesItAnew) {
    const QString like = "%FROM PripBrojevi WHERE N = $1%";
    EXPECT_EQ(naziv(1), "jedan");
    EXPECT_EQ(naziv(1), "jedan");
    const struct {
        const char* promjena;
        int ostaje;
    } slucajevi[] = {
        {"INSERT INTO PripBrojevi VALUES (10, 'deset') ON CONFLICT DO NOTHING; DELETE FROM PripBrojevi WHERE "
         "N = 10",
         1},
        {"CREATE TEMP TABLE prip_druga (x integer)", 1},
        {"CREATE INDEX ON prip_druga (x)", 1},
        {"-- radna tablica\nCREATE TEMP TABLE prip_sesta ON COMMIT DROP AS SELECT 1 AS x", 1},
        {"ALTER TABLE prip_druga ADD COLUMN z text; ALTER TABLE prip_druga DROP COLUMN z", 1},
        {"ALTER TABLE prip_druga ADD COLUMN y text", 1},
        {"DROP TABLE IF EXISTS prip_treca, pg_temp.prip_druga", 1},
        {"CREATE TEMP TABLE prip_druga (x integer); DROP TABLE IF EXISTS prip_treca, \"pripbrojevi_x\"", 1},
        {"CREATE TEMP TABLE IF NOT EXISTS pripbrojevi_x (x integer); DROP TABLE prip_druga", 1},
        {"DO $$ BEGIN EXECUTE 'CREATE TEMP TABLE prip_' || 'cetvrta (x integer)'; END $$", 0},
        {"ALTER TABLE pripbrojevi_x RENAME TO prip_peta", 0},
        {"CREATE TEMP TABLE \"pripbrojevi\" AS SELECT 2 AS N, 'dva'::text AS Naziv", 0},
        {"DROP TABLE pg_temp.PripBrojevi", 0},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.promjena);
        c->Execute(s.promjena);
        EXPECT_EQ(kept(like), s.ostaje);
        EXPECT_EQ(naziv(2), "dva");
        EXPECT_EQ(kept(like), 1);
    }
}

// A kept statement answers to the session's role and search path of each run, as a statement
// sent anew: a role without the right is refused, a path without the table does not find it.
TEST_F(PreparedStatements, AKeptStatementRunsUnderTheRoleAndPathOfEachRun) {
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP TABLE IF EXISTS PripPravo; CREATE TABLE PripPravo (N integer);"
                 "INSERT INTO PripPravo VALUES (1), (2); REVOKE ALL ON PripPravo FROM welmo_program;"
                 "GRANT SELECT ON PripPravo TO " +
                 c->ExecuteScalar("SELECT session_user").toString());
    const auto broj = [this] {
        auto q = adotest::query("SELECT count(*) AS n FROM PripPravo WHERE N <= :n", *c);
        q->Parameters.ParamByName("n").SetValue(2);
        q->Open();
        return q->FieldByName("n").AsInteger();
    };
    EXPECT_EQ(broj(), 2);
    EXPECT_EQ(broj(), 2);
    EXPECT_EQ(kept("%FROM PripPravo%"), 1);
    const struct {
        const char* postavka;
        bool nalazi;
    } slucajevi[] = {
        {"SET ROLE welmo_program", false},
        {"RESET ROLE", true},
        {"SET search_path = pg_catalog, pg_temp", false},
        {"SET search_path = \"$user\", public", true},
    };
    for (const bool transakcija : {false, true}) {
        if (transakcija)
            c->BeginTrans();
        for (const auto& s : slucajevi) {
            SCOPED_TRACE(s.postavka);
            c->Execute(s.postavka);
            if (s.nalazi)
                EXPECT_EQ(broj(), 2);
            else
                EXPECT_THROW(broj(), EDatabaseError);
        }
        if (transakcija)
            c->CommitTrans();
    }
}

// A kept statement the server refuses for what it does (not for a plan gone stale) runs once
// per call: its failure is not taken for a lost statement and run again.
TEST_F(PreparedStatements, AStatementFailingOnItsOwnRunsOnce) {
    testsupport::vlasnikVeze(adotest::conn())
        .Execute("DROP SEQUENCE IF EXISTS prip_brojac; CREATE SEQUENCE prip_brojac;"
                 "GRANT USAGE, SELECT ON SEQUENCE prip_brojac TO PUBLIC;"
                 "CREATE OR REPLACE FUNCTION prip_odbij(n bigint) RETURNS bigint LANGUAGE plpgsql AS "
                 "$$BEGIN RAISE EXCEPTION 'odbijeno %', n USING ERRCODE = 'feature_not_supported'; END$$");
    const auto pokusaj = [this](int k) {
        auto q = adotest::query("SELECT prip_odbij(nextval('prip_brojac') + :k) AS x", *c);
        q->Parameters.ParamByName("k").SetValue(k);
        EXPECT_THROW(q->Open(), EDatabaseError);
    };
    for (const bool transakcija : {false, true}) {
        if (transakcija)
            c->BeginTrans();
        for (int k = 0; k < 4; ++k)
            pokusaj(k);
        if (transakcija)
            c->CommitTrans();
    }
    EXPECT_EQ(adotest::conn().ExecuteScalar("SELECT last_value FROM prip_brojac").toInt(), 8);
}

} // namespace
