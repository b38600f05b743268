/*
 * Drives the report viewer with the real browser engine and a test database, then inspects the
 * loaded page, the exported files and the recorded hook calls. The fixture gives every test a
 * fresh temporary program folder, while the database and its entity ID are prepared once for the
 * suite. The report environment and shell hooks are process-wide, so set-up puts neutral values in
 * place before its own and tear-down does so again. The PDF test also needs the pdfinfo and
 * pdftotext programs.
 */
#include "framework/ShellHooks.h"
#include "framework/report/Cp1250.h"
#include "framework/report/HtmlToPdf.h"
#include "framework/report/PrinterList.h"
#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"
#include "framework/report/TfrmIzvjestaj.h"
#include "framework/report/tests/SampleReport.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace framework;

namespace {

// Uses EXPECT because ASSERT cannot return from a function with a result. A program that cannot be
// started fails the wait as well, so a missing tool shows up here under its name.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A file that does not open is recorded as a failure and yields empty bytes, so the caller's
// content checks then fail too.
QByteArray readAllReportViewer(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

class ReportViewerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QStandardPaths::setTestModeEnabled(true); // the page set-up store stays out of the user's settings
        // Kept in a static member because suite set-up runs without a fixture object.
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
        // Has to come before the assignments below, which it would otherwise overwrite.
        testsupport::postaviNeutralneKuke(); // also the report environment's values
        // The trailing slash is required: reportFolder() appends "izvjestaji/" directly. With the
        // user "marko" the report file becomes izvjestaji/marko.html in the temporary folder.
        env.programFolder = dir.path() + "/";
        env.userName = "marko";
        env.connection = &testsupport::connMain();
        env.currentEntityId = [] { return entityId; };
        // Records the path instead of starting a desktop program. The lambda holds this fixture,
        // so it must not be called after the test has ended.
        env.openFile = [this](const QString& file) {
            opened << file;
            return true;
        };
        shellHooks().UpisiAktivnost = [this](const QString&, const QString&, const QString&,
                                             const QString& akcija, const QString&) { actions << akcija; };
    }

