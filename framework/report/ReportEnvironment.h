#pragma once

#include <QString>
#include <functional>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace framework {

// What the report output needs of the running program beyond the framework's shell hooks.
// The shell fills it at start-up (program folder, login, main window, logs); tests fill it
// with their own values. Connection and current business entity default to the hooks'
// connMain and the data module's qRadneOrganizacije.
struct ReportEnvironment {
    QString programFolder; // with its trailing separator
    QString userName;      // login user: names the report file
    int userId = 0;        // database user id: the per-user settings row
    ado::TADOConnection* connection = nullptr;
    std::function<QString()> currentEntityId; // braced ID of the current business entity
    QWidget* mainWindow = nullptr;
    std::function<void(QWidget*)> openMdiForm; // shows a window as an MDI child
    // e-mail log: recipients, message text, attachment file
    std::function<void(const QString&, const QString&, const QString&)> logEmailSent;
    std::function<QString(const QString&)> unscramble; // stored passwords to clear text
    std::function<void(const QString&)> openFile;      // opens a file in its desktop program
    // The workstation's printers as the main window keeps them: the index of a printer in
    // the printer list (negative: none configured) and its number in the printer settings.
    bool ispisNaPosKaoHTML = false; // one-shot: the next viewer takes the receipt printer's margins
    int oznakaPosPrintera = 0;
    int indexPosPrintera = -1;
    int indexA4Printera = -1;
    int oznakaA4Printera = 0;
    int defaultBrowserZoom = 0; // zoom-in steps of report views
    // A margin column ("MarginaGore" ...) of a configured printer ("POS" or "A4", its number),
    // and whether that printer has its footer switched off.
    std::function<QString(const QString& vrsta, const QString& margina, int oznaka)> marginaPrintera;
    std::function<bool(const QString& vrsta, int oznaka)> ponistiFooterPrintera;
    // Printing a file unchanged (receipt printers) and an HTML file, on a printer by index;
    // by default through the print system.
    std::function<void(const QString& file, int printerIndex)> ispisiDatotekuNaPrinter;
    std::function<void(const QString& file, int printerIndex)> ispisiHTMLDatoteku;
    QString smtpCaFile; // trusted certificates of the mail server; empty: the system's store
    bool debugMode = false;
    std::function<void(const QString&)> debugLog;

    QString reportFolder() const { return programFolder + QStringLiteral("izvjestaji/"); }
    // The user's report file; characters that file names forbid (path separators among
    // them) are left out of the user name, so the file stays in the report folder.
    QString reportFile(bool txt) const;
};

ReportEnvironment& reportEnvironment();
// The connection reports read from, and the braced ID of the current business entity.
ado::TADOConnection* reportConnection();
QString reportEntityId();

} // namespace framework
