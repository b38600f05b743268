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
    const int n = kept("SELECT $1 + %");
    EXPECT_GT(n, 200);
    EXPECT_LE(n, 256);
    // The first ones were dropped and are kept again when they come back.
    EXPECT_EQ(kept("SELECT $1 + 0 AS Z"), 0);
    EXPECT_EQ(zbroj(0), 1000);
    EXPECT_EQ(zbroj(0), 1000);
    EXPECT_EQ(kept("SELECT $1 + 0 AS Z"), 1);
    EXPECT_LE(kept("SELECT $1 + %"), 256);
}

} // namespace
