// Built twice as two suites: each writes a row named after itself and must see only its own
// row, whichever order the suites run in; the template stays clean.
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using testsupport::connMain;

TEST(SuiteIsolation, RowsOfOneSuiteAreNotSeenByAnother) {
    const QString suite = qEnvironmentVariable("WELMO_TEST_SUITE");
    ASSERT_FALSE(suite.isEmpty());
    testsupport::connOwner().Execute("CREATE TABLE IF NOT EXISTS IzolacijaTest (Suite text)");
    connMain().Execute(QString("INSERT INTO IzolacijaTest VALUES ('%1')").arg(suite));
    EXPECT_EQ(connMain().ExecuteScalar("SELECT count(*) FROM IzolacijaTest").toInt(), 1);
    EXPECT_EQ(connMain().ExecuteScalar("SELECT Suite FROM IzolacijaTest").toString(), suite);

    // A second, independent database made from the same template starts empty.
    ado::TADOConnection other;
    other.Open(testsupport::superuserParams("kwbaza_template"));
    EXPECT_EQ(other.ExecuteScalar("SELECT to_regclass('izolacijatest') IS NULL").toString(), "t");
    EXPECT_EQ(other.ExecuteScalar("SELECT count(*) FROM RadneOrganizacije").toInt(), 0);
}

TEST(SuiteIsolation, SuiteDatabaseHoldsTheWholeSchema) {
    EXPECT_GT(connMain().ExecuteScalar("SELECT max(Broj) FROM ShemaSkripte").toInt(), 0);
    EXPECT_TRUE(testsupport::suiteDatabaseName().startsWith("kwbaza_testsupport_isolation_"));
}