    // Writes the sample report and opens the viewer; a setter adjusts the viewer's fields
    // right after RepEnd, as report forms do, before the page has loaded.
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    TfrmIzvjestaj* writeAndShow(int rows, const std::function<void(TfrmIzvjestaj&)>& setter = {}) {
        // The PDF test's expected name, "Kartica konta.pdf", is the part of this title after the
        // last " - ".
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
    // evaluate() gives its result as text, hence the comparison with a string.
    EXPECT_EQ(viewer->evaluate("document.querySelectorAll('td.cell').length"), "30002");

    const QString pdf = viewer->btnPDFClick();
    ASSERT_FALSE(pdf.isEmpty()) << dialogs.lastText().toStdString();
    // Named after the report, in the report folder while no document folder is set; the user is
    // told where.
    EXPECT_EQ(pdf, dir.path() + "/izvjestaji/Kartica konta.pdf");
    // Compares the whole list, so opening the PDF twice would fail as well.
    EXPECT_EQ(opened, QStringList{pdf});
    EXPECT_TRUE(actions.contains("Izvoz u PDF"));
    EXPECT_EQ(dialogs.lastText(), "PDF je spremljen u datoteku:\r\n" + pdf);

    const QString info = run("pdfinfo", {pdf});
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    // 10000 rows at 50 to a page make 200 pages; the bound allows one fewer.
    EXPECT_GE(pages.captured(1).toInt(), 199); // a printed page at least every 50 rows
    // The A4 width of 210 mm is 595 points (210 / 25.4 * 72). Either form of the size line is
    // accepted.
    EXPECT_TRUE(info.contains("Page size:      595") || info.contains("A4")) << info.toStdString();
    // The final "-" sends the text to standard output, where run() collects it.
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Kartica konta"));
    EXPECT_TRUE(text.contains("Obrt Čakovec d.o.o."));
    // The last row's text shows that the document was not cut short and that the Croatian letters
    // survived the way into the PDF.
    EXPECT_TRUE(text.contains("Stavka čćžšđ ČĆŽŠĐ 10000"));
    EXPECT_TRUE(text.contains("12.500,00"));
    // The two amounts fit together: 1.25 * 10000 is 12,500 and 1.25 * (1 + ... + 10000) = 1.25 *
    // 50,005,000 is 62,506,250. A lost row would not show in the total, which is why the last row
    // is looked for too.
    EXPECT_TRUE(text.contains("62.506.250,00"));
    viewer->close();
}

TEST_F(ReportViewerTest, SavedHtmlCarriesTheStyleSheetAndEditsAndPageSetupIsRestored) {
    // The temporary settings object writes its value out when it is destroyed at the end of the
    // statement, before the viewer reads the store.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Welmo", "PageSetup")
        .setValue("footer", "moj footer");
    // The single space stands for a footer that was deliberately blanked; the store then holds an
    // empty string while the viewer is open.
    TfrmIzvjestaj* viewer = writeAndShow(3, [](TfrmIzvjestaj& v) { v.FFooter = " "; }); // no footer
    {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, "Welmo", "PageSetup");
        EXPECT_EQ(store.value("footer").toString(), "");
        EXPECT_EQ(store.value("margin_left").toString(), "0.39370");
    }
    // Changes the loaded page and not the report file on disk, so finding the word in the saved
    // file proves that saving takes the page's current state.
    viewer->evaluate("document.querySelector('tbody td').textContent = 'Izmijenjeno';");
    const QString target = dir.path() + "/spremljeno.html";
    // Must be registered before SpremiNaDiskHTML(), which opens the dialog. The reference cast
    // throws if some other kind of dialog appears.
    dialogs.onDialog([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.defaultSuffix(), "html");
        files.selectFile(target);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(viewer->SpremiNaDiskHTML(), target);
    const QByteArray saved = readAllReportViewer(target);
    // The rules are those set-up wrote to print.css; they are placed inside the document so that
    // it keeps its look away from the report folder.
    EXPECT_TRUE(
        saved.contains("<head>\r\n<style>\r\n.cell { border: 1px solid black; }\r\n.naslov { font-size: 5mm; "
                       "}\r\n</style>\r\n"))
        << saved.left(400).toStdString();
    EXPECT_TRUE(saved.contains("Izmijenjeno"));             // the edit in the viewer is saved
    // In windows-1250 the bytes E8, E6, 9E and 9A are č, ć, ž and š; UTF-8 would use two bytes for
    // each.
    EXPECT_TRUE(saved.contains("Stavka \xE8\xE6\x9E\x9A")); // windows-1250
    EXPECT_TRUE(actions.contains("Izvoz na medij"));

    // The user's earlier footer comes back on closing, so the store is read afterwards.
    viewer->close();
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Welmo", "PageSetup");
    EXPECT_EQ(store.value("footer").toString(), "moj footer");
}

TEST_F(ReportViewerTest, ConfiguredPrintersMarginsAndPrintPaths) {
    ReportEnvironment& env = reportEnvironment();
    // Set before the viewer is opened, because opening it is what asks for the margins and uses up
    // the flag.
    env.ispisNaPosKaoHTML = true;
    env.oznakaPosPrintera = 4;
    QStringList asked;
    env.marginaPrintera = [&](const QString& vrsta, const QString& margina, int oznaka) {
        asked << vrsta + "/" + margina + "/" + QString::number(oznaka);
        return margina == "MarginaGore" ? QString("0.10000") : QString(); // the other columns are empty
    };
    env.ponistiFooterPrintera = [](const QString&, int) { return true; };
    TfrmIzvjestaj* viewer = writeAndShow(3);
    // The exact list pins the order of the four queries, one per side, and shows that the receipt
    // printer's number 4 is passed on.
    EXPECT_EQ(asked, (QStringList{"POS/MarginaGore/4", "POS/MarginaDolje/4", "POS/MarginaLijevo/4",
                                  "POS/MarginaDesno/4"}));
    EXPECT_FALSE(env.ispisNaPosKaoHTML); // one-shot
    {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, "Welmo", "PageSetup");
        EXPECT_EQ(store.value("margin_top").toString(), "0.10000");
        // An empty column leaves the default, the same value the left margin has in the test
        // without a configured printer.
        EXPECT_EQ(store.value("margin_bottom").toString(), "0.39370");
        // Empty because the hook above reports this printer's footer as switched off.
        EXPECT_EQ(store.value("footer").toString(), "");
    }
    // A failing printer setting still clears the flag and leaves the viewer usable.
    env.ispisNaPosKaoHTML = true;
    env.marginaPrintera = [](const QString&, const QString&, int) -> QString {
        throw std::runtime_error("baza");
    };
    // The exception reaches the caller, yet the flag must not linger and give the next viewer the
    // receipt printer's margins.
    EXPECT_THROW(viewer->PodesiMargine(), std::runtime_error);
    EXPECT_FALSE(env.ispisNaPosKaoHTML);

