#pragma once

#include "platform/rtl/Hook.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace framework::izvjestaj {

// What the report output needs of the running program beyond the framework's shell hooks.
// The program's session fills it at start-up (program folder, login, main window, logs);
// tests fill it with their own values. The connection defaults to the hooks' connMain; a
// hook called unset raises rtl::EHookNotSet with its name.
struct ReportEnvironment {
    QString programFolder; // with its trailing separator
    QString userName;      // login user: names the report file
    int userId = 0;        // database user id: the per-user settings row
    ado::TADOConnection* connection = nullptr;
    rtl::Hook<QString()> currentEntityId{
        "ReportEnvironment::currentEntityId"}; // braced ID of the current entity
    QWidget* mainWindow = nullptr;
    rtl::Hook<void(QWidget*)> openMdiForm{"ReportEnvironment::openMdiForm"}; // shows a window as an MDI child
    // e-mail log: recipients, message text, attachment file
    rtl::Hook<void(const QString&, const QString&, const QString&)> logEmailSent{
        "ReportEnvironment::logEmailSent"};
    // stored passwords to clear text
    rtl::Hook<QString(const QString&)> unscramble{"ReportEnvironment::unscramble"};
    // opens a file in its desktop program; false when no program takes it
    rtl::Hook<bool(const QString&)> openFile{"ReportEnvironment::openFile"};
    // opens a web address in the user's browser; false when none takes it
    rtl::Hook<bool(const QString&)> openUrl{"ReportEnvironment::openUrl"};
    // where documents exported to PDF are written (the data folder's PDF folder, with its
    // trailing separator); empty: the report folder
    QString documentFolder;
    // where statutory XML files (VAT return, EC sales list, received-invoice book) and saved
    // e-invoices go by default (the data folder's XML folder, with its trailing separator);
    // empty: the report folder
    QString filingFolder;
    // The data folder (where the settings file the program started with lies, with its
    // trailing separator): where a file the user saves is proposed; empty: the report folder
    QString dataFolder;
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
    rtl::Hook<QString(const QString& vrsta, const QString& margina, int oznaka)> marginaPrintera{
        "ReportEnvironment::marginaPrintera"};
    rtl::Hook<bool(const QString& vrsta, int oznaka)> ponistiFooterPrintera{
        "ReportEnvironment::ponistiFooterPrintera"};
    // Printing a file unchanged (receipt printers) and an HTML file, on a printer by index;
    // unset, through the print system (a choice, not a missing wiring).
    std::function<void(const QString& file, int printerIndex)> ispisiDatotekuNaPrinter;
    // The printer list those indexes count in (network receipt printers of the settings, then
    // the print system's queues); unset, the print system's printers alone.
    std::function<QStringList()> popisPrintera;
    std::function<void(const QString& file, int printerIndex)> ispisiHTMLDatoteku;
    QString smtpCaFile; // trusted certificates of the mail server; empty: the system's store
    bool debugMode = false;
    rtl::Hook<void(const QString&)> debugLog{"ReportEnvironment::debugLog"};

    // The folder of the user's report files and of every work file a report writes (the data
    // folder's "izvjestaji/", made when missing, with the style sheet the reports link to);
    // without a data folder, the program's one.
    QString reportFolder() const;
    // The report folder the program ships (its style sheet, the pictures prints read); only read.
    QString shippedReportFolder() const { return programFolder + QStringLiteral("izvjestaji/"); }
    // The folder proposed for a file the user saves (the data folder), never the program's own.
    QString saveFolder() const { return dataFolder.isEmpty() ? reportFolder() : dataFolder; }
    // The folder of statutory XML files, made when missing.
    QString xmlFolder() const;
    // The user's report file; characters that file names forbid (path separators among
    // them) are left out of the user name, so the file stays in the report folder.
    QString reportFile(bool txt) const;
};

ReportEnvironment& reportEnvironment();
// The connection reports read from, and the braced ID of the current business entity.
ado::TADOConnection* reportConnection();
QString reportEntityId();

} // namespace framework::izvjestaj
