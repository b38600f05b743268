#include "schema/SchemaRunner.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using testsupport::connMain;

namespace {

// A database of its own, empty (no schema), for runs of the script runner.
class EmptyDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        admin.Open(testsupport::clusterParams());
        name = testsupport::suiteDatabaseName() + "_empty";
        admin.Execute("DROP DATABASE IF EXISTS " + name);
        admin.Execute("CREATE DATABASE " + name + " TEMPLATE template0");
        conn.Open(testsupport::clusterParams(name));
    }
    void TearDown() override {
        conn.Close();
        admin.Execute("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    }
    ado::TADOConnection admin;
    ado::TADOConnection conn;
    QString name;
};

} // namespace

TEST(SchemaScripts, BundledScriptsAreNumberedInOrder) {
    const auto scripts = schema::bundledScripts();
    ASSERT_FALSE(scripts.isEmpty());
    EXPECT_EQ(scripts.first().number, 1);
    for (int i = 1; i < scripts.size(); ++i)
        EXPECT_LT(scripts[i - 1].number, scripts[i].number) << scripts[i].name.toStdString();
}

TEST(SchemaScripts, TemplateHasEveryBundledScript) {
    const auto scripts = schema::bundledScripts();
    EXPECT_EQ(schema::schemaVersion(connMain()), scripts.last().number);
    EXPECT_EQ(connMain().ExecuteScalar("SELECT VerzijaSheme FROM PostavkeOpce").toInt(), scripts.last().number);
    EXPECT_EQ(connMain().ExecuteScalar("SELECT count(*) FROM PostavkeOpce").toInt(), 1);
}

TEST_F(EmptyDatabase, AppliesAllOnceThenNothing) {
    EXPECT_EQ(schema::schemaVersion(conn), 0);
    QStringList seen;
    const QStringList applied = schema::applyBundled(conn, [&](const QString& n) { seen << n; });
    EXPECT_EQ(applied.size(), schema::bundledScripts().size());
    EXPECT_EQ(seen, applied);
    EXPECT_TRUE(schema::applyBundled(conn).isEmpty());
    EXPECT_EQ(schema::schemaVersion(conn), schema::bundledScripts().last().number);
}

TEST_F(EmptyDatabase, FailingScriptLeavesNothingAndStops) {
    schema::applyBundled(conn);
    const int before = schema::schemaVersion(conn);
    const QList<schema::Script> later = {
        {before + 1, "9001_ok.sql", "CREATE TABLE Dobra (ID int)"},
        {before + 2, "9002_bad.sql", "CREATE TABLE Losa (ID int); INSERT INTO Nepostojeca VALUES (1)"},
        {before + 3, "9003_never.sql", "CREATE TABLE Nikad (ID int)"},
    };
    try {
        schema::applyScripts(conn, later);
        FAIL() << "the bad script must raise";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith("9002_bad.sql: ")) << e.message().toStdString();
        EXPECT_EQ(e.category(), ado::ErrorCategory::UndefinedObject);
    }
    EXPECT_EQ(schema::schemaVersion(conn), before + 1);
    EXPECT_EQ(conn.ExecuteScalar("SELECT to_regclass('losa') IS NULL").toString(), "t");
    EXPECT_EQ(conn.ExecuteScalar("SELECT to_regclass('nikad') IS NULL").toString(), "t");
    EXPECT_FALSE(conn.InTransaction());
}
