// A report page as the spreadsheet export's workbook: the reports' amounts recognised as numbers
// and nothing else, the rows of a page of the reports' shape (title table, spanned captions,
// line breaks in headings, amounts with their non-breaking blanks, a line under the table), the
// workbook written and read back cell by cell, and a folder that cannot take it told in Croatian
// with nothing left behind.
#include "framework/izvjestaj/RadnaKnjigaIzvjestaja.h"
#include "platform/excel/Workbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace framework::izvjestaj;

namespace {

// A page as the report forms write it (a title table, the list with a caption over two columns
// and a heading broken in two lines, amounts followed by a non-breaking blank, a total across
// two columns, the place and date under it).
const char* const kStranica =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
    "<link rel=\"stylesheet\" href=\"print.css\"></head><body>"
    "<table width=\"100%\"><tr><td width=\"10%\"><b>NR</b></td><td width=\"80%\" align=\"center\"><b>POPIS "
    "DUGOTRAJNE IMOVINE</b></td><td width=\"10%\" align=\"right\"><b>Obrazac DI</b></td></tr></table>"
    "<table><tr><td colspan=\"2\" class=\"okvirLTRB\">II. PODACI</td><td>[01.01.2025 - 31.12.2025]</td></tr>"
    "<tr><td>Red.<br>br.</td><td>Naziv stvari ili prava</td><td>Nabavna<br>vrijednost</td></tr>"
    "<tr><td>1.</td><td>Računalo &amp; pisač</td><td align=\"right\">1.234,56&nbsp;</td></tr>"
    "<tr><td>2.</td><td>Stolica</td><td align=\"right\">-12,00&nbsp;</td></tr>"
    "<tr><td colspan=\"2\" align=\"right\">U K U P N O :</td><td>1.222,56&nbsp;</td></tr></table>"
    "<p>Zagreb, 31.12.2025</p></body></html>";

} // namespace

TEST(RadnaKnjigaIzvjestaja, OnlyTheReportsAmountsAreNumbers) {
    const struct {
        const char* tekst;
        bool iznos;
        double vrijednost;
    } slucajevi[] = {
        {"1.234,56", true, 1234.56},
        {"-12,00", true, -12.0},
        {"0,5", true, 0.5},
        {"40.000,00", true, 40000.0},
        {" 18,75\u00a0", true, 18.75},
        {"1.000.000,01", true, 1000000.01},
        {"1.", false, 0},
        {"31.12.2025", false, 0},
        {"12345678903", false, 0},
        {"1.234", false, 0},
        {"12,34,5", false, 0},
        {"1234.56", false, 0},
        {"Računalo", false, 0},
        {"", false, 0},
        {"12.34,00", false, 0},
    };
    for (const auto& s : slucajevi) {
        double v = -1;
        EXPECT_EQ(IznosCelije(QString::fromUtf8(s.tekst), &v), s.iznos) << s.tekst;
        if (s.iznos)
            EXPECT_DOUBLE_EQ(v, s.vrijednost) << s.tekst;
    }
}

TEST(RadnaKnjigaIzvjestaja, ThePageGivesItsRowsCellByCell) {
    const QList<QStringList> ocekivani = {
        {"NR", "POPIS DUGOTRAJNE IMOVINE", "Obrazac DI"},
        {"II. PODACI", "", "[01.01.2025 - 31.12.2025]"},
        {"Red. br.", "Naziv stvari ili prava", "Nabavna vrijednost"},
        {"1.", QString::fromUtf8("Računalo & pisač"), "1.234,56"},
        {"2.", "Stolica", "-12,00"},
        {"U K U P N O :", "", "1.222,56"},
        {"Zagreb, 31.12.2025"},
    };
    EXPECT_EQ(RedoviIzvjestaja(QString::fromUtf8(kStranica)), ocekivani);
}

TEST(RadnaKnjigaIzvjestaja, TheWorkbookHoldsTheTextsAndTheAmountsAsNumbers) {
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const QString datoteka = mapa.filePath("Popis.xlsx");
    ASSERT_EQ(ZapisiRadnuKnjigu(QString::fromUtf8(kStranica), datoteka), QString());
    const std::unique_ptr<excel::Workbook> knjiga = excel::Workbook::open(datoteka);
    EXPECT_EQ(knjiga->sheetNames(), QStringList{QString::fromUtf8("Izvještaj")});
    const QString list = QString::fromUtf8("Izvještaj");
    EXPECT_EQ(knjiga->lastRow(list), 7);
    const struct {
        const char* adresa;
        QString tekst;
    } celije[] = {
        {"B1", "POPIS DUGOTRAJNE IMOVINE"},
        {"A2", "II. PODACI"},
        {"B2", ""},
        {"C3", "Nabavna vrijednost"},
        {"A4", "1."},
        {"B4", QString::fromUtf8("Računalo & pisač")},
        {"C4", excel::numberText(1234.56)},
        {"C5", excel::numberText(-12)},
        {"A6", "U K U P N O :"},
        {"C6", excel::numberText(1222.56)},
        {"A7", "Zagreb, 31.12.2025"},
    };
    for (const auto& c : celije)
        EXPECT_EQ(knjiga->cellText(list, QString::fromLatin1(c.adresa)).value_or("(nema)"), c.tekst)
            << c.adresa;
}

TEST(RadnaKnjigaIzvjestaja, AFolderThatCannotTakeTheWorkbookIsToldAndNothingStays) {
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const QString datoteka = mapa.filePath("nema/Popis.xlsx");
    const QString poruka = ZapisiRadnuKnjigu(QString::fromUtf8(kStranica), datoteka);
    EXPECT_EQ(poruka,
              QStringLiteral("Radna knjiga nije zapisana u datoteku ") + QDir::toNativeSeparators(datoteka) +
                  QString::fromUtf8(":\r\ndatoteka se ne može stvoriti (mapa ne postoji ili u nju nema "
                                    "prava pisanja)."));
    EXPECT_FALSE(QFile::exists(datoteka));
}
