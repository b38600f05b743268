// Filling a template of the official layout's shape (captions, styled input cells, sum formulas)
// as a statement's export fills it: the values land in the named cells of the copy, the template
// stays blank, the cells keep their styles, the formulas stay and the spreadsheet program works
// them out from the written values when it opens the copy.
#include "platform/excel/TemplateFiller.h"
#include "platform/excel/Workbook.h"
#include "testsupport/PredlozakRadneKnjige.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::atributCelije;
using testsupport::celijaXml;
using testsupport::dioRadneKnjige;

namespace {

// RefStr (sheet1): captions and the input cells of the general data; Bilanca (sheet2): the rows
// 9 and 10 of two positions (note H, amounts I and J) and their sum in row 11; Naslovna (sheet3).
std::vector<testsupport::ListPredloska> oblikObrasca() {
    return {{"RefStr", {{"A27", "OIB:"}, {"A29", "Naziv:"}}, {"C27", "C29"}, {}},
            {"Bilanca",
             {{"A8", "Pozicija"}, {"H8", "Bilješka"}, {"I8", "Prethodna godina"}, {"J8", "Tekuća godina"}},
             {"H9", "I9", "J9", "H10", "I10", "J10"},
             {{"I11", "=SUM(I9:I10)"}, {"J11", "=SUM(J9:J10)"}}},
            {"Naslovna", {{"A1", "GODIŠNJI FINANCIJSKI IZVJEŠTAJ"}}, {}, {}}};
}

class PopunaPredloska : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        testsupport::napraviPredlozak(predlozak(), oblikObrasca());
    }
    QString predlozak() const { return mapa.filePath("ObrazacGFI-POD303.xlsx"); }
    QString kopija() const { return mapa.filePath("ObrazacGFI-POD303_ispunjeni.xlsx"); }
    QByteArray bajtovi(const QString& p) const {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The cells of a statement: amounts as numbers, codes and names as texts.
    std::vector<excel::TemplateCell> celije() const {
        return {{"RefStr", "C27", "01234567890", false},
                {"RefStr", "C29", "Udruga \"Šišmiš & Žaba\" <Ilok>", false},
                {"Bilanca", "H9", "7", false},
                {"bilanca", "I9", "1000", true},
                {"Bilanca", "J9", "1234,56", true},
                {"Bilanca", "J10", "-15", true},
                {"Bilanca", "A100", "Kraj", false}};
    }
    QTemporaryDir mapa;
};

