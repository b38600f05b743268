// Hostile values through every way the binder puts a value into a statement, against the
// real server, with standard_conforming_strings on and off: each value comes back as it
// was sent, and no statement but the one written ever runs.

#include "AdoTestSupport.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

using namespace ado;

namespace {

// Pieces an attacker strings together to break out of a literal, a dollar quote, an
// E-string or a comment, or to smuggle a parameter name into the text.
const QStringList kFragments = {"'",
                                "''",
                                "\\",
                                "\\'",
                                "$$",
                                "$t$",
                                "$1",
                                "E'",
                                "e'",
                                "--",
                                "/*",
                                "*/",
                                ";",
                                ":V",
                                ":x",
                                "\"",
                                "\n",
                                "\t",
                                " ",
                                "a",
                                "Ž",
                                "ćčđš",
                                "0",
                                "-5",
                                "%",
                                "_",
                                "[",
                                "]",
                                "(",
                                ")",
                                "'; DELETE FROM BinderZrtva; --",
                                "$$; DELETE FROM BinderZrtva; $$",
                                "\\'; DELETE FROM BinderZrtva; --",
                                "*/ DELETE FROM BinderZrtva; /*",
                                "'::text); DELETE FROM BinderZrtva; --",
                                QString(QChar(0)),
                                QString::fromUtf8("\xF0\x9F\x98\x80")};

QStringList hostileValues(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pieces(1, 8);
    std::uniform_int_distribution<qsizetype> pick(0, kFragments.size() - 1);
    QStringList out = kFragments;
    while (out.size() < count) {
        QString v;
        for (int n = pieces(rng); n > 0; --n)
            v += kFragments[pick(rng)];
        out << v;
    }
    return out;
}

// What the server stores for a value: the text without NUL characters.
QString stored(QString v) {
    return v.remove(QChar(0));
}

class Binder : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        testsupport::vlasnikVeze(adotest::conn())
            .Execute("DROP TABLE IF EXISTS BinderZrtva; CREATE TABLE BinderZrtva (ID serial PRIMARY "
                     "KEY, Naziv citext); INSERT INTO BinderZrtva (Naziv) VALUES ('kanarinac')");
        conn = testsupport::newConnection();
        if (!GetParam()) {
            conn->SessionSettings = {"SET standard_conforming_strings = off",
                                     "SET escape_string_warning = off"};
            conn->Open(conn->Params());
        }
        ASSERT_EQ(conn->ExecuteScalar("SHOW standard_conforming_strings").toString(),
                  GetParam() ? "on" : "off");
    }
    void TearDown() override {
        // The canary row is still the first row: no smuggled statement ever ran.
        EXPECT_EQ(adotest::conn().ExecuteScalar("SELECT Naziv FROM BinderZrtva WHERE ID = 1").toString(),
                  "kanarinac");
    }
    QString scalar(const QString& sql, const QVariant& v, TFieldType type = ftUnknown) {
        auto q = adotest::query(sql, *conn);
        for (int i = 0; i < q->Parameters.Count(); ++i)
            q->Parameters[i].SetValue(v, type);
        q->Open();
        return q->FieldByName("V").AsString();
    }
    std::unique_ptr<TADOConnection> conn;
};

