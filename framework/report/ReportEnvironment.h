#pragma once

#include <QString>
#include <functional>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace framework {

// One row of the activity log as the report windows write it.
struct ActivityEntry {
    QString entity; // name of the current business entity
    QString module;
    QString form;
    QString data;
    QString action;
};

// What the report output needs of the running program. The shell fills it at start-up
// (program folder, login, connection, current business entity, main window and its
// registries); tests fill it with their own values.
struct ReportEnvironment {
    QString programFolder; // with its trailing separator
    QString userName;      // login user: names the report file
    int userId = 0;        // database user id: the per-user settings row
    ado::TADOConnection* connection = nullptr;
    std::function<QString()> currentEntityId; // braced ID of the current business entity
    QWidget* mainWindow = nullptr;
    std::function<void(QWidget*)> openMdiForm;             // shows a window as an MDI child
    std::function<void(const ActivityEntry&)> logActivity; // activity log
    // e-mail log: recipients, message text, attachment file
    std::function<void(const QString&, const QString&, const QString&)> logEmailSent;
    std::function<QString(const QString&)> unscramble; // stored passwords to clear text
    std::function<void(const QString&)> openFile;      // opens a file in its desktop program
    QString smtpCaFile; // trusted certificates of the mail server; empty: the system's store
    bool debugMode = false;
    std::function<void(const QString&)> debugLog;

    QString reportFolder() const { return programFolder + QStringLiteral("izvjestaji/"); }
    QString reportFile(bool txt) const {
        return reportFolder() + userName + (txt ? QStringLiteral(".txt") : QStringLiteral(".html"));
    }
};

ReportEnvironment& reportEnvironment();

} // namespace framework
