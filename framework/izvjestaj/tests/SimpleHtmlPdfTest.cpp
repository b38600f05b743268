// A report of tables and text as "U PDF" writes it: drawn by the program itself, page by page in
// the report's order, each slip on the page its break asks for, the amounts standing right on
// one edge, a row that does not fit beginning the next page; what the program cannot draw goes
// to the browser engine.
#include "framework/izvjestaj/SimpleHtmlPdf.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace framework::izvjestaj;

namespace {

QString izlazAlata(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString podatakPdfa(const QString& pdf, const char* field) {
    const QRegularExpression re(QString::fromLatin1(field) + QStringLiteral(":\\s+([^\\n]*)"));
    return re.match(izlazAlata("pdfinfo", {pdf})).captured(1).trimmed();
}

// The words of every page with their right edges (points), as pdftotext places them.
struct RijecStranice {
    QString text;
    double xMax = 0;
};

QList<QList<RijecStranice>> rijeciStranica(const QString& pdf) {
    const QString xml = izlazAlata("pdftotext", {"-bbox", pdf, "-"});
    QList<QList<RijecStranice>> pages;
    static const QRegularExpression token(
        "<page |<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
    for (const QRegularExpressionMatch& m : token.globalMatch(xml)) {
        if (m.captured(0) == "<page ")
            pages.append(QList<RijecStranice>());
        else if (!pages.isEmpty())
            pages.last().append(RijecStranice{m.captured(2), m.captured(1).toDouble()});
    }
    return pages;
}

const char* const kGlavaListica =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
    "<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"
    "<title>Obračun - LISTIĆI</title>"
    "<style type=\"text/css\">td {padding-left: 2mm; padding-right: 1mm;}</style>"
    "</head><body>";

// The amount of slip n: amounts of different widths in turn.
QString iznosListica(int n) {
    static const char* const amounts[] = {"7,05", "81,40", "612,93", "4.250,00", "12.345,67"};
    return QString::fromLatin1(amounts[n % 5]);
}

class SimpleHtmlPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("izvjestaji");
        testsupport::postaviNeutralneKuke();
        ReportEnvironment& env = reportEnvironment();
        env.programFolder = dir.path() + "/";
        env.userName = "marko";
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    // The report written through the report writer as the reports write theirs.
    static void write(const QStringList& body) {
        RepBegin(int(body.size()), false);
        RepWrite(QString::fromUtf8(kGlavaListica));
        for (const QString& line : body)
            RepWrite(line);
        RepWrite("</body></html>");
        RepClose();
    }

    QTemporaryDir dir;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(SimpleHtmlPdfTest, SlipsAreDrawnByTheProgramEachOnItsPageInTheReportsOrder) {
    // Sixty slips, each asking for a page of its own: enough breaks to be drawn in parts.
    constexpr int kSlips = 60;
    QStringList body;
    for (int n = 1; n <= kSlips; ++n) {
        if (n > 1)
            body << "<p style=\"page-break-before: always\">&nbsp;</p>";
        body << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
             << QStringLiteral("<tr><td colspan=\"2\"><b>Djelatnik %1, Čakovec</b></td></tr>").arg(n)
             << "<tr><td>Bruto plaća</td><td align=\"right\">" + iznosListica(n) + "</td></tr>"
             << "<tr><td>ISPLATA:&nbsp;</td><td align=\"right\"><b>" + iznosListica(n + 1) + "</b></td></tr>"
             << "</table>";
    }
    write(body);
    const QString pdf = dir.path() + "/listici.pdf";
    ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << dialogs.lastText().toStdString();
    EXPECT_EQ(podatakPdfa(pdf, "Creator"), "Welmo") << "drawn by the program, not by the browser engine";
    EXPECT_EQ(podatakPdfa(pdf, "Pages"), QString::number(kSlips));
    EXPECT_EQ(podatakPdfa(pdf, "Title"), "Obračun - LISTIĆI") << "the report's title";
    const QStringList pages = izlazAlata("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), kSlips);
    const QList<QList<RijecStranice>> words = rijeciStranica(pdf);
    ASSERT_EQ(words.size(), kSlips);
    double rightEdge = -1;
    for (int n = 1; n <= kSlips; ++n) {
        SCOPED_TRACE(n);
        const QString& page = pages[n - 1];
        const qsizetype name = page.indexOf(QStringLiteral("Djelatnik %1, Čakovec").arg(n));
        const qsizetype gross = page.indexOf(iznosListica(n));
        const qsizetype payout = page.indexOf("ISPLATA:");
        ASSERT_GE(name, 0) << page.toStdString();
        EXPECT_GT(gross, name);
        EXPECT_GT(payout, gross);
        EXPECT_GT(page.indexOf(iznosListica(n + 1), payout), payout);
        EXPECT_FALSE(page.contains(QStringLiteral("Djelatnik %1,").arg(n + 1)))
            << "the next slip on its own page";
        // The amounts, of different widths, end on one edge on every page.
        for (const RijecStranice& w : words[n - 1])
            if (w.text == iznosListica(n) || w.text == iznosListica(n + 1)) {
                if (rightEdge < 0)
                    rightEdge = w.xMax;
                EXPECT_NEAR(w.xMax, rightEdge, 0.5) << w.text.toStdString();
            }
    }
    EXPECT_GT(rightEdge, 400) << "right-aligned near the table's right edge";
}

TEST_F(SimpleHtmlPdfTest, ARowThatDoesNotFitBeginsTheNextPage) {
    // Two hundred rows of two lines each: more than a page holds; no row is cut across pages.
    QStringList body{"<table width=\"100%\" cellspacing=\"0\">"};
    for (int n = 1; n <= 200; ++n)
        body << QStringLiteral("<tr><td>Redak %1<br>drugi red %1</td><td align=\"right\">%2</td></tr>")
                    .arg(n)
                    .arg(iznosListica(n));
    body << "</table><div>Ukupno: kraj</div>";
    write(body);
    const QString pdf = dir.path() + "/retci.pdf";
    ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << dialogs.lastText().toStdString();
    const QStringList pages = izlazAlata("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 5);
    EXPECT_EQ(podatakPdfa(pdf, "Pages").toInt(), pages.size());
    const QRegularExpression first("Redak (\\d+)\\b"), second("drugi red (\\d+)\\b");
    QList<int> rows;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QList<int> a, b;
        for (const QRegularExpressionMatch& m : first.globalMatch(pages[p]))
            a << m.captured(1).toInt();
        for (const QRegularExpressionMatch& m : second.globalMatch(pages[p]))
            b << m.captured(1).toInt();
        EXPECT_EQ(a, b) << "both lines of each row on page " << p + 1;
        rows << a;
    }
    QList<int> all;
    for (int n = 1; n <= 200; ++n)
        all << n;
    EXPECT_EQ(rows, all) << "every row once, in order";
    EXPECT_TRUE(pages.last().contains("Ukupno: kraj"));
}

TEST_F(SimpleHtmlPdfTest, WhatTheProgramCannotDrawGoesToTheBrowserEngine) {
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
    const QByteArray wide = "<table><tr><td>" + QByteArray(300, 'x') + "</td></tr></table>";
    QByteArray tall = "<table><tr><td>a";
    for (int n = 0; n < 80; ++n)
        tall += "<br>redak";
    tall += "</td></tr></table>";
    const struct {
        const char* what;
        QByteArray body;
        bool drawn;
    } cases[] = {
        {"tables, text and a page break",
         "<div>Naslov</div><table><tr><td>a</td></tr></table>"
         "<p style=\"page-break-before: always\">b</p>",
         true},
        {"a picture", "<table><tr><td><img src=\"slika.png\"></td></tr></table>", false},
        {"a cell spanning rows",
         "<table><tr><td rowspan=\"2\">a</td><td>b</td></tr><tr><td>c</td></tr></table>", false},
        {"a heading", "<h1>Naslov</h1>", false},
        {"a framed table", "<table border=\"1\"><tr><td>a</td></tr></table>", false},
        {"a style the program does not draw",
         "<table><tr><td style=\"white-space: nowrap\">a</td></tr></table>", false},
        {"a table left open", "<table><tr><td>a</td></tr>", false},
        {"a page break inside a cell",
         "<table><tr><td><p style=\"page-break-before: always\">a</p></td></tr></table>", false},
        {"a script", "<script>document.write('x')</script>", false},
        {"a word wider than the page", wide, false},
        {"a row taller than the page", tall, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray html = QByteArray(kGlavaListica) + c.body + "</body></html>";
        QString reason;
        const QByteArray pdf = simpleHtmlToPdf(html, dir.path(), layout, &reason);
        EXPECT_EQ(!pdf.isEmpty(), c.drawn) << reason.toStdString();
        EXPECT_EQ(reason.isEmpty(), c.drawn);
        if (c.drawn)
            EXPECT_TRUE(pdf.startsWith("%PDF-"));
    }
    // The picture's report still becomes a PDF, through the engine, with its text.
    write({"<p>Slika izvještaja</p><img src=\"nema.png\" alt=\"\">"});
    const QString pdf = dir.path() + "/slika.pdf";
    ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << dialogs.lastText().toStdString();
    EXPECT_EQ(podatakPdfa(pdf, "Creator"), "Chromium");
    EXPECT_TRUE(izlazAlata("pdftotext", {pdf, "-"}).contains("Slika izvještaja"));
}

} // namespace