TEST_F(PopunaPredloska, TheValuesLandInTheCopyWithTheTemplatesStylesAndFormulas) {
    const QByteArray prazan = bajtovi(predlozak());
    const QString predBilanca = dioRadneKnjige(predlozak(), "xl/worksheets/sheet2.xml");
    const excel::FillOutcome ishod = excel::fillTemplateCopy(predlozak(), celije(), "Naslovna");
    ASSERT_TRUE(ishod.written) << ishod.message.toStdString();
    EXPECT_EQ(ishod.file, kopija());
    EXPECT_EQ(ishod.message, "Podaci su spremljeni na mjestu: " + QDir::toNativeSeparators(kopija()));
    EXPECT_EQ(bajtovi(predlozak()), prazan);

    auto knjiga = excel::Workbook::open(kopija());
    EXPECT_EQ(knjiga->sheetNames(), (QStringList{"RefStr", "Bilanca", "Naslovna"}));
    const std::tuple<const char*, const char*, const char*> procitano[] = {
        {"RefStr", "C27", "01234567890"},   {"RefStr", "C29", "Udruga \"Šišmiš & Žaba\" <Ilok>"},
        {"RefStr", "A27", "OIB:"},          {"Bilanca", "H9", "7"},
        {"Bilanca", "I9", "1000"},          {"Bilanca", "J10", "-15"},
        {"Bilanca", "J8", "Tekuća godina"}, {"Bilanca", "A100", "Kraj"}};
    for (const auto& [list, celija, vrijednost] : procitano)
        EXPECT_EQ(knjiga->cellText(list, celija).value_or("?"), QString::fromUtf8(vrijednost)) << celija;

    const QString bilanca = dioRadneKnjige(kopija(), "xl/worksheets/sheet2.xml");
    // Amounts are numbers in the sheet, with the decimal point of the file format.
    EXPECT_EQ(celijaXml(bilanca, "J9"),
              "<c r=\"J9\" s=\"" + atributCelije(predBilanca, "J9", "s") + "\"><v>1234.56</v></c>");
    EXPECT_FALSE(atributCelije(bilanca, "J9", "s").isEmpty());
    // Every written cell keeps the template's style, the sums keep their formulas and style.
    for (const char* c : {"H9", "I9", "J9", "J10", "I11", "J11", "H8"})
        EXPECT_EQ(atributCelije(bilanca, c, "s"), atributCelije(predBilanca, c, "s")) << c;
    EXPECT_TRUE(celijaXml(bilanca, "J11").contains("<f>SUM(J9:J10)</f>")) << bilanca.toStdString();
    EXPECT_TRUE(celijaXml(bilanca, "I11").contains("<f>SUM(I9:I10)</f>"));
    // The note goes before the amounts of its row, the new row after the others.
    EXPECT_LT(bilanca.indexOf("<c r=\"H9\""), bilanca.indexOf("<c r=\"I9\""));
    EXPECT_LT(bilanca.indexOf("<row r=\"11\""), bilanca.indexOf("<row r=\"100\""));
    // The workbook works its formulas out anew when opened, and opens on "Naslovna".
    const QString wb = dioRadneKnjige(kopija(), "xl/workbook.xml");
    EXPECT_TRUE(wb.contains("fullCalcOnLoad=\"1\"")) << wb.toStdString();
    EXPECT_TRUE(wb.contains("activeTab=\"2\"")) << wb.toStdString();
    EXPECT_TRUE(dioRadneKnjige(kopija(), "xl/worksheets/sheet3.xml").contains("tabSelected=\"1\""));
    EXPECT_FALSE(dioRadneKnjige(kopija(), "xl/worksheets/sheet1.xml").contains("tabSelected=\"1\""));
}

