#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/HtmlPageSplit.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/PrinterList.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "framework/izvjestaj/tests/SampleReport.h"
#include "platform/excel/Workbook.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace framework::izvjestaj;

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray readAllReportViewer(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

// A word of a PDF's page as pdftotext places it (points from the page's top left).
struct PdfWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
};

QList<QList<PdfWord>> wordsPerPage(const QString& pdf) {
    const QString xml = run("pdftotext", {"-bbox", pdf, "-"});
    QList<QList<PdfWord>> pages;
    static const QRegularExpression token("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                          "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
    for (const QRegularExpressionMatch& m : token.globalMatch(xml)) {
        if (m.captured(0) == "<page ") {
            pages.append(QList<PdfWord>());
            continue;
        }
        if (!pages.isEmpty())
            pages.last().append(PdfWord{m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                        m.captured(3).toDouble()});
    }
    return pages;
}

const PdfWord* findWord(const QList<PdfWord>& page, const QString& text) {
    for (const PdfWord& w : page)
        if (w.text == text)
            return &w;
    return nullptr;
}

// The report printed whole by the browser engine in one page and one run, on the page the
// program prints on (A4, 10 mm margins), with the page's scripts off as the program has them.
QByteArray printedWhole(const QString& html) {
    prepareWebEngine();
    QWebEnginePage page;
    page.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool loaded = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    page.load(QUrl::fromLocalFile(html));
    timer.start(120000);
    loop.exec();
    EXPECT_TRUE(loaded) << html.toStdString();
    QByteArray pdf;
    page.printToPdf(
        [&](const QByteArray& result) {
            pdf = result;
            loop.quit();
        },
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                    QPageLayout::Millimeter));
    timer.start(600000);
    loop.exec();
    return pdf;
}

class ReportViewerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QStandardPaths::setTestModeEnabled(true); // the page set-up store stays out of the user's settings
        entityId = reporttest::prepareReportDatabase(testsupport::connMain(), defaultReportHeaderTemplate());
    }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("izvjestaji");
        QFile css(dir.path() + "/izvjestaji/print.css");
        ASSERT_TRUE(css.open(QIODevice::WriteOnly));
        css.write(".cell { border: 1px solid black; }\r\n.naslov { font-size: 5mm; }\r\n");
        css.close();
        ReportEnvironment& env = reportEnvironment();
        testsupport::postaviNeutralneKuke(); // also the report environment's values
        env.programFolder = dir.path() + "/";
        env.userName = "marko";
        env.connection = &testsupport::connMain();
        env.currentEntityId = [] { return entityId; };
        env.openFile = [this](const QString& file) {
            opened << file;
            return true;
        };
        framework::shellHooks().UpisiAktivnost = [this](const QString&, const QString&, const QString&,
                                                        const QString& akcija,
                                                        const QString&) { actions << akcija; };
    }

    // Writes the sample report and opens the viewer; a setter adjusts the viewer's fields
    // right after RepEnd, as report forms do, before the page has loaded.
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    TfrmIzvjestaj* writeAndShow(int rows, const std::function<void(TfrmIzvjestaj&)>& setter = {}) {
        form.setWindowTitle("Financijsko knjigovodstvo - Kartica konta");
        reporttest::writeSampleReport(rows, &form);
        TfrmIzvjestaj* viewer = RepEnd(&form, false);
        EXPECT_NE(viewer, nullptr);
        if (setter)
            setter(*viewer);
        EXPECT_TRUE(viewer->waitForLoad());
        return viewer;
    }

    static inline QString entityId;
    QTemporaryDir dir;
    QWidget form;
    QStringList opened;
    QStringList actions;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(ReportViewerTest, PdfOfTenThousandRowsIsAValidPdf) {
    TfrmIzvjestaj* viewer = writeAndShow(10000);
    EXPECT_TRUE(viewer->commandsEnabled());
    EXPECT_EQ(viewer->evaluate("document.querySelectorAll('td.cell').length"), "30002");

    const QString pdf = viewer->btnPDFClick();
    ASSERT_FALSE(pdf.isEmpty()) << dialogs.lastText().toStdString();
    // Named after the report, in the report folder while no document folder is set; the user is
    // told where.
    EXPECT_EQ(pdf, dir.path() + "/izvjestaji/Kartica konta.pdf");
    EXPECT_EQ(opened, QStringList{pdf});
    EXPECT_TRUE(actions.contains("Izvoz u PDF"));
    EXPECT_EQ(dialogs.lastText(), "PDF je spremljen u datoteku:\r\n" + pdf);

    const QString info = run("pdfinfo", {pdf});
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_GE(pages.captured(1).toInt(), 199); // a printed page at least every 50 rows
    EXPECT_TRUE(info.contains("Page size:      595") || info.contains("A4")) << info.toStdString();
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Kartica konta"));
    EXPECT_TRUE(text.contains("Obrt Čakovec d.o.o."));
    EXPECT_TRUE(text.contains("Stavka čćžšđ ČĆŽŠĐ 10000"));
    EXPECT_TRUE(text.contains("12.500,00"));
    EXPECT_TRUE(text.contains("62.506.250,00"));
    viewer->close();
}