    const double before = viewer->evaluate("window.devicePixelRatio").toDouble();
    env.defaultBrowserZoom = 2;
    viewer->zoomIn(); // two steps on every focus of the browser
    // Each zoom step multiplies by 1.1, so two give 1.1 * 1.1 = 1.21, and devicePixelRatio follows
    // the page zoom.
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
    // Clicked just where no printer is installed, so the test does not put paper through a real
    // one; the message is the expected outcome there.
    if (installedPrinters().isEmpty()) {
        viewer->btnIspisiClick();
        EXPECT_EQ(dialogs.lastText(), noPrinterMessage());
    }
    // Still the one entry from the first click: with the flag set, the A4 printer's hook was not
    // called again.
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
    // Built directly instead of through RepEnd and without a parent, so the test has to delete it.
    auto* text = new TfrmIzvjestaj(nullptr, "Ispis", true);
    text->btnIspisiClick();
    // The text report goes to its own hook with the receipt printer's index 3, and as the .txt
    // file.
    EXPECT_EQ(printed.last(), env.reportFile(true) + "@3");
    delete text;
}

TEST_F(ReportViewerTest, WebArchiveAndOfficeExport) {
    TfrmIzvjestaj* viewer = writeAndShow(5);
    const QString target = dir.path() + "/arhiva.mht";
    QString error;
    ASSERT_TRUE(viewer->saveWebArchive(target, &error)) << error.toStdString();
    const QByteArray archive = readAllReportViewer(target);
    // multipart/related is the MIME type of a web archive, which packs a page and its resources
    // into one file.
    EXPECT_TRUE(archive.contains("multipart/related")) << archive.left(300).toStdString();
    EXPECT_TRUE(archive.contains("Stavka"));

    // Where LibreOffice is installed this branch is skipped, so no office program is started.
    // Calling the handler directly bypasses the disabled button and reaches its message.
    if (!TfrmIzvjestaj::officeAvailable()) {
        EXPECT_FALSE(viewer->findChild<QPushButton*>("btnWord")->isEnabled());
        viewer->btnWordClick();
        EXPECT_TRUE(
            dialogs.lastText().startsWith("Izvoz nije moguć: na računalu nije instaliran LibreOffice."));
    }
    viewer->close();
}

TEST_F(ReportViewerTest, PlainTextReportIsShownInItsCodePage) {
    RepBegin(1, true);
    RepWrite("Račun br. 1 – Đakovo");
    RepClose();
    auto* viewer = new TfrmIzvjestaj(nullptr, "Ispis", true);
    ASSERT_TRUE(viewer->waitForLoad());
    // The č, the Đ and the long dash lie outside ASCII, so the texts match only if the page is
    // decoded the way the report was written. Trimming removes the line end.
    EXPECT_EQ(viewer->evaluate("document.body.innerText").trimmed(), "Račun br. 1 – Đakovo");
    viewer->close();
}