TEST_P(Binder, HostileTextComesBackAsSentThroughEveryPath) {
    const QStringList values = hostileValues(20261217u, 160);
    for (const QString& v : values) {
        SCOPED_TRACE(v.toStdString());
        const QString want = stored(v);
        // One statement: server parameters, untyped and typed.
        EXPECT_EQ(scalar("SELECT :V AS V", v), want);
        EXPECT_EQ(scalar("SELECT :V AS V", v, ftString), want);
        EXPECT_EQ(scalar("SELECT :V::text || '' AS V", v, ftMemo), want);
        // A place that gives an untyped value no type: the literal form, still one statement.
        EXPECT_EQ(scalar("SELECT CASE WHEN :V IS NULL THEN 'prazno' ELSE :V END AS V", v), want);
        // Parameter names inside a dollar quote, an E-string and nested comments are text.
        {
            auto q = adotest::query("SELECT $$:V$$ AS D, $x$ ' :V $x$ AS T, E'it\\'s :V' AS E, "
                                    "/* /* :V */ :V */ :V AS V",
                                    *conn);
            ASSERT_EQ(q->Parameters.Count(), 1);
            q->Parameters[0].SetValue(v);
            q->Open();
            EXPECT_EQ(q->FieldByName("D").AsString(), ":V");
            EXPECT_EQ(q->FieldByName("T").AsString(), " ' :V ");
            EXPECT_EQ(q->FieldByName("E").AsString(), "it's :V");
            EXPECT_EQ(q->FieldByName("V").AsString(), want);
        }
        // An executed statement, then the row read back and re-read by its key.
        {
            auto ins = adotest::query("INSERT INTO BinderZrtva (Naziv) VALUES (:V)", *conn);
            ins->Parameters[0].SetValue(v);
            EXPECT_EQ(ins->ExecSQL(), 1);
            auto q = adotest::query("SELECT ID, Naziv FROM BinderZrtva WHERE Naziv = :V AND ID > 1 AND "
                                    "(:V IS NOT NULL)",
                                    *conn);
            for (int i = 0; i < q->Parameters.Count(); ++i)
                q->Parameters[i].SetValue(v);
            q->Open();
            ASSERT_EQ(q->RecordCount(), 1);
            EXPECT_EQ(q->FieldByName("Naziv").AsString(), want);
            q->RefreshRecord();
            EXPECT_EQ(q->FieldByName("Naziv").AsString(), want);
        }
        // Several statements: literals in a batch, both rows hold the value.
        {
            auto q = adotest::query("INSERT INTO BinderZrtva (Naziv) VALUES (:V); "
                                    "INSERT INTO BinderZrtva (Naziv) SELECT :V || $$;$$",
                                    *conn);
            for (int i = 0; i < q->Parameters.Count(); ++i)
                q->Parameters[i].SetValue(v);
            q->ExecSQL();
            EXPECT_EQ(conn->ExecuteScalar("SELECT count(*) FROM BinderZrtva WHERE ID > 1 AND Naziv = " +
                                          sqlLiteral(v, ftUnknown))
                          .toInt(),
                      2);
            EXPECT_EQ(conn->ExecuteScalar("SELECT count(*) FROM BinderZrtva WHERE Naziv = " +
                                          sqlLiteral(v + ";", ftString))
                          .toInt(),
                      1);
        }
        conn->Execute("DELETE FROM BinderZrtva WHERE ID > 1");
    }
}

TEST_P(Binder, TypedPlacesRefuseTextThatIsNotOfTheirType) {
    for (const QString& v : {QString("1; DELETE FROM BinderZrtva"), QString("1)--"), QString("'")}) {
        SCOPED_TRACE(v.toStdString());
        for (TFieldType t : {ftInteger, ftLargeint, ftBCD, ftFloat, ftGuid, ftDate})
            EXPECT_THROW(scalar("SELECT :V AS V", v, t), EDatabaseError);
    }
    // Negative numbers never meet a minus sign as a comment.
    EXPECT_EQ(scalar("SELECT 10-:V AS V", -5), "15");
    EXPECT_EQ(scalar("SELECT 10-:V AS V", -5, ftInteger), "15");
    auto q = adotest::query("SELECT 10-:A AS V; ", *conn);
    q->Parameters[0].SetValue(QVariant::fromValue(rtl::Currency::parse("-1.5").value()));
    q->Open();
    EXPECT_EQ(q->FieldByName("V").AsFloat(), 11.5);
    EXPECT_EQ(conn->ExecuteScalar("SELECT 10-" + sqlLiteral(-5, ftUnknown)).toInt(), 15);
}

