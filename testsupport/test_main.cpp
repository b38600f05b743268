// The main of every test binary: an offscreen QApplication, the scripted dialog seam as
// default, neutral hooks, the program log moved out of each test's folders at its end,
// GoogleTest, then the report viewers the tests left open are closed and the suite's database
// is dropped. A binary holds
// the suites of a whole test folder; WELMO_TEST_SOURCES (the suite's sources relative to the
// source root, ':' between them) makes it run only the tests of one suite, as CTest does.
#include "fiskal/ProgramLog.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/OdabirTestova.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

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

// The program log is one writer for the whole process, and a test that starts it in a folder of
// its own (a program folder in a temporary folder) removes that folder when it ends. The writer
// makes its folder again for the next line, so each test's end moves it into one folder of the
// run. The folder is made at the first test's end, so a process that never ends a test (a child
// that dies in one) leaves none behind.
class ZapisnikIzvanMapaTestova : public ::testing::EmptyTestEventListener {
public:
    explicit ZapisnikIzvanMapaTestova(std::optional<QTemporaryDir>& mapa) : mapa_(mapa) {}
    void OnTestEnd(const ::testing::TestInfo&) override {
        fiskal::ProgramLog::flush();
        if (!mapa_)
            mapa_.emplace();
        fiskal::ProgramLog::start(mapa_->path(), QStringLiteral("welmo"));
    }

private:
    std::optional<QTemporaryDir>& mapa_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The C library's numbers with a point, as the program's start-up sets them, also on a
    // developer's desktop in Croatian.
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    if (!samoTestoviSuite())
        return 1;
    testsupport::ScriptedDialogs noBlockingDialogs;
    testsupport::postaviNeutralneKuke();
    std::optional<QTemporaryDir> zapisnik;
    ::testing::UnitTest::GetInstance()->listeners().Append(new ZapisnikIzvanMapaTestova(zapisnik));
    const int rc = RUN_ALL_TESTS();
    testsupport::zatvoriPrikazaneProzore();
    testsupport::dropSuiteObjects(testsupport::KrajSuite::BezCekanja);
    fiskal::ProgramLog::flush();
    return rc;
}