// A business entity named like markup shows as text in the page; a script the report's
// own code writes runs only when the report asks for scripts; the style sheet beside the
// report applies either way.
TEST_F(ReportViewerTest, ValuesShowAsTextAndThePagesScriptsAreOff) {
    auto& db = testsupport::connMain();
    // The original name is kept for the restore at the end, since the other tests share this
    // database.
    const QString naziv =
        db.ExecuteScalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = '" + entityId + "'").toString();
    // Holds two ways of running a script, an element and an error handler, each of which would
    // change the title in its own way, and a bare ampersand.
    const QString zlo = "<script>document.title='x'</script><img src=x onerror=\"document.title='y'\">& Co";
    // Single quotes are doubled because the value stands inside an SQL string literal and contains
    // several itself.
    db.Execute("UPDATE RadneOrganizacije SET Naziv = '" + QString(zlo).replace("'", "''") + "' WHERE ID = '" +
               entityId + "'");
    for (const bool trebaSkripte : {false, true}) {
        SCOPED_TRACE(trebaSkripte);
        RepBegin(1, false);
        if (trebaSkripte)
            RepTrebaSkripte();
        // Unescaped, the closing tag in this text would end the title early and spill the rest
        // into the page.
        RepPocetakHTML("Naslov <b> & </title>");
        RepHeader("Vrsta", "Naziv");
        // The script leaves a trace in the page: the div reads "radi" if it ran and stays empty if
        // it did not.
        RepWrite("<div id=\"skripta\"></div>"
                 "<script>document.getElementById('skripta').textContent = 'radi';</script>");
        RepWrite("<div class=\"cell\" id=\"celija\">x</div></body></html>");
        TfrmIzvjestaj* viewer = RepEnd(&form, false);
        ASSERT_NE(viewer, nullptr);
        const QString html = fromCp1250(readAllReportViewer(dir.path() + "/izvjestaji/marko.html"));
        // Checks the file itself, before any browser has interpreted it: brackets, both kinds of
        // quotes and the ampersand are written as entities.
        EXPECT_TRUE(html.contains("&lt;script&gt;document.title=&#39;x&#39;&lt;/script&gt;&lt;img src=x "
                                  "onerror=&quot;document.title=&#39;y&#39;&quot;&gt;&amp; Co"))
            << html.toStdString();
        ASSERT_TRUE(viewer->waitForLoad());
        EXPECT_EQ(viewer->evaluate("document.getElementById('skripta').textContent"),
                  trebaSkripte ? "radi" : "");
        // Also shows that neither script in the entity's name ran, as they would have set the
        // title to x or y.
        EXPECT_EQ(viewer->evaluate("document.title"), "Naslov <b> & </title>");
        EXPECT_TRUE(viewer->evaluate("document.body.innerText").contains(zlo));
        // The one match is the report's own script element, which is parsed even when scripts are
        // off. The entity's name adds neither a script nor an image.
        EXPECT_EQ(viewer->evaluate("document.querySelectorAll('script, img').length"), "1");
        // The solid border comes from the .cell rule in print.css, so this fails if the style
        // sheet was not applied.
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
    // Lets the pending resize and layout events run, so that the widths measured below are final.
    QApplication::processEvents();
    auto* traka = viewer->findChild<QWidget*>("pnlAlatnaTraka");
    ASSERT_TRUE(traka);
    EXPECT_LE(traka->minimumSizeHint().width(), 1016);
    // A window does not shrink below its layout's minimum, so content that is too wide would leave
    // the viewer wider than the 1016 requested.
    EXPECT_LE(viewer->width(), 1016);
    auto* zatvori = viewer->findChild<QPushButton*>("btnZatvori");
    ASSERT_TRUE(zatvori);
    // Maps the button's right edge into the viewer's coordinates, because its own position is
    // relative to its parent.
    EXPECT_LE(zatvori->mapTo(viewer, QPoint(zatvori->width(), 0)).x(), viewer->width());
    // The ampersand marks the shortcut letter and is not drawn, so it is left out of the measured
    // caption.
    for (QPushButton* b : traka->findChildren<QPushButton*>())
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')))
            << b->objectName().toStdString();
    delete viewer;
}