// A number that is not finite never reaches a statement, whatever type the parameter says and
// whichever way it is bound: a decimal would otherwise receive whatever the conversion made of it.
TEST_P(Binder, NumbersThatAreNotFiniteNeverReachAStatement) {
    testsupport::vlasnikVeze(*conn).Execute(
        "DROP TABLE IF EXISTS BinderBrojevi; CREATE TABLE BinderBrojevi (Iznos numeric(19,4), "
        "Cijena double precision, Opis text)");
    const double losi[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
    const struct {
        const char* sql;
        TFieldType tip;
    } mjesta[] = {{"INSERT INTO BinderBrojevi (Iznos) VALUES (:Iznos)", ftBCD},
                  {"INSERT INTO BinderBrojevi (Iznos) VALUES (:Iznos)", ftCurrency},
                  {"INSERT INTO BinderBrojevi (Iznos) VALUES (:Iznos)", ftUnknown},
                  {"INSERT INTO BinderBrojevi (Cijena) VALUES (:Iznos)", ftFloat},
                  {"INSERT INTO BinderBrojevi (Opis) VALUES (:Iznos)", ftString},
                  // Two statements: the literal form.
                  {"INSERT INTO BinderBrojevi (Iznos) VALUES (:Iznos); SELECT 1", ftBCD},
                  {"INSERT INTO BinderBrojevi (Cijena) VALUES (:Iznos); SELECT 1", ftFloat}};
    for (const auto& m : mjesta)
        for (double x : losi) {
            SCOPED_TRACE(std::string(m.sql) + " " + std::to_string(m.tip) + " " + std::to_string(x));
            auto q = adotest::query(m.sql, *conn);
            q->Parameters.ParamByName("Iznos").SetValue(x, m.tip);
            try {
                q->ExecSQL();
                ADD_FAILURE() << "accepted";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.sqlState(), "22003");
                EXPECT_TRUE(e.message().startsWith("Vrijednost parametra 'Iznos' nije konačan broj"))
                    << e.message().toStdString();
            }
        }
    EXPECT_THROW(sqlLiteral(std::numeric_limits<double>::quiet_NaN(), ftBCD), EDatabaseError);
    // Beyond what a 4-decimal number holds: refused, not wrapped around.
    auto q = adotest::query("INSERT INTO BinderBrojevi (Iznos) VALUES (:Iznos)", *conn);
    q->Parameters.ParamByName("Iznos").SetValue(1e300, ftBCD);
    EXPECT_THROW(q->ExecSQL(), EDatabaseError);
    // Finite numbers still pass, rounded to the decimal's 4 places.
    q->Parameters.ParamByName("Iznos").SetValue(-1234.56786, ftBCD);
    EXPECT_EQ(q->ExecSQL(), 1);
    EXPECT_EQ(
        conn->ExecuteScalar("SELECT string_agg(coalesce(Iznos::text, '-') || '/' || coalesce(Cijena::text, "
                            "'-') || '/' || coalesce(Opis, '-'), ' ') FROM BinderBrojevi")
            .toString(),
        "-1234.5679/-/-");
}

TEST_P(Binder, PlainLiteralsFollowTheSessionsStringSetting) {
    // With the setting off, a backslash escapes in a plain literal: the scanner reads it so.
    const QString sql = GetParam() ? "SELECT 'it''s :V' AS T, :V AS V" : "SELECT 'it\\'s :V' AS T, :V AS V";
    auto q = adotest::query(sql, *conn);
    const ParsedSql parsed = parseParameters(sql, GetParam());
    ASSERT_EQ(parsed.names, QStringList{"V"});
    q->Parameters.ParamByName("V").SetValue("x");
    q->Open();
    EXPECT_EQ(q->FieldByName("T").AsString(), "it's :V");
    EXPECT_EQ(q->FieldByName("V").AsString(), "x");
}

INSTANTIATE_TEST_SUITE_P(StandardConformingStrings, Binder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "on" : "off"; });

TEST(BinderScanner, StatementsAndQuotesAsTheServerReadsThem) {
    const struct {
        const char* sql;
        QStringList names;
        bool batch;
    } cases[] = {
        {"SELECT :A;", {"A"}, false},
        {"SELECT :A; -- kraj\n", {"A"}, false},
        {"SELECT :A; SELECT :B", {"A", "B"}, true},
        {"SELECT ';' || :A", {"A"}, false},
        {"SELECT $$ ; :A $$ || :B", {"B"}, false},
        {"SELECT $f$ $$ ; :A $f$, :B", {"B"}, false},
        {"SELECT E'\\' ; :A', :B", {"B"}, false},
        {"SELECT Ime'x', :B", {"B"}, false},
        {"SELECT /* /* ; :A */ ; */ :B", {"B"}, false},
        {"SELECT a$b, $1, :B", {"B"}, false},
        {"SELECT arr[':A'], :B", {"B"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const ParsedSql p = parseParameters(c.sql);
        EXPECT_EQ(p.names, c.names);
        EXPECT_EQ(p.batch, c.batch);
    }
}

} // namespace
