#include "framework/izvjestaj/ReportWriter.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/HtmlPageSplit.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/PdfJoin.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "framework/izvjestaj/tests/SampleReport.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace framework::izvjestaj;
using namespace framework;

namespace {

QByteArray readAll(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

QByteArray goldenReportWriter(const char* name) {
    return readAll(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/framework/izvjestaj/tests/golden/" + name);
}

class ReportWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("izvjestaji");
        ReportEnvironment& env = reportEnvironment();
        testsupport::postaviNeutralneKuke(); // also the report environment's values
        env.programFolder = dir.path() + "/";
        env.userName = "marko";
        env.connection = &testsupport::connMain();
        env.currentEntityId = [this] { return entityId; };
        env.openMdiForm = [](QWidget*) {}; // the viewer is not shown here
        static QString id =
            reporttest::prepareReportDatabase(testsupport::connMain(), defaultReportHeaderTemplate());
        entityId = id;
    }
    void TearDown() override { RepClose(); }

    QString file(bool txt = false) const { return reportEnvironment().reportFile(txt); }

    QTemporaryDir dir;
    QString entityId;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(ReportWriterTest, TenThousandRowsAreWrittenByteForByte) {
    QWidget form;
    form.setWindowTitle("Financijsko knjigovodstvo - Kartica konta");
    reporttest::writeSampleReport(10000, &form);
    TfrmIzvjestaj* viewer = RepEnd(&form, false);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Financijsko knjigovodstvo - Ispis - Kartica konta");
    delete viewer;
    EXPECT_TRUE(frmProgress.isNull());

    const QByteArray bytes = readAll(dir.path() + "/izvjestaji/marko.html");
    const QByteArray head = goldenReportWriter("report10k_head.html");
    const QByteArray tail = goldenReportWriter("report10k_tail.html");
    ASSERT_TRUE(bytes.startsWith(head)) << bytes.left(head.size()).toStdString();
    ASSERT_TRUE(bytes.endsWith(tail)) << bytes.right(tail.size()).toStdString();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")); // no byte-order mark

    const QList<QByteArray> rows =
        bytes.mid(head.size(), bytes.size() - head.size() - tail.size()).split('\n');
    ASSERT_EQ(rows.size(), 10001); // 10,000 lines and what follows the last line end
    EXPECT_TRUE(rows.last().isEmpty());
    int pageBreaks = 0;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(rows[i].endsWith('\r')) << i;
        if (rows[i].startsWith("<tr style=\"page-break-before: always\">")) {
            ++pageBreaks;
            EXPECT_EQ(i % 50, 0) << i;
        }
    }
    EXPECT_EQ(pageBreaks, 199);
    // Sample rows: the first, around the first page break and the last two.
    const QList<QByteArray> sample = goldenReportWriter("report10k_rows_sample.html").split('\n');
    const int sampleRows[] = {1, 50, 51, 52, 9999, 10000};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(rows[sampleRows[k] - 1], sample[k]) << sampleRows[k];
}

TEST_F(ReportWriterTest, WritesLinesTextFileAndParameterBuffer) {
    RepAppend("stari parametri");
    RepBegin(3, true);
    EXPECT_TRUE(reportParameters().isEmpty()); // RepBegin empties the buffer
    RepWrite("Račun ", false);
    RepWrite("br. 1", true);
    RepWrite("€ ≠", true); // ≠ is not in the code page
    RepClose();
    EXPECT_EQ(readAll(file(true)), QByteArray("Ra\xE8un br. 1\r\n\x80 ?\r\n"));
    EXPECT_TRUE(frmProgress.isNull());

    // Two users write two files; a new report of the same user overwrites the file.
    reportEnvironment().userName = "ana";
    RepBegin(1, true);
    RepWrite("x");
    RepClose();
    EXPECT_EQ(readAll(file(true)), QByteArray("x\r\n"));
    EXPECT_EQ(readAll(dir.path() + "/izvjestaji/marko.txt").size(), 18);

    // A user name cannot lead the file out of the report folder.
    reportEnvironment().userName = "../ivo";
    RepBegin(1, true);
    RepWrite("y");
    RepClose();
    EXPECT_EQ(readAll(dir.path() + "/izvjestaji/..ivo.txt"), QByteArray("y\r\n"));
}

TEST_F(ReportWriterTest, HeaderTemplates) {
    struct Case {
        QString templ;
        QString expected;
    } cases[] = {
        {"<b>bez oznaka</b>", "<b>bez oznaka</b>"},
        {"# I Naziv # / # I Naziv #|# I Vrsta #|# I Param #", "Lista / Lista|Prodaja|P1P2"},
        {"# RO Naziv #|# RO Naziv 1 #|# RO OIB #|# RO MB #|# RO Mail #|# RO Tel #|# RO Fax #",
         "Obrt Čakovec d.o.o.||12345678903|0123456|ured@obrt.hr|031/123-456|"},
        {"# RO Adresa #|# RO Račun #|# RO Banka #",
         "Ulica kralja Zvonimira 12a, Đakovo|HR1210010051863000160|Zagrebačka banka d.d."},
        {"# ro naziv #", "# ro naziv #"}, // matching is case-sensitive
    };
    for (const Case& c : cases) {
        QString templ = c.templ;
        testsupport::connMain().Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = '" +
                                        templ.replace("'", "''") + "'");
        RepBegin(1, false);
        RepAppend("P1");
        RepAppend("P2");
        RepHeader("Prodaja", "Lista");
        RepClose();
        EXPECT_EQ(fromCp1250(readAll(file())), c.expected + "\r\n") << c.templ.toStdString();
    }
    // Without a main account the account and the bank are empty.
    testsupport::connMain().Execute(
        "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '[# RO Račun #][# RO Banka #]';"
        "UPDATE Racuni SET Glavni = 0");
    RepBegin(1, false);
    RepHeader("Prodaja", "Lista");
    RepClose();
    testsupport::connMain().Execute("UPDATE Racuni SET Glavni = 1 WHERE Broj = 'HR1210010051863000160'");
    EXPECT_EQ(readAll(file()), QByteArray("[][]\r\n"));
}

