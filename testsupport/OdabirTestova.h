#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

// One test of a test binary: its full name (Suite.Name) and the source file it is defined in,
// as the compiler saw it (absolute, or relative to the build folder).
struct TestIzvora {
    QString ime;
    QString datoteka;
};

// The tests of one CTest suite within a test binary that holds the suites of a whole folder.
struct OdabirTestova {
    QStringList imena; // full names, in the binary's order
    QString greska;    // set when nothing of the suite is in the binary
};

// Picks the tests defined in the given sources (paths relative to the source root) that also
// pass the GoogleTest filter (positive patterns, then '-' and negative patterns; '*' and '?'
// as wildcards). A suite none of whose tests is in the binary is an error: a misnamed
// source must not pass as a suite that ran nothing.
OdabirTestova odaberiTestove(const std::vector<TestIzvora>& testovi, const QStringList& izvori,
                             const QString& filter = "*");

// True when the full test name passes the GoogleTest filter.
bool prolaziFilter(const QString& ime, const QString& filter);

} // namespace testsupport
