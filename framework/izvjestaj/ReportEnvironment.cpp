/*
 * Holds the one shared environment of the report code and derives folders, file names and the
 * database connection from it. Paths are built by plain concatenation, so the folder fields need
 * their trailing separator. The folder functions may create folders when called.
 */
#include "framework/izvjestaj/ReportEnvironment.h"

#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace framework::izvjestaj {

ReportEnvironment& reportEnvironment() {
    // Created on the first call and shared from then on; callers get a reference, so a change is
    // seen everywhere.
    static ReportEnvironment environment;
    return environment;
}

QString ReportEnvironment::reportFolder() const {
    if (dataFolder.isEmpty())
        return shippedReportFolder();
    const QString folder = dataFolder + QStringLiteral("izvjestaji/");
    QDir().mkpath(folder);
    // The reports link their style sheet beside them: the shipped one is copied over when it
    // is newer than the copy there.
    const QString shipped = shippedReportFolder() + QStringLiteral("print.css");
    const QString copy = folder + QStringLiteral("print.css");
    const QFileInfo from(shipped);
    const QFileInfo to(copy);
    if (from.exists() && (!to.exists() || to.lastModified() < from.lastModified())) {
        // QFile::copy does not overwrite an existing file, so the outdated copy has to be removed
        // first.
        QFile::remove(copy);
        QFile::copy(shipped, copy);
    }
    return folder;
}

QString ReportEnvironment::reportFile(bool txt) const {
    return reportFolder() + UkloniZnakoveNazivaDatoteke(userName) +
           (txt ? QStringLiteral(".txt") : QStringLiteral(".html"));
}

QString ReportEnvironment::xmlFolder() const {
    if (filingFolder.isEmpty())
        return reportFolder();
    QDir().mkpath(filingFolder);
    return filingFolder;
}

ado::TADOConnection* reportConnection() {
    const ReportEnvironment& env = reportEnvironment();
    // A connection set in the environment takes precedence over the shell's main one.
    return env.connection ? env.connection : shellHooks().connMain;
}

QString reportEntityId() {
    const ReportEnvironment& env = reportEnvironment();
    return env.currentEntityId();
}

} // namespace framework::izvjestaj