TEST_F(ReportWriterTest, CancelStopsEveryLaterStep) {
    RepBegin(0, false);
    EXPECT_TRUE(RepStep()); // a bar of maximum 0 still steps
    ASSERT_NE(frmProgress, nullptr);
    EXPECT_EQ(frmProgress->windowTitle(), "Generiranje izvještaja");
    EXPECT_TRUE(frmProgress->isVisible());
    frmProgress->btnOdustani->click();
    EXPECT_FALSE(RepStep());
    EXPECT_FALSE(RepStep());
    RepClose();
    EXPECT_TRUE(frmProgress.isNull());
}

TEST_F(ReportWriterTest, TheBarMovesByAThousandthOfALongRun) {
    // Rows to the bar: 10 rows move it on each step, 100,000 rows by 100 steps at a time; a
    // cancel is seen on the very next step, moved or not.
    const struct {
        int rows, steps, shown;
    } cases[] = {{10, 3, 3}, {999, 998, 998}, {100000, 150, 100}, {100000, 200, 200}, {250000, 249, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        RepBegin(c.rows, false);
        ASSERT_NE(frmProgress, nullptr);
        for (int i = 0; i < c.steps; ++i)
            ASSERT_TRUE(RepStep());
        EXPECT_EQ(frmProgress->Progress->value(), c.shown);
        frmProgress->btnOdustani->click();
        EXPECT_FALSE(RepStep());
        RepClose();
    }
    // A new run starts from nothing, whatever the last one left unshown.
    RepBegin(100000, false);
    for (int i = 0; i < 60; ++i)
        RepStep();
    RepClose();
    RepBegin(100000, false);
    for (int i = 0; i < 50; ++i)
        RepStep();
    EXPECT_EQ(frmProgress->Progress->value(), 0);
    RepClose();
}

TEST_F(ReportWriterTest, TheLastStepOfALongRunFillsTheBar) {
    // 2,999 rows move the bar every 2 steps and 100,050 rows every 100: the last row still shows
    // a full bar, and steps past the end leave it full.
    const struct { int rows, steps; } cases[] = {{2999, 2999}, {2999, 3004}, {100050, 100050}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        RepBegin(c.rows, false);
        ASSERT_NE(frmProgress, nullptr);
        for (int i = 0; i < c.steps; ++i)
            ASSERT_TRUE(RepStep());
        EXPECT_EQ(frmProgress->Progress->value(), c.rows);
        EXPECT_EQ(frmProgress->Progress->text(), "100%");
        RepClose();
    }
    // A bar a report puts somewhere itself counts its steps again from there: 50 steps after it is
    // put at 500 of 100,000 are not shown yet, the 100th is.
    RepBegin(100000, false);
    for (int i = 0; i < 50; ++i)
        RepStep();
    frmProgress->Progress->setValue(500);
    for (int i = 0; i < 50; ++i)
        RepStep();
    EXPECT_EQ(frmProgress->Progress->value(), 500);
    for (int i = 0; i < 50; ++i)
        RepStep();
    EXPECT_EQ(frmProgress->Progress->value(), 600);
    RepClose();
}

TEST_F(ReportWriterTest, ViewerTitles) {
    QWidget withDash, withoutDash;
    withDash.setWindowTitle("Financijsko knjigovodstvo - Kartica konta - 2026");
    withoutDash.setWindowTitle("Lista");
    EXPECT_EQ(reportViewerTitle(nullptr), "Ispis");
    EXPECT_EQ(reportViewerTitle(&withDash), "Financijsko knjigovodstvo - Ispis - Kartica konta - 2026");
    EXPECT_EQ(reportViewerTitle(&withoutDash), "L - Ispis");
}

TEST_F(ReportWriterTest, FileThatCannotBeOpenedIsReported) {
    // Another program holds the file (an office package leaves its lock file beside it).
    QFile lock(dir.path() + "/izvjestaji/.~lock.marko.html#");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    RepBegin(10, false);
    ASSERT_EQ(dialogs.shown().size(), 1);
    const QString text = dialogs.lastText();
    EXPECT_TRUE(text.startsWith("Formiranje datoteke izvještaja nije uspjelo.\r\n\r\n"
                                "Datoteka je otvorena i zauzeta nekim drugim programom,\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Datoteka: " + file() + "\r\n\r\n"));
    EXPECT_TRUE(text.endsWith("\r\n[RepBegin]"));
    EXPECT_TRUE(frmProgress.isNull());
    EXPECT_THROW(RepWrite("x"), std::exception); // the report is not produced
    lock.remove();

    // A missing report folder.
    dialogs.clear();
    QDir(dir.path() + "/izvjestaji").removeRecursively();
    RepBegin(10, false);
    EXPECT_TRUE(dialogs.lastText().contains("\r\n\r\nNe postoji mapa " + dir.path() +
                                            "/izvjestaji/\r\n"
                                            "Provjerite instalaciju programa i pripadajuće mape.\r\n\r\n"))
        << dialogs.lastText().toStdString();
    EXPECT_THROW(RepWrite("x"), std::exception);
}

} // namespace