TEST_F(ReportViewerTest, PdfOfAReportWithManyPagesHoldsEveryPageInOrder) {
    // 2,000 rows, a page asked for every 50 rows (each row a line too tall for 50 on a page):
    // printed in parts side by side and joined.
    form.setWindowTitle("Financijsko knjigovodstvo - Kartica konta");
    reporttest::writeSampleReport(2000, &form);
    RepClose();
    const QString pdf = dir.path() + "/izvjestaji/kartica.pdf";
    ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << dialogs.lastText().toStdString();
    EXPECT_TRUE(opened.isEmpty());
    const QStringList pages = run("pdftotext", {pdf, "-"}).split('\f', Qt::SkipEmptyParts);
    const QRegularExpressionMatch count = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", {pdf}));
    ASSERT_TRUE(count.hasMatch());
    EXPECT_EQ(count.captured(1).toInt(), pages.size());
    ASSERT_GE(pages.size(), 40);
    const QRegularExpression item("Stavka čćžšđ ČĆŽŠĐ (\\d+)");
    QList<int> rows;
    QList<int> firstRows;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QString& text = pages[page];
        bool first = true;
        for (const QRegularExpressionMatch& m : item.globalMatch(text)) {
            rows << m.captured(1).toInt();
            if (std::exchange(first, false))
                firstRows << rows.last();
        }
        EXPECT_FALSE(first) << "rows on page " << page + 1;
        EXPECT_TRUE(text.contains("Rb.")) << "the table's head on page " << page + 1;
        EXPECT_EQ(text.contains("Obrt Čakovec d.o.o."), page == 0) << page + 1;
        EXPECT_EQ(text.contains("Ukupno:"), page == pages.size() - 1) << page + 1;
    }
    QList<int> all;
    for (int r = 1; r <= 2000; ++r)
        all << r;
    EXPECT_EQ(rows, all) << "every row once, in order";
    for (int r = 51; r <= 2000; r += 50)
        EXPECT_TRUE(firstRows.contains(r)) << "row " << r << " begins a page";
    // 1,25 + 2,50 + ... + 2.500,00 = 1,25 × 2000 × 2001 / 2
    EXPECT_TRUE(pages.last().contains("2.501.250,00"));
    const QStringList parts =
        QDir(dir.path() + "/izvjestaji").entryList({".pdf-*"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(parts.isEmpty()) << parts.join(' ').toStdString();
}

TEST_F(ReportViewerTest, ReportToPdfGivesThePagesOfItsDocumentCutAtItsBreaksPrintedInOneRun) {
    // The sample ledger asks for a page every 50 rows, by its rows. Its PDF is compared with the
    // document as one piece, its table cut at every such row (the breaks the engine would not
    // make before a row), printed whole in one run: page by page, the same text at the same
    // places. 2,000 rows are printed in parts on this machine, 400 rows (7 breaks) in one.
    form.setWindowTitle("Financijsko knjigovodstvo - Kartica konta");
    for (const int rows : {2000, 400}) {
        SCOPED_TRACE(rows);
        reporttest::writeSampleReport(rows, &form);
        RepClose();
        const QString html = reportEnvironment().reportFile(false);
        QFile file(html);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        const QList<QByteArray> onePiece = splitAtPageBreaks(bytes, 1, 1);
        ASSERT_EQ(onePiece.size(), 1);
        ASSERT_NE(onePiece.front(), bytes) << "the table is cut at its rows";
        EXPECT_EQ(splitAtPageBreaks(bytes, std::clamp(QThread::idealThreadCount(), 1, 8), 10).size() > 1,
                  rows == 2000 && QThread::idealThreadCount() > 1);

        const QString printed = dir.path() + "/izvjestaji/ispis.pdf";
        ASSERT_TRUE(PretvoriHTMLUPDF(printed, false)) << dialogs.lastText().toStdString();
        // Beside the report, so that its style sheet is found.
        const QString pieceHtml = dir.path() + "/izvjestaji/cijeli.html";
        const QString whole = dir.path() + "/izvjestaji/cijeli.pdf";
        {
            QFile piece(pieceHtml);
            ASSERT_TRUE(piece.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(piece.write(onePiece.front()), onePiece.front().size());
            piece.close();
            const QByteArray pdf = printedWhole(pieceHtml);
            ASSERT_FALSE(pdf.isEmpty());
            QFile out(whole);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(out.write(pdf), pdf.size());
        }
        const auto pages = [](const QString& pdf) {
            return run("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
        };
        const QStringList expected = pages(whole);
        const QStringList actual = pages(printed);
        // A page for every 50 rows at least.
        ASSERT_GE(expected.size(), rows / 50);
        const QRegularExpression count("Pages:\\s+(\\d+)");
        EXPECT_EQ(count.match(run("pdfinfo", {printed})).captured(1),
                  count.match(run("pdfinfo", {whole})).captured(1));
        ASSERT_EQ(actual.size(), expected.size());
        for (qsizetype page = 0; page < expected.size(); ++page)
            EXPECT_EQ(actual[page].toStdString(), expected[page].toStdString()) << "page " << page + 1;
        QFile::remove(pieceHtml);
    }
}

TEST_F(ReportViewerTest, ColumnsOfATableCutAtItsRowsKeepOneWidthOnEveryPage) {
    // The sample ledger asks for a page every 50 rows; its later rows hold longer numbers than
    // its first. Every page's head row stands where the first page's does.
    form.setWindowTitle("Financijsko knjigovodstvo - Kartica konta");
    reporttest::writeSampleReport(2000, &form);
    RepClose();
    const QString pdf = dir.path() + "/izvjestaji/stupci.pdf";
    ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << dialogs.lastText().toStdString();
    const QList<QList<PdfWord>> pages = wordsPerPage(pdf);
    ASSERT_GE(pages.size(), 40);
    const PdfWord* opis = findWord(pages.front(), "Opis");
    const PdfWord* iznos = findWord(pages.front(), "Iznos");
    ASSERT_TRUE(opis && iznos);
    for (qsizetype page = 1; page < pages.size(); ++page) {
        const PdfWord* o = findWord(pages[page], "Opis");
        const PdfWord* i = findWord(pages[page], "Iznos");
        ASSERT_TRUE(o && i) << "the head on page " << page + 1;
        EXPECT_NEAR(o->xMin, opis->xMin, 0.5) << "page " << page + 1;
        EXPECT_NEAR(i->xMin, iznos->xMin, 0.5) << "page " << page + 1;
    }
}

TEST_F(ReportViewerTest, TableFooterAndAFirstRowAskingForAPageKeepTheirPlaces) {
    const QString rows =
        "<tr><td>1</td><td>Prva</td></tr><tr style=\"page-break-before: always\"><td>2</td>"
        "<td>Druga</td></tr><tr style=\"page-break-before: always\"><td>3</td><td>Treca</td></tr>";
    const struct {
        const char* what;
        QString body;
        QStringList firstPage; // words on the first page
        QStringList notFirstPage;
        QStringList lastPage;
    } cases[] = {
        // The footer written before the rows, as the HTML 4 report does: the total closes the
        // table on its last page.
        {"footer first",
         "<table style=\"width: 100%\"><tfoot><tr><td>Ukupno</td><td>6</td></tr></tfoot><tbody>" + rows +
             "</tbody></table>",
         {"Prva"},
         {},
         {"Treca", "Ukupno"}},
        // A page asked for by the first row: the heading stands alone on page 1, the table with
        // its head begins page 2.
        {"first row",
         "<p>Naslov</p><table style=\"width: 100%\"><thead><tr><th>Rb.</th><th>Opis</th></tr></thead>"
         "<tr style=\"page-break-before: always\"><td>0</td><td>Nulta</td></tr>" +
             rows + "</table>",
         {"Naslov"},
         {"Rb.", "Nulta"},
         {"Treca"}},
    };
    for (const auto& c : cases) {
        RepBegin(3, false);
        RepWrite("<html><head></head><body>" + c.body + "</body></html>");
        RepClose();
        const QString pdf = dir.path() + "/izvjestaji/podnozje.pdf";
        ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << c.what;
        const QList<QList<PdfWord>> pages = wordsPerPage(pdf);
        ASSERT_FALSE(pages.isEmpty()) << c.what;
        for (const QString& w : c.firstPage)
            EXPECT_TRUE(findWord(pages.front(), w)) << c.what << ": " << w.toStdString() << " on page 1";
        for (const QString& w : c.notFirstPage)
            EXPECT_FALSE(findWord(pages.front(), w)) << c.what << ": " << w.toStdString() << " not on page 1";
        for (const QString& w : c.lastPage)
            EXPECT_TRUE(findWord(pages.last(), w))
                << c.what << ": " << w.toStdString() << " on the last page";
    }
}

TEST_F(ReportViewerTest, ReportOfManyCardsPrintsEveryCardAtTheSamePlaceOfItsPage) {
    // Forty cards, each asking for a page of its own as the goods card does: printed in parts
    // side by side, every card's first line stands where it stands when printed whole (the
    // body's margin belongs to the first page only).
    RepBegin(40, false);
    RepWrite("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\"></head><body>");
    for (int card = 1; card <= 40; ++card)
        RepWrite(QString(card > 1 ? "<div style=\"page-break-before: always\">" : "<div>") + "Kartica" +
                 QString::number(card) + "</div>");
    RepWrite("</body></html>");
    RepClose();
    const QString pdf = dir.path() + "/izvjestaji/kartice.pdf";
    ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << dialogs.lastText().toStdString();
    const QList<QList<PdfWord>> pages = wordsPerPage(pdf);
    ASSERT_EQ(pages.size(), 40);
    const PdfWord* second = findWord(pages[1], "Kartica2");
    ASSERT_TRUE(second);
    for (int card = 2; card <= 40; ++card) {
        const PdfWord* w = findWord(pages[card - 1], "Kartica" + QString::number(card));
        ASSERT_TRUE(w) << "card " << card << " on its page";
        EXPECT_NEAR(w->yMin, second->yMin, 0.5) << "card " << card;
    }
}

TEST_F(ReportViewerTest, PartsThatFinishOutOfTurnAreJoinedInTheReportsOrder) {
    // Forty cards, each asking for a page of its own; the first twelve carry a long table, so that
    // the part holding them prints far longer than the parts after it. Every card still comes in
    // the report's order, each once.
    constexpr int kCards = 40;
    RepBegin(kCards, false);
    RepWrite("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\"></head><body>");
    const auto mark = [](int card) {
        return QStringLiteral("Kartica-%1.").arg(card, 2, 10, QLatin1Char('0'));
    };
    for (int card = 1; card <= kCards; ++card) {
        RepWrite(QString(card > 1 ? "<div style=\"page-break-before: always\">" : "<div>") + mark(card));
        if (card <= 12) {
            RepWrite("<table>");
            for (int row = 1; row <= 400; ++row)
                RepWrite(QStringLiteral("<tr><td>Redak %1</td><td>%2,00</td></tr>").arg(row).arg(row * 3));
            RepWrite("</table>");
        }
        RepWrite("</div>");
    }
    RepWrite("</body></html>");
    RepClose();
    {
        QFile html(reportEnvironment().reportFile(false));
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        ASSERT_GT(
            splitAtPageBreaks(html.readAll(), std::clamp(QThread::idealThreadCount(), 1, 12), 10).size(), 1)
            << "printed in parts";
    }
    const QString pdf = dir.path() + "/izvjestaji/kartice.pdf";
    ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << dialogs.lastText().toStdString();
    const QString text = run("pdftotext", {pdf, "-"});
    qsizetype from = 0;
    for (int card = 1; card <= kCards; ++card) {
        const qsizetype at = text.indexOf(mark(card));
        EXPECT_GE(at, from) << "card " << card << " after the card before it";
        EXPECT_EQ(text.count(mark(card)), 1) << "card " << card;
        from = std::max(from, at);
    }
    // The last heavy card's table ends before the first light card.
    EXPECT_LT(text.lastIndexOf("Redak 400"), text.indexOf(mark(13)));
}

TEST_F(ReportViewerTest, SavedHtmlCarriesTheStyleSheetAndEditsAndPageSetupIsRestored) {
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Welmo", "PageSetup")
        .setValue("footer", "moj footer");
    TfrmIzvjestaj* viewer = writeAndShow(3, [](TfrmIzvjestaj& v) { v.FFooter = " "; }); // no footer
    {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, "Welmo", "PageSetup");
        EXPECT_EQ(store.value("footer").toString(), "");
        EXPECT_EQ(store.value("margin_left").toString(), "0.39370");
    }
    viewer->evaluate("document.querySelector('tbody td').textContent = 'Izmijenjeno';");
    const QString target = dir.path() + "/spremljeno.html";
    dialogs.onDialog([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.defaultSuffix(), "html");
        files.selectFile(target);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(viewer->SpremiNaDiskHTML(), target);
    const QByteArray saved = readAllReportViewer(target);
    EXPECT_TRUE(
        saved.contains("<head>\r\n<style>\r\n.cell { border: 1px solid black; }\r\n.naslov { font-size: 5mm; "
                       "}\r\n</style>\r\n"))
        << saved.left(400).toStdString();
    EXPECT_TRUE(saved.contains("Izmijenjeno"));             // the edit in the viewer is saved
    EXPECT_TRUE(saved.contains("Stavka \xE8\xE6\x9E\x9A")); // windows-1250
    EXPECT_TRUE(actions.contains("Izvoz na medij"));

    viewer->close();
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Welmo", "PageSetup");
    EXPECT_EQ(store.value("footer").toString(), "moj footer");
}

// A report is written into the data folder (where the settings file the program started with
// lies), into its "izvjestaji" with the style sheet the program ships beside it, and saved to
// disk it is proposed there: nothing is written into the program's own report folder, and the
// page the viewer shows carries the shipped styles.
TEST_F(ReportViewerTest, SavingToDiskProposesTheDataFolder) {
    QTemporaryDir podaci;
    reportEnvironment().dataFolder = podaci.path() + "/";
    TfrmIzvjestaj* viewer = writeAndShow(1);
    EXPECT_TRUE(QFile::exists(podaci.path() + "/izvjestaji/marko.html"));
    EXPECT_EQ(readAllReportViewer(podaci.path() + "/izvjestaji/print.css"),
              ".cell { border: 1px solid black; }\r\n.naslov { font-size: 5mm; }\r\n");
    EXPECT_EQ(viewer->evaluate("getComputedStyle(document.querySelector('td.cell')).borderTopStyle"),
              "solid");
    QString predlozeno;
    dialogs.onDialog([&](QDialog& dialog) {
        predlozeno = dynamic_cast<QFileDialog&>(dialog).directory().absolutePath();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(viewer->SpremiNaDiskHTML(), "");
    EXPECT_EQ(predlozeno, QDir(podaci.path()).absolutePath());
    EXPECT_NE(predlozeno, QDir(dir.path() + "/izvjestaji").absolutePath());
    EXPECT_EQ(QDir(dir.path() + "/izvjestaji").entryList(QDir::Files), QStringList{"print.css"});
    reportEnvironment().dataFolder.clear();
    viewer->close();
}

TEST_F(ReportViewerTest, FilesTheDiskRefusesAreReportedAndLeaveNothing) {
    TfrmIzvjestaj* viewer = writeAndShow(3);
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // Each file leads to a device that is always full: the opening and the buffered write
    // succeed, the bytes are refused only when they reach the disk.
    const QString own = dir.path() + "/izvjestaji/marko.html";
    QFile::remove(own);
    ASSERT_TRUE(QFile::link("/dev/full", own));
    dialogs.clear();
    EXPECT_FALSE(viewer->SpremiSadrzajWebBrowsera(".html"));
    EXPECT_EQ(dialogs.lastText(),
              "Neuspjelo spremanje sadržaja web browsera\r\nu datoteku " + own + "\r\n\r\n" + full);
    EXPECT_FALSE(QFileInfo(own).isSymLink());
    QFile::remove(own); // the next save starts from its own copy whatever the first left

    // Saved to disk as HTML: the viewer's own copy is written, the user's file is refused.
    const QString target = dir.path() + "/spremljeno.html";
    ASSERT_TRUE(QFile::link("/dev/full", target));
    dialogs.onDialog([&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(target);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(viewer->SpremiNaDiskHTML(), "");
    EXPECT_EQ(dialogs.lastText(), "Spremanje datoteke " + target + " nije uspjelo.\r\n\r\n" + full);
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_FALSE(actions.contains("Izvoz na medij"));
    viewer->close();
}

// A PDF the disk does not take is no PDF: the conversion says so with the system's reason.
// A folder that cannot hold files (a file of that name) refuses it at the opening; a disk that
// is always full (reached through the process's open descriptor of the full device, which no
// removal of the name can undo) refuses it only when the bytes reach it.
TEST_F(ReportViewerTest, APdfTheDiskRefusesIsReportedWithTheSystemsReason) {
    reporttest::writeSampleReport(3, &form);
    RepClose();
    QFile zapreka(dir.path() + "/zapreka");
    ASSERT_TRUE(zapreka.open(QIODevice::WriteOnly));
    zapreka.close();
    QFile puni("/dev/full");
    ASSERT_TRUE(puni.open(QIODevice::WriteOnly));
    const struct {
        const char* name;
        QString target;
        int error;
    } cases[] = {
        {"a folder that is a file", dir.path() + "/zapreka/izvjestaj.pdf", ENOTDIR},
        {"a full disk", QString("/proc/self/fd/%1").arg(puni.handle()), ENOSPC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        EXPECT_FALSE(PretvoriHTMLUPDF(c.target, true));
        EXPECT_EQ(dialogs.lastText(),
                  "Pretvorba HTML u PDF nije uspjela.\r\n\r\nPDF datoteka nije zapisana: " + c.target +
                      "\r\n" + QString::fromLocal8Bit(std::strerror(c.error)));
        EXPECT_TRUE(opened.isEmpty());
    }
}

TEST_F(ReportViewerTest, ConfiguredPrintersMarginsAndPrintPaths) {
    ReportEnvironment& env = reportEnvironment();
    env.ispisNaPosKaoHTML = true;
    env.oznakaPosPrintera = 4;
    QStringList asked;
    env.marginaPrintera = [&](const QString& vrsta, const QString& margina, int oznaka) {
        asked << vrsta + "/" + margina + "/" + QString::number(oznaka);
        return margina == "MarginaGore" ? QString("0.10000") : QString(); // the other columns are empty
    };
    env.ponistiFooterPrintera = [](const QString&, int) { return true; };
    TfrmIzvjestaj* viewer = writeAndShow(3);
    EXPECT_EQ(asked, (QStringList{"POS/MarginaGore/4", "POS/MarginaDolje/4", "POS/MarginaLijevo/4",
                                  "POS/MarginaDesno/4"}));
    EXPECT_FALSE(env.ispisNaPosKaoHTML); // one-shot
    {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, "Welmo", "PageSetup");
        EXPECT_EQ(store.value("margin_top").toString(), "0.10000");
        EXPECT_EQ(store.value("margin_bottom").toString(), "0.39370");
        EXPECT_EQ(store.value("footer").toString(), "");
    }
    // A failing printer setting still clears the flag and leaves the viewer usable.
    env.ispisNaPosKaoHTML = true;
    env.marginaPrintera = [](const QString&, const QString&, int) -> QString {
        throw std::runtime_error("baza");
    };
    EXPECT_THROW(viewer->PodesiMargine(), std::runtime_error);
    EXPECT_FALSE(env.ispisNaPosKaoHTML);

    const double before = viewer->evaluate("window.devicePixelRatio").toDouble();
    env.defaultBrowserZoom = 2;
    viewer->zoomIn(); // two steps on every focus of the browser
    EXPECT_NEAR(viewer->evaluate("window.devicePixelRatio").toDouble(), before * 1.21, 0.01);
    env.defaultBrowserZoom = 0;

    // HTML with an A4 printer configured goes to that printer; the default-printer flag
    // sends it through the browser instead.
    QStringList printed;
    env.indexA4Printera = 2;
    env.ispisiHTMLDatoteku = [&](const QString& file, int index) {
        printed << file + "@" + QString::number(index);
    };
    viewer->btnIspisiClick();
    EXPECT_EQ(printed, QStringList{env.reportFile(false) + "@2"});
    EXPECT_TRUE(actions.contains("Ispis izvješća"));
    viewer->FIspisNaDefPrinter = true;
    if (installedPrinters().isEmpty()) {
        viewer->btnIspisiClick();
        EXPECT_EQ(dialogs.lastText(), noPrinterMessage());
    }
    EXPECT_EQ(printed.size(), 1);
    viewer->close();

    // A plain-text report prints raw on the receipt printer.
    RepBegin(1, true);
    RepWrite("Račun");
    RepClose();
    env.indexPosPrintera = 3;
    env.ispisiDatotekuNaPrinter = [&](const QString& file, int index) {
        printed << file + "@" + QString::number(index);
    };
    auto* text = new TfrmIzvjestaj(nullptr, "Ispis", true);
    text->btnIspisiClick();
    EXPECT_EQ(printed.last(), env.reportFile(true) + "@3");
    delete text;
}

TEST_F(ReportViewerTest, WebArchiveAndOfficeExport) {
    TfrmIzvjestaj* viewer = writeAndShow(5);
    const QString target = dir.path() + "/arhiva.mht";
    QString error;
    ASSERT_TRUE(viewer->saveWebArchive(target, &error)) << error.toStdString();
    const QByteArray archive = readAllReportViewer(target);
    EXPECT_TRUE(archive.contains("multipart/related")) << archive.left(300).toStdString();
    EXPECT_TRUE(archive.contains("Stavka"));

    if (!TfrmIzvjestaj::officeAvailable()) {
        EXPECT_FALSE(viewer->findChild<QPushButton*>("btnWord")->isEnabled());
        viewer->btnWordClick();
        EXPECT_TRUE(dialogs.lastText().startsWith(
            "Izvoz nije moguć: na računalu nije instaliran LibreOffice s grafičkim sučeljem"));
    }
    viewer->close();
}

// "U Excel" writes the report as a workbook of its own into the data folder's "Tablice" (once
// LibreOffice, installed without its graphical interface as the program's own, was started on
// the page and answered "Unspecified Application Error"): on a computer without a spreadsheet
// program that shows it the user is told where the workbook is and what to install, and "U Word",
// which needs that program, is disabled with the reason; with one, the workbook is opened in it.
TEST_F(ReportViewerTest, TheSpreadsheetExportWritesTheReportAsAWorkbook) {
    const QByteArray put = qgetenv("PATH");
    const auto vrati = qScopeGuard([&] { qputenv("PATH", put); });
    QDir(dir.path()).mkdir("bez");
    qputenv("PATH", QFile::encodeName(dir.path() + "/bez"));
    reportEnvironment().dataFolder = dir.path() + "/podaci/";
    const auto bezPodataka = qScopeGuard([] { reportEnvironment().dataFolder.clear(); });
    TfrmIzvjestaj* viewer = writeAndShow(5);
    auto* word = viewer->findChild<QPushButton*>("btnWord");
    EXPECT_FALSE(word->isEnabled());
    EXPECT_EQ(word->toolTip(),
              QString::fromUtf8("Izvoz nije moguć: na računalu nije instaliran LibreOffice s "
                                "grafičkim sučeljem (paket libreoffice-writer)."));
    EXPECT_TRUE(viewer->findChild<QPushButton*>("btnExcel")->isEnabled());

    const QString knjiga = viewer->btnExcelClick();
    EXPECT_EQ(knjiga, dir.path() + "/podaci/Tablice/Kartica konta.xlsx");
    EXPECT_EQ(dialogs.lastText(),
              "Radna knjiga je spremljena u datoteku:\r\n" + QDir::toNativeSeparators(knjiga) +
                  QString::fromUtf8(
                      "\r\n\r\nNa računalu nema programa za tablice koji bi je prikazao: instalirajte "
                      "LibreOffice s grafičkim sučeljem (paket libreoffice-calc) pa je otvorite."));
    EXPECT_TRUE(actions.contains("Izvoz u radnu knjigu"));
    // The list's rows as the page shows them: the five items of 1,25 each more, and their total.
    const std::unique_ptr<excel::Workbook> k = excel::Workbook::open(knjiga);
    const QString list = QString::fromUtf8("Izvještaj");
    int zaglavlje = 0;
    for (int r = 1; r <= k->lastRow(list) && !zaglavlje; ++r)
        if (k->cellText(list, QStringLiteral("A%1").arg(r)) == QStringLiteral("Rb."))
            zaglavlje = r;
    ASSERT_GT(zaglavlje, 0);
    EXPECT_EQ(k->cellText(list, QStringLiteral("B%1").arg(zaglavlje)), QStringLiteral("Opis"));
    const double iznosi[] = {1.25, 2.50, 3.75, 5.00, 6.25};
    for (int i = 1; i <= 5; ++i) {
        const int r = zaglavlje + i;
        EXPECT_EQ(k->cellText(list, QStringLiteral("A%1").arg(r)), QString::number(i)) << r;
        EXPECT_EQ(k->cellText(list, QStringLiteral("B%1").arg(r)),
                  QString::fromUtf8("Stavka čćžšđ ČĆŽŠĐ ") + QString::number(i))
            << r;
        EXPECT_EQ(k->cellText(list, QStringLiteral("C%1").arg(r)), excel::numberText(iznosi[i - 1])) << r;
    }
    EXPECT_EQ(k->cellText(list, QStringLiteral("A%1").arg(zaglavlje + 6)), QStringLiteral("Ukupno:"));
    EXPECT_EQ(k->cellText(list, QStringLiteral("C%1").arg(zaglavlje + 6)), excel::numberText(18.75));

    // A LibreOffice with its graphical interface (a stand-in that records how it was started).
    const QString lo = dir.path() + "/lo";
    QDir().mkpath(lo);
    QFile program(lo + "/soffice");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // Started with the search path of the test alone: the shell's own commands only.
    program.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(lo) + "/pozvan.txt'\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile sucelje(lo + "/libvclplug_gen.so");
    ASSERT_TRUE(sucelje.open(QIODevice::WriteOnly));
    sucelje.close();
    qputenv("PATH", QFile::encodeName(lo));
    const QString druga = viewer->btnExcelClick();
    EXPECT_EQ(druga, dir.path() + "/podaci/Tablice/Kartica konta (2).xlsx");
    EXPECT_EQ(dialogs.lastText(),
              "Radna knjiga je spremljena u datoteku:\r\n" + QDir::toNativeSeparators(druga));
    QFile pozvan(lo + "/pozvan.txt");
    for (int i = 0; i < 100 && pozvan.size() <= 0; ++i)
        QThread::msleep(50);
    ASSERT_TRUE(pozvan.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(pozvan.readAll()), "--calc\n" + druga + "\n");
    viewer->close();
}

TEST_F(ReportViewerTest, PlainTextReportIsShownInItsCodePage) {
    RepBegin(1, true);
    RepWrite("Račun br. 1 – Đakovo");
    RepClose();
    auto* viewer = new TfrmIzvjestaj(nullptr, "Ispis", true);
    ASSERT_TRUE(viewer->waitForLoad());
    EXPECT_EQ(viewer->evaluate("document.body.innerText").trimmed(), "Račun br. 1 – Đakovo");
    viewer->close();
}

// A business entity named like markup shows as text in the page; a script the report's
// own code writes runs only when the report asks for scripts; the style sheet beside the
// report applies either way.
TEST_F(ReportViewerTest, ValuesShowAsTextAndThePagesScriptsAreOff) {
    auto& db = testsupport::connMain();
    const QString naziv =
        db.ExecuteScalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = '" + entityId + "'").toString();
    const QString zlo = "<script>document.title='x'</script><img src=x onerror=\"document.title='y'\">& Co";
    db.Execute("UPDATE RadneOrganizacije SET Naziv = '" + QString(zlo).replace("'", "''") + "' WHERE ID = '" +
               entityId + "'");
    for (const bool trebaSkripte : {false, true}) {
        SCOPED_TRACE(trebaSkripte);
        RepBegin(1, false);
        if (trebaSkripte)
            RepTrebaSkripte();
        RepPocetakHTML("Naslov <b> & </title>");
        RepHeader("Vrsta", "Naziv");
        RepWrite("<div id=\"skripta\"></div>"
                 "<script>document.getElementById('skripta').textContent = 'radi';</script>");
        RepWrite("<div class=\"cell\" id=\"celija\">x</div></body></html>");
        TfrmIzvjestaj* viewer = RepEnd(&form, false);
        ASSERT_NE(viewer, nullptr);
        const QString html = fromCp1250(readAllReportViewer(dir.path() + "/izvjestaji/marko.html"));
        EXPECT_TRUE(html.contains("&lt;script&gt;document.title=&#39;x&#39;&lt;/script&gt;&lt;img src=x "
                                  "onerror=&quot;document.title=&#39;y&#39;&quot;&gt;&amp; Co"))
            << html.toStdString();
        ASSERT_TRUE(viewer->waitForLoad());
        EXPECT_EQ(viewer->evaluate("document.getElementById('skripta').textContent"),
                  trebaSkripte ? "radi" : "");
        EXPECT_EQ(viewer->evaluate("document.title"), "Naslov <b> & </title>");
        EXPECT_TRUE(viewer->evaluate("document.body.innerText").contains(zlo));
        EXPECT_EQ(viewer->evaluate("document.querySelectorAll('script, img').length"), "1");
        EXPECT_EQ(viewer->evaluate("getComputedStyle(document.getElementById('celija')).borderTopStyle"),
                  "solid");
        viewer->close();
    }
    db.Execute("UPDATE RadneOrganizacije SET Naziv = '" + QString(naziv).replace("'", "''") +
               "' WHERE ID = '" + entityId + "'");
}

} // namespace

// On a 1024-pixel screen the viewer, maximised in the main window (about 1016 wide), keeps its
// whole button bar on it: Zatvori within reach, every caption whole.
TEST_F(ReportViewerTest, TheButtonBarFitsA1024PixelScreen) {
    TfrmIzvjestaj* viewer = writeAndShow(3);
    viewer->resize(1016, 600);
    QApplication::processEvents();
    auto* traka = viewer->findChild<QWidget*>("pnlAlatnaTraka");
    ASSERT_TRUE(traka);
    EXPECT_LE(traka->minimumSizeHint().width(), 1016);
    EXPECT_LE(viewer->width(), 1016);
    auto* zatvori = viewer->findChild<QPushButton*>("btnZatvori");
    ASSERT_TRUE(zatvori);
    EXPECT_LE(zatvori->mapTo(viewer, QPoint(zatvori->width(), 0)).x(), viewer->width());
    for (QPushButton* b : traka->findChildren<QPushButton*>())
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')))
            << b->objectName().toStdString();
    delete viewer;
}
