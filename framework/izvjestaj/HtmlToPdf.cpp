#include "framework/izvjestaj/HtmlToPdf.h"

#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/HtmlPageSplit.h"
#include "framework/izvjestaj/PdfJoin.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportMessage.h"
#include "framework/izvjestaj/SimpleHtmlPdf.h"
#include "platform/rtl/TextClean.h"
#include "platform/rtl/WholeFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include <algorithm>
#include <memory>
#include <unistd.h>
#include <vector>

namespace framework::izvjestaj {

void prepareWebEngine() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // Chromium refuses to start its sandbox as root; the engine then needs it switched off.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen") &&
        !qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

namespace {

// A report with many forced page breaks is cut into parts printed side by side by their own
// renderers (the engine lays a document out for print in one thread), each part holding at
// least this many breaks; the parts' PDFs are joined.
constexpr int kBreaksPerPart = 10;
constexpr int kMostParts = 12;

int partsAtMost() {
    return std::clamp(QThread::idealThreadCount(), 1, kMostParts);
}

// Loads every source (a file, or the given content) in a page of its own, all at once, each
// printed as soon as it has loaded; the PDFs in the sources' order. False with the reason in
// *error.
struct Source {
    QUrl url;
    QByteArray content;
    QString mimeType;
};

bool printAll(const std::vector<Source>& sources, const QPageLayout& layout, QList<QByteArray>& pdfs,
              QString* error) {
    QEventLoop loop;
    const int count = int(sources.size());
    int loadsDone = 0;
    int failedLoad = -1;
    int printsDone = 0;
    pdfs = QList<QByteArray>(count);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Declared after what their callbacks use, so that the pages go first: a page closed while
    // it still prints (after a time-out or a failed load) drops its callback unanswered, or
    // answers it then with an empty result; either way no callback outlives what it uses.
    std::vector<std::unique_ptr<QWebEnginePage>> pages;
    for (int k = 0; k < count; ++k) {
        const Source& source = sources[std::size_t(k)];
        auto page = std::make_unique<QWebEnginePage>();
        // The page's own scripts do not run while it becomes a PDF (a report shows data).
        page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        QWebEnginePage* const printed = page.get();
        QObject::connect(
            printed, &QWebEnginePage::loadFinished, &loop,
            [&, k, printed](bool ok) {
                ++loadsDone;
                if (!ok) {
                    if (failedLoad < 0)
                        failedLoad = k;
                    loop.quit();
                    return;
                }
                if (loadsDone == count)
                    timer.start(600000);
                printed->printToPdf(
                    [&, k](const QByteArray& pdf) {
                        pdfs[k] = pdf;
                        if (++printsDone == count)
                            loop.quit();
                    },
                    layout);
            },
            Qt::SingleShotConnection);
        if (source.content.isNull())
            page->load(source.url);
        else
            page->setContent(source.content, source.mimeType, source.url);
        pages.push_back(std::move(page));
    }
    timer.start(120000);
    loop.exec();
    if (failedLoad >= 0 || loadsDone < count) {
        if (error)
            *error = failedLoad < 0 ? QStringLiteral("Isteklo je vrijeme učitavanja stranice.")
                                    : QStringLiteral("Stranicu nije moguće učitati: ") +
                                          sources[std::size_t(failedLoad)].url.toLocalFile();
        return false;
    }
    if (printsDone < count) {
        if (error)
            *error = QStringLiteral("Isteklo je vrijeme pretvorbe u PDF.");
        return false;
    }
    return true;
}

// The PDF is written whole or not at all: a disk that refuses it (at the write, the flush or the
// close) leaves no part of it, and the system's reason is told.
bool writeFile(const QString& target, const QByteArray& data, QString* error) {
    QFile::remove(target);
    QString reason;
    if (data.isEmpty() || !rtl::writeWholeFile(target, data, &reason)) {
        if (error)
            *error = QStringLiteral("PDF datoteka nije zapisana: ") + target +
                     (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason);
        return false;
    }
    return true;
}

} // namespace

bool renderFileToPdf(const QString& source, const QString& targetPdf, bool plainText, double marginMm,
                     QString* error) {
    prepareWebEngine();
    QFile file(source);
    if (!file.exists()) {
        if (error)
            *error = QStringLiteral("Datoteka ne postoji: ") + source;
        return false;
    }
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    const QUrl url = QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (!plainText) {
        // A report of tables and text is drawn by the program itself; the browser engine takes
        // what it cannot draw.
        const QByteArray drawn = simpleHtmlToPdf(bytes, QFileInfo(source).absolutePath(), layout);
        if (!drawn.isEmpty())
            return writeFile(targetPdf, drawn, error);
    }
    QFile::remove(targetPdf);
    QList<QByteArray> pdfs;
    if (plainText) {
        if (!printAll({{url, toCp1250(fromCp1250(bytes)), QStringLiteral("text/plain;charset=windows-1250")}},
                      layout, pdfs, error))
            return false;
        return writeFile(targetPdf, pdfs.front(), error);
    }
    const QList<QByteArray> parts = splitAtPageBreaks(bytes, partsAtMost(), kBreaksPerPart);
    if (parts.size() > 1 || parts.front() != bytes) {
        // The parts stand beside the report, so that its style sheet and pictures are found.
        std::vector<std::unique_ptr<QTemporaryFile>> files;
        std::vector<Source> sources;
        bool written = true;
        for (const QByteArray& part : parts) {
            auto partFile = std::make_unique<QTemporaryFile>(QFileInfo(source).absolutePath() +
                                                             QStringLiteral("/.pdf-XXXXXX.html"));
            written =
                written && partFile->open() && partFile->write(part) == part.size() && partFile->flush();
            sources.push_back({QUrl::fromLocalFile(partFile->fileName()), {}, {}});
            files.push_back(std::move(partFile));
        }
        QString joinError;
        if (written && printAll(sources, layout, pdfs, &joinError) &&
            std::none_of(pdfs.cbegin(), pdfs.cend(), [](const QByteArray& pdf) { return pdf.isEmpty(); })) {
            const QByteArray joined = pdfs.size() == 1 ? pdfs.front() : joinPdfs(pdfs, &joinError);
            if (!joined.isEmpty())
                return writeFile(targetPdf, joined, error);
        }
        // A report the parts cannot print is printed whole.
    }
    if (!printAll({{url, {}, {}}}, layout, pdfs, error))
        return false;
    return writeFile(targetPdf, pdfs.front(), error);
}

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
                         const QString& title, const QString& extension) {
    QString naziv = kind.trimmed();
    if (!naziv.isEmpty() && !number.trimmed().isEmpty())
        naziv += QLatin1Char(' ') + QString(number.trimmed()).replace(QLatin1Char('/'), QLatin1Char('-'));
    if (naziv.isEmpty()) {
        const int crta = title.lastIndexOf(QStringLiteral(" - "));
        naziv = (crta < 0 ? title : title.mid(crta + 3)).trimmed();
    }
    naziv = rtl::UkloniZnakoveNazivaDatoteke(rtl::UkloniDijakritike(naziv)).simplified();
    while (naziv.startsWith(QLatin1Char('.')))
        naziv.remove(0, 1);
    if (naziv.isEmpty())
        naziv = QStringLiteral("Dokument");
    QDir().mkpath(folder);
    const QDir mapa(folder);
    QString datoteka = mapa.filePath(naziv + extension);
    for (int n = 2; QFileInfo::exists(datoteka); ++n)
        datoteka = mapa.filePath(naziv + QStringLiteral(" (%1)").arg(n) + extension);
    return datoteka;
}

} // namespace framework::izvjestaj
