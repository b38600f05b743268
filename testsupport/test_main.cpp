// The main of every test binary: an offscreen QApplication, the scripted dialog seam as
// default, neutral hooks, GoogleTest, then the suite's database is dropped. A binary holds
// the suites of a whole test folder; WELMO_TEST_SOURCES (the suite's sources relative to the
// source root, ':' between them) makes it run only the tests of one suite, as CTest does.
#include "testsupport/NeutralneKuke.h"
#include "testsupport/OdabirTestova.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Narrows the GoogleTest filter to the suite's own tests; false when the binary has none.
bool samoTestoviSuite() {
    const QString izvori = qEnvironmentVariable("WELMO_TEST_SOURCES");
    if (izvori.isEmpty())
        return true;
    std::vector<testsupport::TestIzvora> testovi;
    const ::testing::UnitTest& sve = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < sve.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *sve.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& t = *suite.GetTestInfo(j);
            testovi.push_back({QString("%1.%2").arg(t.test_suite_name(), t.name()), t.file()});
        }
    }
    const std::string filter = GTEST_FLAG_GET(filter);
    const testsupport::OdabirTestova odabir = testsupport::odaberiTestove(
        testovi, izvori.split(':', Qt::SkipEmptyParts), QString::fromStdString(filter));
    if (!odabir.greska.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(odabir.greska));
        return false;
    }
    const QString samo = odabir.imena.isEmpty() ? QString("-*") : odabir.imena.join(':');
    GTEST_FLAG_SET(filter, samo.toStdString());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!samoTestoviSuite())
        return 1;
    testsupport::ScriptedDialogs noBlockingDialogs;
    testsupport::postaviNeutralneKuke();
    const int rc = RUN_ALL_TESTS();
    testsupport::dropSuiteObjects();
    return rc;
}
