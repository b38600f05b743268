/*
 * Holds the one settings object that the report code shares, built on first use, and derives file
 * locations, the connection and the entity ID from it at each call, so later changes to the
 * settings take effect at once.
 */
#include "framework/report/ReportEnvironment.h"

#include "framework/ShellHooks.h"
#include "framework/report/ReportText.h"

#include <QDir>

namespace framework {

ReportEnvironment& reportEnvironment() {
    static ReportEnvironment environment;
    return environment;
}

QString ReportEnvironment::reportFile(bool txt) const {
    return reportFolder() + UkloniZnakoveNazivaDatoteke(userName) +
           (txt ? QStringLiteral(".txt") : QStringLiteral(".html"));
}

// Without a filing folder the files go beside the reports; a configured one is created on demand.
QString ReportEnvironment::xmlFolder() const {
    if (filingFolder.isEmpty())
        return reportFolder();
    QDir().mkpath(filingFolder);
    return filingFolder;
}

ado::TADOConnection* reportConnection() {
    const ReportEnvironment& env = reportEnvironment();
    return env.connection ? env.connection : shellHooks().connMain;
}

QString reportEntityId() {
    const ReportEnvironment& env = reportEnvironment();
    return env.currentEntityId();
}

} // namespace framework
