// The main of every test binary: an offscreen QApplication, the scripted dialog seam as
// default, neutral hooks, GoogleTest, then the suite's database is dropped.
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::ScriptedDialogs noBlockingDialogs;
    testsupport::postaviNeutralneKuke();
    const int rc = RUN_ALL_TESTS();
    testsupport::dropSuiteObjects();
    return rc;
}
