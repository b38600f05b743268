/*
 * Turns a report file into an A4 PDF through an off-screen browser page and works out a free file
 * name for such a PDF. Rendering runs in two waits on one local event loop, first for the load and
 * then for the printing, under one timer that bounds each of them. The signal handlers share three
 * flags that tell success, failure and timeout apart after each wait. The environment variables
 * for the engine have to be in place before the first page object exists, so rendering starts with
 * that set-up.
 */
#include "framework/report/HtmlToPdf.h"

#include "framework/report/Cp1250.h"
#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportMessage.h"
#include "platform/rtl/TextClean.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include <unistd.h>

namespace framework {

// Works by setting environment variables that the engine reads when it starts, so a call after the
// first page has been created comes too late. The first call does the work and later ones return
// at once. Variables already set from outside are kept.
void prepareWebEngine() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // Chromium refuses to start its sandbox as root; the engine then needs it switched off.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The offscreen platform offers no display for the GPU process to use. Flags given from
    // outside are kept whole, so --disable-gpu is not added to them.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen") &&
        !qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

// Blocks its caller, but the local loop goes on delivering the application's events, so other
// windows can react and call back into the program meanwhile. A null error is allowed.
bool renderFileToPdf(const QString& source, const QString& targetPdf, bool plainText, double marginMm,
                     QString* error) {
    prepareWebEngine();
    QFile file(source);
    if (!file.exists()) {
        if (error)
            *error = QStringLiteral("Datoteka ne postoji: ") + source;
        return false;
    }
    QWebEnginePage page;
    // The page's own scripts do not run while it becomes a PDF (a report shows data).
    page.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    // Keeps the usual cross-origin rules in force for a page that comes from the disk.
    page.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Load and print report back by signals; each handler stores its result and quits this loop,
    // which makes the asynchronous engine look like a plain call.
    QEventLoop loop;
    bool loaded = false;
    bool printed = false;
    bool timedOut = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QObject::connect(&page, &QWebEnginePage::pdfPrintingFinished, &loop, [&](const QString&, bool ok) {
        printed = ok;
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    // The path is made absolute because a file URL from a relative one would not locate the file.
    // For plain text the URL serves as the base address of the content.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath());
    if (plainText) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        page.setContent(toCp1250(fromCp1250(file.readAll())),
                        QStringLiteral("text/plain;charset=windows-1250"), url);
    } else {
        page.load(url);
    }
    // Two minutes for loading. On timeout loaded is still false, so timedOut merely picks the
    // error text.
    timer.start(120000);
    loop.exec();
    if (!loaded) {
        if (error)
            *error = timedOut ? QStringLiteral("Isteklo je vrijeme učitavanja stranice.")
                              : QStringLiteral("Stranicu nije moguće učitati: ") + source;
        return false;
    }
    // An older PDF of the same name is removed first, so that it cannot pass the size check below
    // as the new result.
    QFile::remove(targetPdf);
    page.printToPdf(targetPdf,
                    QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
    // Restarting the same timer drops what is left of the loading limit and gives printing ten
    // minutes of its own.
    timer.start(600000);
    loop.exec();
    // The size is 0 for a missing file as well as an empty one, so a reported success without a
    // written document still counts as failure.
    if (!printed || !QFileInfo(targetPdf).size()) {
        if (error)
            *error = timedOut ? QStringLiteral("Isteklo je vrijeme pretvorbe u PDF.")
                              : QStringLiteral("PDF datoteka nije zapisana: ") + targetPdf;
        return false;
    }
    return true;
}

// The result speaks of the conversion alone: a PDF that was written but could not be opened still
// gives true, with *opened false.
bool PretvoriHTMLUPDF(const QString& targetPdf, bool openAfter, bool* opened) {
    ReportEnvironment& env = reportEnvironment();
    QString error;
    if (opened)
        *opened = false;
    if (!renderFileToPdf(env.reportFile(false), targetPdf, false, 10.0, &error)) {
        showReportMessage(MessageKind::Error,
                          QStringLiteral("Pretvorba HTML u PDF nije uspjela.\r\n\r\n") + error);
        return false;
    }
    if (openAfter) {
        const bool ok = env.openFile(targetPdf);
        if (opened)
            *opened = ok;
    }
    return true;
}

QString NazivPdfDatoteke(const QString& folder, const QString& kind, const QString& number,
                         const QString& title) {
    QString naziv = kind.trimmed();
    // A number such as "12/2024" becomes "12-2024" before the general clean-up, which keeps its
    // two parts apart. Without a kind the number is ignored and the title decides.
    if (!naziv.isEmpty() && !number.trimmed().isEmpty())
        naziv += QLatin1Char(' ') + QString(number.trimmed()).replace(QLatin1Char('/'), QLatin1Char('-'));
    if (naziv.isEmpty()) {
        // The part after the last " - " is taken: "Financijsko knjigovodstvo - Kartica konta"
        // gives "Kartica konta". A title without the separator is used whole.
        const int crta = title.lastIndexOf(QStringLiteral(" - "));
        naziv = (crta < 0 ? title : title.mid(crta + 3)).trimmed();
    }
    naziv = rtl::UkloniZnakoveNazivaDatoteke(rtl::UkloniDijakritike(naziv)).simplified();
    // A leading dot would make the file hidden on Unix. A name of nothing but dots ends up empty
    // and falls back to "Dokument".
    while (naziv.startsWith(QLatin1Char('.')))
        naziv.remove(0, 1);
    if (naziv.isEmpty())
        naziv = QStringLiteral("Dokument");
    QDir().mkpath(folder);
    const QDir mapa(folder);
    QString datoteka = mapa.filePath(naziv + QStringLiteral(".pdf"));
    // With "Kartica konta.pdf" present the next candidate is "Kartica konta (2).pdf", then (3).
    // The folder is created here, the file is not.
    for (int n = 2; QFileInfo::exists(datoteka); ++n)
        datoteka = mapa.filePath(naziv + QStringLiteral(" (%1).pdf").arg(n));
    return datoteka;
}

} // namespace framework
