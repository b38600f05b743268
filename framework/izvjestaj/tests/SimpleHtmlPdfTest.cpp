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
        const char* sheet = nullptr; // a style rule of the head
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
        {"a no-break space between tables, bold left open in a cell",
         "<table><tr><td><b>a</td><td>b</td></tr></table>&nbsp;<table><tr><td>c</td></tr></table>", true},
        {"styles that draw nothing on rows and tables",
         "<table style=\"padding: 0; background: transparent\"><tr style=\"font-weight: normal\">"
         "<td>a</td></tr></table>",
         true},
        {"a table of 900 pixels", "<table width=\"900\"><tr><td>a</td></tr></table>", false},
        {"a table of 120 %", "<table width=\"120%\"><tr><td>a</td></tr></table>", false},
        {"columns adding past 100 %",
         "<table width=\"50%\"><tr><td width=\"70%\">a</td><td width=\"60%\">b</td></tr></table>", false},
        {"a cell wider than the page", "<table><tr><td width=\"2000\">a</td></tr></table>", false},
        {"a striped row", "<table><tr style=\"background: #eeeeee\"><td>a</td></tr></table>", false},
        {"a row's font", "<table><tr style=\"font-size: 10px\"><td>a</td></tr></table>", false},
        {"a table's alignment", "<table style=\"text-align: right\"><tr><td>a</td></tr></table>", false},
        {"a table's frame by its class", "<table class=\"okvir\"><tr><td>a</td></tr></table>", false,
         ".okvir {border: 1px solid black}"},
        {"the body's font", "<div>a</div>", false, "body {font-size: 10px}"},
        {"a division's frame", "<div style=\"border: 1px solid black\">a</div>", false},
        {"a division's font around a table",
         "<div style=\"font-size: 10px\"><table><tr><td>a</td></tr></table></div>", false},
        {"a division's alignment around another", "<div align=\"center\"><div>a</div></div>", false},
        {"a page break asked in a comment and put off",
         "<!-- <p style=\"page-break-before: always\"> --><p style=\"page-break-before: auto\">a</p>", true},
        {"a reference to a C1 control", "<div>&#129;</div>", false},
        {"a reference to a surrogate", "<div>&#xD800;</div>", false},
        {"bold left open before a table", "<b>a<table><tr><td>b</td></tr></table></b>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray html = QByteArray(kGlavaListica) + c.body + "</body></html>";
        if (c.sheet)
            html.replace("</head>", "<style>" + QByteArray(c.sheet) + "</style></head>");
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

TEST_F(SimpleHtmlPdfTest, TheDrawnTextKeepsReferencesNoBreakSpacesAndCollapsesWhiteSpace) {
    // Character references (named, decimal, hexadecimal, the Windows-1252 range), a no-break
    // space that is not collapsed, runs of white space and line ends that become one space; the
    // text an engine shows for this HTML, worked out by hand.
    write(
        {"<div>A&amp;B &lt;C&gt; 5&nbsp;&euro; &#x17D;uta &#138;ipka &#150; kraj</div>",
         "<div>jedan   dva\r\n\t  tri</div>", "<table><tr><td>  lijevo  <br>  desno</td></tr></table>",
         "&nbsp;", "<div align=\"right\" style=\"text-align: left\">Lijevo</div>",
         "<table><tr><td><b>Podebljano</td><td>Obično</td></tr><tr><td>x</td><td>Obično</td></tr></table>"});
    const QString pdf = dir.path() + "/tekst.pdf";
    ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << dialogs.lastText().toStdString();
    EXPECT_EQ(podatakPdfa(pdf, "Creator"), "Welmo");
    const QStringList lines = izlazAlata("pdftotext", {"-raw", pdf, "-"}).split('\n', Qt::SkipEmptyParts);
    QStringList shown;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty() && l != "\f")
            shown << l.trimmed();
    ASSERT_GE(shown.size(), 5) << lines.join('|').toStdString();
    EXPECT_EQ(shown[0], QStringLiteral("A&B <C> 5 € Žuta Šipka – kraj"));
    EXPECT_EQ(shown[1], "jedan dva tri");
    EXPECT_EQ(shown[2], "lijevo");
    EXPECT_EQ(shown[3], "desno");
    EXPECT_EQ(shown[4], "Lijevo");
    // The spacer between the table and the next division is a line of its own: the division
    // stands a line lower than right below the table.
    const QString xml = izlazAlata("pdftotext", {"-bbox", pdf, "-"});
    const auto word = [&](const QString& word) {
        const QRegularExpression re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                    "yMax=\"[0-9.]+\">" +
                                    QRegularExpression::escape(word) + "</word>");
        return re.match(xml);
    };
    const QRegularExpressionMatch desno = word("desno"), lijevo = word("Lijevo");
    ASSERT_TRUE(desno.hasMatch() && lijevo.hasMatch()) << xml.toStdString();
    // Without the spacer the division would stand one line (some 15 pt) below the cell's last
    // line; with it, two.
    EXPECT_GT(lijevo.captured(2).toDouble() - desno.captured(2).toDouble(), 24);
    // The style's text-align wins over the align attribute: the word stands at the left margin.
    EXPECT_LT(lijevo.captured(3).toDouble(), 150);
    // Bold left open in a cell ends with the cell: the next cell's word as wide as in a row
    // without bold.
    QList<double> widths;
    const QRegularExpression obicno("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                                    "yMax=\"[0-9.]+\">Obično</word>");
    for (const QRegularExpressionMatch& m : obicno.globalMatch(xml))
        widths << m.captured(2).toDouble() - m.captured(1).toDouble();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_NEAR(widths[0], widths[1], 0.05);
}

TEST_F(SimpleHtmlPdfTest, PartsAreCutOnlyAtBreaksThatAreAsked) {
    // Forty slips, each asked on a page of its own, among paragraphs that put a break off and
    // breaks that stand in comments: forty pages, however the report is cut into parts.
    constexpr int kSlips = 40;
    QStringList body;
    for (int n = 1; n <= kSlips; ++n) {
        body << "<!-- <p style=\"page-break-before: always\"> -->"
             << "<p style=\"page-break-before: auto\">Napomena " + QString::number(n) + "</p>";
        if (n > 1)
            body << "<p style=\"page-break-before: always\">&nbsp;</p>";
        body << QStringLiteral("<table><tr><td>Djelatnik %1</td></tr></table>").arg(n);
    }
    write(body);
    const QString pdf = dir.path() + "/dijelovi.pdf";
    ASSERT_TRUE(PretvoriHTMLUPDF(pdf, false)) << dialogs.lastText().toStdString();
    EXPECT_EQ(podatakPdfa(pdf, "Creator"), "Welmo");
    EXPECT_EQ(podatakPdfa(pdf, "Pages"), QString::number(kSlips));
}

} // namespace