TEST(PdfDatoteka, NamedAfterTheDocumentInPlainLettersAndNeverOverwritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mapa = dir.path() + "/PDF/";
    const struct {
        const char *vrsta, *broj, *naslov, *datoteka;
    } slucajevi[] = {
        {"Račun", "7-PJ1-1", "Prodaja - Ispis", "Racun 7-PJ1-1.pdf"},
        {"Ponuda", "", "Prodaja - Ispis", "Ponuda.pdf"},
        {"", "", "Financijsko knjigovodstvo - Kartica konta", "Kartica konta.pdf"},
        {"Otpremnica", "3/2026", "x", "Otpremnica 3-2026.pdf"},
        {"", "", "../..", "Dokument.pdf"},
    };
    for (const auto& c : slucajevi) {
        const QString d = framework::izvjestaj::NazivPdfDatoteke(
            mapa, QString::fromUtf8(c.vrsta), QString::fromUtf8(c.broj), QString::fromUtf8(c.naslov));
        EXPECT_EQ(d, mapa + c.datoteka) << c.naslov;
    }
    EXPECT_TRUE(QDir(mapa).exists()) << "the folder is made";
    // A name taken is numbered on, the earlier file stays.
    for (const char* n : {"Racun 7-PJ1-1.pdf", "Racun 7-PJ1-1 (2).pdf"}) {
        QFile f(mapa + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(framework::izvjestaj::NazivPdfDatoteke(mapa, "Račun", "7-PJ1-1", {}),
              mapa + "Racun 7-PJ1-1 (3).pdf");
}

TEST(IspisUDijelovima, ReportCutAtItsForcedPageBreaksIntoDocumentsOfTheSamePages) {
    const QByteArray head = "<html><head><style>p { page-break-before: always }</style></head><body>";
    const QByteArray headRows = "<thead><tr><th>Rb.</th><th>Opis</th></tr></thead>";
    const QByteArray table = "<table class=\"t\" style=\"width: 100%\">" + headRows;
    // Cut at its rows, the table's pieces share fixed columns by the longest line of each column:
    // "Rb." 3 characters, "redak & najdulji" 16 (the line break and the character reference
    // read as in the page): 3/19 and 16/19 of the width.
    const QByteArray fixedTable = "<table class=\"t\" style=\"table-layout: fixed; width: 100%\"><colgroup>"
                                  "<col style=\"width: 15.79%\"><col style=\"width: 84.21%\"></colgroup>" +
                                  headRows;
    const QByteArray firstRow = "<tr><td>1</td><td>Prvi<br>redak &amp; najdulji</td></tr>";
    auto row = [](int n) {
        const QByteArray number = QByteArray::number(n);
        return "<tr style=\"page-break-before: always\"><td>" + number + "</td><td>Stavka broj " + number +
               "</td></tr>";
    };
    const QByteArray ledger = head + "<h1>Kartica</h1>" + table + firstRow + row(2) + row(3) + row(4) +
                              row(5) + "</table><p>Kraj</p></body></html>";
    const QByteArray rowGroup =
        "<body><table width=\"100%\"><tbody><tr><td title=\"a>b\">1<tr style=\"break-before: page\"><td>2"
        "<tr style=\"break-before: page\"><td>3</tbody></table></body>";
    const QByteArray fixedRowGroup = "<table width=\"100%\" style=\"table-layout: fixed\"><colgroup><col "
                                     "style=\"width: 100.00%\"></colgroup>";
    const QByteArray blocks = "<body><div>1</div><div style=\"page-break-before:always\">2</div>"
                              "<div style=\"page-break-before:always\">3</div></body>";
    const QByteArray noPlace =
        "<body><table><tr><td><table><tr style=\"page-break-before: always\"><td>x</td>"
        "</tr></table></td></tr></table><!-- <div style=\"page-break-before: always\"> -->"
        "<div><div style=\"page-break-before: always\">z</div></div></body>";
    // A table whose width follows its content cannot keep one set of columns across pieces; a
    // footer before the rows would close the first piece.
    const QByteArray noWidth = "<body><table><tr><td>1</td></tr>" + row(2) + row(3) + "</table></body>";
    const QByteArray footerFirst =
        "<body><table style=\"width: 100%\"><tfoot><tr><td>Ukupno</td></tr></tfoot>"
        "<tbody><tr><td>1</td></tr>" +
        row(2) + row(3) + "</tbody></table></body>";
    // A page asked for by the table's first body row is a page before the table; a later row is
    // cut as in the ledger ("Stavka broj 1" and "Stavka broj 3" 13 characters: 3/16 and 13/16).
    const QByteArray firstRowBreak = "<body><p>Naslov</p><table style=\"width: 100%\">" + headRows + row(1) +
                                     "<tr><td>2</td><td>Drugi</td></tr>" + row(3) + "</table></body>";
    const QByteArray firstRowFixed =
        "<table style=\"table-layout: fixed; width: 100%\"><colgroup><col style=\"width: "
        "18.75%\"><col style=\"width: 81.25%\"></colgroup>" +
        headRows;
    const QByteArray pageBreak = "<div style=\"page-break-before: always\"></div>";
    const QByteArray cutBefore = "</table>" + pageBreak + fixedTable;
    // A part that does not end the document has no body edge below, one that does not begin it
    // none above: its pages stand as they stand in the whole document.
    const QByteArray noEdgeBelow = "<style>body { margin-bottom: 0 !important; padding-bottom: 0 !important; "
                                   "border-bottom: 0 !important; }</style>";
    const QByteArray noEdgeAbove = "<style>body { margin-top: 0 !important; padding-top: 0 !important; "
                                   "border-top: 0 !important; }</style>";
    const struct {
        const char* what;
        QByteArray html;
        int maxParts, minBreaks;
        QList<QByteArray> parts;
    } cases[] = {
        // Four rows asking for a page (the style sheet's rule is no break of its own), two
        // parts: each such row begins a table of its own after a page break, the second part
        // opens the table again with its columns and header rows; the text after the table
        // stays last.
        {"ledger",
         ledger,
         2,
         2,
         {head + noEdgeBelow + "<h1>Kartica</h1>" + fixedTable + firstRow + cutBefore + row(2) + cutBefore +
              row(3) + "</table></body></html>",
          head + noEdgeAbove + fixedTable + row(4) + cutBefore + row(5) +
              "</table><p>Kraj</p></body></html>"}},
        {"ledger in one part",
         ledger,
         1,
         1,
         {head + "<h1>Kartica</h1>" + fixedTable + firstRow + cutBefore + row(2) + cutBefore + row(3) +
          cutBefore + row(4) + cutBefore + row(5) + "</table><p>Kraj</p></body></html>"}},
        // Rows and cells left open, a '>' in a quoted value, an explicit row group, the width
        // as an attribute.
        {"row group",
         rowGroup,
         3,
         1,
         {"<body>" + noEdgeBelow + fixedRowGroup + "<tbody><tr><td title=\"a>b\">1</tbody></table>" +
              pageBreak + fixedRowGroup +
              "<tbody><tr style=\"break-before: page\"><td>2</tbody></table></body></html>",
          "<body>" + noEdgeAbove + fixedRowGroup +
              "<tbody><tr style=\"break-before: page\"><td>3</tbody></table></body>"}},
        // Blocks in the body break their pages themselves: cut, never changed.
        {"blocks in the body",
         blocks,
         3,
         1,
         {"<body>" + noEdgeBelow +
              "<div>1</div><div style=\"page-break-before:always\">2</div></body></html>",
          "<body>" + noEdgeAbove + "<div style=\"page-break-before:always\">3</div></body>"}},
        {"fewer breaks than a part needs", blocks, 3, 3, {blocks}},
        // Breaks in a nested table, in a comment and in a nested block are left to the engine.
        {"no place to cut", noPlace, 4, 1, {noPlace}},
        {"a table as wide as its content", noWidth, 2, 1, {noWidth}},
        {"a footer before the rows", footerFirst, 2, 1, {footerFirst}},
        {"a page asked for by the first row",
         firstRowBreak,
         2,
         1,
         {"<body>" + noEdgeBelow + "<p>Naslov</p>" + pageBreak + firstRowFixed + row(1) +
              "<tr><td>2</td><td>Drugi</td></tr></table></body></html>",
          "<body>" + noEdgeAbove + firstRowFixed + row(3) + "</table></body>"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(framework::izvjestaj::splitAtPageBreaks(c.html, c.maxParts, c.minBreaks), c.parts)
            << c.what;
}

TEST(IspisUDijelovima, PartsThatAreNoEnginePdfAreNotJoined) {
    QString error;
    EXPECT_TRUE(framework::izvjestaj::joinPdfs({"%PDF-1.4\n1 0 obj\n<<>>\nendobj\n"}, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_TRUE(framework::izvjestaj::joinPdfs({}, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}