// The spreadsheet program opens the copy and works the sums out from the written amounts (read
// back unformatted, with the decimal point): J11 = 1.234,56 - 15 = 1.219,56, I11 = 1.000.
TEST_F(PopunaPredloska, TheSpreadsheetProgramOpensTheCopyAndSumsTheWrittenAmounts) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice (libreoffice-calc-nogui) is missing";
    ASSERT_TRUE(excel::fillTemplateCopy(predlozak(), celije()).written);
    QTemporaryDir izlaz;
    QProcess p;
    p.start(soffice,
            {"-env:UserInstallation=file://" + izlaz.filePath("profil"), "--headless", "--convert-to",
             "csv:Text - txt - csv (StarCalc):59,34,76,1,,1033,false,true,false,false,false,2", "--outdir",
             izlaz.path(), kopija()});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QStringList csv = QDir(izlaz.path()).entryList({"*.csv"});
    ASSERT_EQ(csv.size(), 1) << p.readAllStandardError().toStdString();
    QFile f(QDir(izlaz.path()).filePath(csv.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList redovi = QString::fromUtf8(f.readAll()).remove('\r').split('\n');
    ASSERT_GE(redovi.size(), 11);
    EXPECT_EQ(redovi[8].section(';', 7, 9), "7;1000;1234.56") << redovi[8].toStdString();
    EXPECT_EQ(redovi[10].section(';', 8, 9), "1000;1219.56") << redovi[10].toStdString();
}

// The chosen file and its copy: each case's message, and what is filled.
TEST_F(PopunaPredloska, TheChosenFileDecidesWhatIsFilledOrWhyNothingIs) {
    const std::vector<excel::TemplateCell> jedna = {{"Bilanca", "J9", "500", true}};
    EXPECT_EQ(excel::fillTemplateCopy("  ", jedna).message, "Upišite putanju i naziv XLS datoteke.");
    EXPECT_EQ(excel::fillTemplateCopy(mapa.filePath("nema/Obrazac.xlsx"), jedna).message,
              "\r\n- Nije pronađena putanja: " + QDir::toNativeSeparators(mapa.filePath("nema")));
    EXPECT_EQ(excel::fillTemplateCopy(mapa.filePath("Drugi.xlsx"), jedna).message,
              "\r\n- Nije pronađena XLS datoteka.");
    EXPECT_FALSE(QFile::exists(mapa.filePath("Drugi_ispunjeni.xlsx")));

    // A sheet the workbook lacks: nothing written, the reason told.
    const excel::FillOutcome bezLista = excel::fillTemplateCopy(predlozak(), {{"PRRAS", "J9", "1", true}});
    EXPECT_FALSE(bezLista.written);
    EXPECT_EQ(bezLista.message, "Upis podataka u XLS datoteku nije uspio:\r\nRadna knjiga " +
                                    QDir::toNativeSeparators(kopija()) + " nema list \"PRRAS\".");
    EXPECT_TRUE(bezLista.failed);
    // ... and the folder holds the template alone: no copy, blank or half-written.
    EXPECT_EQ(QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ObrazacGFI-POD303.xlsx"});

    // An Excel 97-2003 file is no workbook this fills.
    QFile xls(mapa.filePath("Stari.xls"));
    ASSERT_TRUE(xls.open(QIODevice::WriteOnly));
    xls.write("\xD0\xCF\x11\xE0 stari oblik");
    xls.close();
    EXPECT_TRUE(excel::fillTemplateCopy(xls.fileName(), jedna)
                    .message.startsWith("Upis podataka u XLS datoteku nije uspio:\r\nDatoteka "))
        << excel::fillTemplateCopy(xls.fileName(), jedna).message.toStdString();

    // The copy named itself is filled in place: what it held in cells not written stays.
    ASSERT_TRUE(excel::fillTemplateCopy(predlozak(), celije()).written);
    // A refused fill keeps an earlier copy as it was.
    const QByteArray ranija = bajtovi(kopija());
    EXPECT_TRUE(excel::fillTemplateCopy(predlozak(), {{"PRRAS", "J9", "1", true}}).failed);
    EXPECT_EQ(bajtovi(kopija()), ranija);
    EXPECT_EQ(QDir(mapa.path()).entryList({"*.xlsx"}, QDir::Files | QDir::Hidden),
              (QStringList{"ObrazacGFI-POD303.xlsx", "ObrazacGFI-POD303_ispunjeni.xlsx"}));
    ASSERT_TRUE(excel::fillTemplateCopy(kopija(), jedna).written);
    auto knjiga = excel::Workbook::open(kopija());
    EXPECT_EQ(knjiga->cellText("Bilanca", "J9").value_or("?"), "500");
    EXPECT_EQ(knjiga->cellText("Bilanca", "J10").value_or("?"), "-15");
    // A template no longer there: its older copy is filled, again keeping the rest.
    QFile::remove(predlozak());
    ASSERT_TRUE(excel::fillTemplateCopy(predlozak(), {{"Bilanca", "I9", "", true}}).written);
    knjiga = excel::Workbook::open(kopija());
    EXPECT_EQ(knjiga->cellText("Bilanca", "I9").value_or("?"), "");
    EXPECT_EQ(knjiga->cellText("Bilanca", "J9").value_or("?"), "500");
    // With the template back, each fill starts from a blank copy of it.
    testsupport::napraviPredlozak(predlozak(), oblikObrasca());
    ASSERT_TRUE(excel::fillTemplateCopy(predlozak(), jedna).written);
    knjiga = excel::Workbook::open(kopija());
    EXPECT_EQ(knjiga->cellText("Bilanca", "J10").value_or("?"), "");
    EXPECT_EQ(knjiga->cellText("Bilanca", "J9").value_or("?"), "500");
}

// A fill the program did not live to finish left its hidden working copy beside the filled one:
// the next fill of that copy removes it; files of another copy, and names only like ours, stay.
TEST_F(PopunaPredloska, AWorkingCopyLeftByAnUnfinishedFillGoesAtTheNextFill) {
    const auto napravi = [this](const char* ime) {
        QFile f(mapa.filePath(QString::fromLatin1(ime)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ime;
        f.write("PK");
    };
    const char* const ostaju[] = {
        ".ObrazacGFI-POD303_ispunjeni.xlsx",                                 // no key
        ".ObrazacGFI-POD303_ispunjeni.0123456789abcdef0123456789abcde.xlsx", // 31 digits
        ".ObrazacGFI-POD303_ispunjeni.0123456789abcdef0123456789abcdef.xls", // another extension
        ".Drugi_ispunjeni.0123456789abcdef0123456789abcdef.xlsx",            // another copy
        "ObrazacGFI-POD303_ispunjeni.0123456789abcdef0123456789abcdef.xlsx", // not hidden
    };
    for (const char* ime : ostaju)
        napravi(ime);
    napravi(".ObrazacGFI-POD303_ispunjeni.0123456789abcdef0123456789abcdef.xlsx");
    napravi(".ObrazacGFI-POD303_ispunjeni.fedcba9876543210fedcba9876543210.xlsx");
    ASSERT_TRUE(excel::fillTemplateCopy(predlozak(), {{"Bilanca", "J9", "500", true}}).written);
    QStringList ocekivano{"ObrazacGFI-POD303.xlsx", "ObrazacGFI-POD303_ispunjeni.xlsx"};
    for (const char* ime : ostaju)
        ocekivano << QString::fromLatin1(ime);
    ocekivano.sort();
    QStringList ima = QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden);
    ima.sort();
    EXPECT_EQ(ima, ocekivano);
    EXPECT_EQ(excel::Workbook::open(kopija())->cellText("Bilanca", "J9").value_or("?"), "500");
}

// The official template as an Excel 97-2003 workbook (.xls): the same shape, saved as .xls by the
// spreadsheet program. Filled, its copy stays .xls, holds the values and the sums' formulas with
// their results worked out: I11 = 1.000 + 250 = 1.250, J11 = 1.234,56 - 15,56 = 1.219.
class PopunaXlsPredloska : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        ASSERT_FALSE(QStandardPaths::findExecutable("soffice").isEmpty())
            << "LibreOffice (libreoffice-calc-nogui) is missing";
        QDir(mapa.path()).mkdir("izvor");
        const QString xlsx = mapa.filePath("izvor/ObrazacGFI-POD303.xlsx");
        testsupport::napraviPredlozak(xlsx, oblikObrasca());
        ASSERT_EQ(testsupport::pretvoriRadnuKnjigu(xlsx, "xls", mapa.path()), predlozak());
    }
    QString predlozak() const { return mapa.filePath("ObrazacGFI-POD303.xls"); }
    QString kopija() const { return mapa.filePath("ObrazacGFI-POD303_ispunjeni.xls"); }
    QByteArray bajtovi(const QString& p) const {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir mapa;
};

TEST_F(PopunaXlsPredloska, TheCopyStaysXlsWithTheValuesAndTheSumsWorkedOut) {
    const QByteArray prazan = bajtovi(predlozak());
    const std::vector<excel::TemplateCell> celije = {
        {"RefStr", "C27", "01234567890", false}, {"RefStr", "C29", "Udruga \"Šišmiš & Žaba\" <Ilok>", false},
        {"Bilanca", "H9", "7", false},           {"bilanca", "I9", "1000", true},
        {"Bilanca", "I10", "250", true},         {"Bilanca", "J9", "1234,56", true},
        {"Bilanca", "j10", "-15.56", true}};
    const excel::FillOutcome ishod = excel::fillTemplateCopy(predlozak(), celije, "Naslovna");
    ASSERT_TRUE(ishod.written) << ishod.message.toStdString();
    EXPECT_EQ(ishod.file, kopija());
    EXPECT_EQ(ishod.message, "Podaci su spremljeni na mjestu: " + QDir::toNativeSeparators(kopija()));
    EXPECT_EQ(bajtovi(predlozak()), prazan);
    EXPECT_TRUE(bajtovi(kopija()).startsWith("\xD0\xCF\x11\xE0"));

    auto knjiga = excel::Workbook::open(kopija());
    EXPECT_EQ(knjiga->sheetNames(), (QStringList{"RefStr", "Bilanca", "Naslovna"}));
    const std::tuple<const char*, const char*, const char*> procitano[] = {
        {"RefStr", "C27", "01234567890"}, {"RefStr", "C29", "Udruga \"Šišmiš & Žaba\" <Ilok>"},
        {"RefStr", "A27", "OIB:"},        {"Bilanca", "H9", "7"},
        {"Bilanca", "I9", "1000"},        {"Bilanca", "I11", "1250"},
        {"Bilanca", "J11", "1219"},       {"Bilanca", "J8", "Tekuća godina"}};
    for (const auto& [list, celija, vrijednost] : procitano)
        EXPECT_EQ(knjiga->cellText(list, celija).value_or("?"), QString::fromUtf8(vrijednost)) << celija;

    // Seen as .xlsx, the copy still holds the sums' formulas and the template's styles.
    QTemporaryDir izlaz;
    QDir(izlaz.path()).mkdir("predlozak");
    const QString ispunjena = testsupport::pretvoriRadnuKnjigu(kopija(), "xlsx", izlaz.path());
    const QString prazna = testsupport::pretvoriRadnuKnjigu(predlozak(), "xlsx", izlaz.filePath("predlozak"));
    ASSERT_FALSE(ispunjena.isEmpty());
    ASSERT_FALSE(prazna.isEmpty());
    const QString bilanca = dioRadneKnjige(ispunjena, "xl/worksheets/sheet2.xml");
    const QString predBilanca = dioRadneKnjige(prazna, "xl/worksheets/sheet2.xml");
    EXPECT_TRUE(celijaXml(bilanca, "J11").contains("SUM(J9:J10)</f>")) << bilanca.toStdString();
    EXPECT_TRUE(celijaXml(bilanca, "I11").contains("SUM(I9:I10)</f>"));
    EXPECT_TRUE(celijaXml(bilanca, "J9").contains("<v>1234.56</v>"))
        << celijaXml(bilanca, "J9").toStdString();
    // The amounts written keep the style of the input cells (H10 is one left empty), the sums
    // theirs, as in the template.
    for (const QString* xml : {&bilanca, &predBilanca}) {
        const QString polje = atributCelije(*xml, "H10", "s");
        EXPECT_FALSE(polje.isEmpty());
        for (const char* c : {"I9", "J9", "I10", "J10"})
            EXPECT_EQ(atributCelije(*xml, c, "s"), polje) << c;
        EXPECT_EQ(atributCelije(*xml, "I11", "s"), atributCelije(*xml, "J11", "s"));
        EXPECT_NE(atributCelije(*xml, "J11", "s"), polje);
        EXPECT_NE(atributCelije(*xml, "J8", "s"), polje);
    }
}

// A refusal writes nothing: no copy for a template not there, the copy left as the blank template
// for a sheet the workbook lacks.
TEST_F(PopunaXlsPredloska, ARefusalWritesNothing) {
    const std::vector<excel::TemplateCell> jedna = {{"Bilanca", "J9", "500", true}};
    EXPECT_EQ(excel::fillTemplateCopy(mapa.filePath("Drugi.xls"), jedna).message,
              "\r\n- Nije pronađena XLS datoteka.");
    EXPECT_FALSE(QFile::exists(mapa.filePath("Drugi_ispunjeni.xls")));
    EXPECT_EQ(excel::fillTemplateCopy(mapa.filePath("nema/Obrazac.xls"), jedna).message,
              "\r\n- Nije pronađena putanja: " + QDir::toNativeSeparators(mapa.filePath("nema")));

    const QByteArray prazan = bajtovi(predlozak());
    const excel::FillOutcome bezLista =
        excel::fillTemplateCopy(predlozak(), {{"Bilanca", "J9", "500", true}, {"PRRAS", "J9", "1", true}});
    EXPECT_FALSE(bezLista.written);
    EXPECT_EQ(bezLista.message,
              "Upis podataka u XLS datoteku nije uspio:\r\nRadna knjiga nema list \"PRRAS\".");
    EXPECT_TRUE(bezLista.failed);
    EXPECT_EQ(bajtovi(predlozak()), prazan);
    // No copy of the template is left behind, nor the working file it was filled under.
    EXPECT_FALSE(QFile::exists(kopija()));
    EXPECT_EQ(QDir(mapa.path()).entryList({"*.xls"}, QDir::Files | QDir::Hidden),
              QStringList{"ObrazacGFI-POD303.xls"});
}

} // namespace
