// The forms of other income as the payroll clerk makes them from runs saved through "Drugi dohoci -
// Obračun": the report IDD of the January 2026 runs of a contract of work, an author's fee and a
// supervisory-board fee (columns 4, 5 and 6 of their wage kinds) printed and filed through
// "Obrazac IDD" against the figures worked by hand, its older layout of 2003 over the same runs,
// and the annual ID-1 of two recipients of one name with its accompanying sheet and the offer to
// zip a large file.
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "payroll/drugidohodak/tests/DrugiDohodak.h"
#include "payroll/obrasci/ObrazacIDD.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacID1.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacIDD.h"
#include "shell/CommonFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace drugitest;
using namespace payroll::obrasci;

namespace {

class IDDIzObracuna : public DrugiTest {
public:
    void SetUp() override {
        DrugiTest::SetUp();
        QDir(mapa.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "referent";
        env.connection = &referent();
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }
    void TearDown() override {
        prozori.clear();
        DrugiTest::TearDown();
    }
    QString stranica() const {
        QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
        return html.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(html.readAll()) : QString();
    }
    // The three runs of the hand table of other income of January 2026, paid on the day given
    // (each test pays in a month of its own).
    void sijecanj(const QDate& isplata) {
        otvoriObracun();
        const QString djelo = osoba("DjeloIDD", 31), autor = osoba("AutorIDD", 32),
                      nadzor = osoba("NadzorIDD", 33);
        noviObracun("Ugovor o djelu", isplata);
        stavka(djelo, "BrutoUkupno", 1000.00);
        noviObracun("Autorski honorar", isplata);
        stavka(autor, "BrutoUkupno", 2000.00);
        noviObracun("Naknada članu nadzornog odbora", isplata);
        stavka(nadzor, "IznosIsplataNaRuke", 500.00);
        zatvoriObracun();
    }
    std::vector<std::unique_ptr<QWidget>> prozori;
};

// The hand-worked report of January 2026 (columns 3 to 9). Contract of work in column 4: gross
// 1,000.00, no expenses, contributions on 1,000.00 at 7.5 % + 2.5 % + 7.5 % = 75.00 + 25.00 +
// 75.00, tax base 900.00, tax 20 % 180.00. Author's fee in column 5: gross 2,000.00, expenses 30 %
// 600.00, contributions on 1,400.00: 105.00 + 35.00 + 105.00, tax base 1,260.00, tax 252.00.
// Supervisory board in column 6: 500.00 paid grossed up to 694.44, contributions 52.08 + 17.36 +
// 52.08, tax base 625.00, tax 125.00. Columns 4 to 6 show no contributions; the total carries
// them: base 3,094.44, pension I 232.08, II 77.36, from pay 309.44, health 232.08.
struct RedXml {
    const char* element;
    std::vector<std::pair<int, const char*>> iznosi;
};

const RedXml kTijelo[] = {
    {"Podatak010", {{3, "0"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "0"}, {8, "0"}, {9, "3"}}},
    {"Podatak020",
     {{3, "0.00"}, {4, "1000.00"}, {5, "2000.00"}, {6, "694.44"}, {7, "0.00"}, {8, "0.00"}, {9, "3694.44"}}},
    {"Podatak030", {{5, "600.00"}, {6, "0.00"}, {7, "0.00"}, {9, "600.00"}}},
    {"Podatak040", {{3, "0.00"}, {7, "0.00"}, {8, "0.00"}, {9, "3094.44"}}},
    {"Podatak051", {{3, "0.00"}, {7, "0.00"}, {9, "232.08"}}},
    {"Podatak052", {{8, "0.00"}, {9, "0.00"}}},
    {"Podatak053", {{3, "0.00"}, {7, "0.00"}, {9, "77.36"}}},
    {"Podatak054", {{3, "0.00"}, {7, "0.00"}, {9, "232.08"}}},
    {"Podatak055", {{8, "0.00"}, {9, "0.00"}}},
    {"Podatak056", {{3, "0.00"}, {4, "0.00"}, {5, "0.00"}, {6, "0.00"}, {8, "0.00"}, {9, "0.00"}}},
    {"Podatak060", {{3, "0.00"}, {7, "0.00"}, {9, "309.44"}}},
    {"Podatak070",
     {{3, "0.00"}, {4, "900.00"}, {5, "1260.00"}, {6, "625.00"}, {7, "0.00"}, {8, "0.00"}, {9, "2785.00"}}},
    {"Podatak080",
     {{3, "0.00"}, {4, "180.00"}, {5, "252.00"}, {6, "125.00"}, {7, "0.00"}, {8, "0.00"}, {9, "557.00"}}},
    {"Podatak090",
     {{3, "0.00"}, {4, "0.00"}, {5, "0.00"}, {6, "0.00"}, {7, "0.00"}, {8, "0.00"}, {9, "0.00"}}},
    {"Podatak100",
     {{3, "0.00"}, {4, "180.00"}, {5, "252.00"}, {6, "125.00"}, {7, "0.00"}, {8, "0.00"}, {9, "557.00"}}},
};

QString OcekivanoTijelo() {
    QString t = "  <Tijelo>\r\n";
    for (const RedXml& r : kTijelo) {
        t += QStringLiteral("    <%1>\r\n").arg(r.element);
        for (const auto& [k, v] : r.iznosi)
            t += QStringLiteral("      <Iznos%1>%2</Iznos%1>\r\n").arg(k).arg(v);
        t += QStringLiteral("    </%1>\r\n").arg(r.element);
    }
    return t + "  </Tijelo>\r\n";
}

} // namespace

TEST_F(IDDIzObracuna, TheReportOfThePayoutMonthEqualsTheHandTable) {
    sijecanj(QDate(2026, 1, 20));
    auto f = std::make_unique<TfrmPlaceIspisObrazacIDD>(nullptr, "Drugi dohoci", entitet());
    f->RunCreate();
    f->show();
    EXPECT_EQ(f->windowTitle(), "Drugi dohoci - Obrazac IDD");
    int red = -1;
    for (int i = 0; i < f->grdObracun->rowCount(); ++i)
        if (f->grdObracun->item(i, 0)->text() == "2026" && f->grdObracun->item(i, 1)->text() == "1")
            red = i;
    ASSERT_GE(red, 0);
    EXPECT_EQ(f->grdObracun->item(red, 2)->text(), "3") << "three runs paid in the month";
    f->grdObracun->setCurrentCell(red, 0);
    seam.clear();
    seam.answer(QMessageBox::Yes, "jer je zamijenjen obrascem JOPPD.");
    f->btnPrikazi->click();
    const QString poruka = seam.lastText();
    ASSERT_TRUE(poruka.startsWith("XML datoteka je formirana.")) << poruka.toStdString();
    const QString putanja = poruka.section("Lokacija: ", 1);
    EXPECT_TRUE(putanja.endsWith("/ObrazacIDD.xml")) << putanja.toStdString();
    QFile x(putanja);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(t.contains(OcekivanoTijelo())) << t.toStdString();
    for (const char* e :
         {"<DatumOd>2026-01-01</DatumOd>", "<DatumDo>2026-01-31</DatumDo>", ">IDD obrazac</Naslov>"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e;

    // The printed report: row 2 across the columns, the expenses of column 5 and the total, the
    // pension base only in the total, the tax row.
    const QString h = stranica();
    EXPECT_TRUE(h.contains("<title>DRUGI DOHOCI - OBRAZAC IDD (v.2009.02)</title>"));
    const auto celija = [](const char* v) {
        return QStringLiteral("<td class=\"okvirRB\" style=\"text-align: right\">%1&nbsp;</td>").arg(v);
    };
    const QString siva = "<td class=\"okvirRB\" style=\"background-color: #F0F0F0\">&nbsp;</td>";
    EXPECT_TRUE(h.contains(celija("0,00") + celija("1.000,00") + celija("2.000,00") + celija("694,44") +
                           celija("0,00") + celija("0,00") + celija("3.694,44")));
    EXPECT_TRUE(h.contains(siva + siva + celija("600,00") + celija("0,00") + celija("0,00") + siva +
                           celija("600,00")));
    EXPECT_TRUE(h.contains(celija("0,00") + siva + siva + siva + celija("0,00") + celija("0,00") +
                           celija("3.094,44")));
    EXPECT_TRUE(h.contains(celija("0,00") + celija("180,00") + celija("252,00") + celija("125,00") +
                           celija("0,00") + celija("0,00") + celija("557,00")));

    // Without the file box no file is written and no message shown.
    QFile::remove(putanja);
    f->cbFormirajXmlDatoteku->setChecked(false);
    seam.clear();
    seam.answer(QMessageBox::Yes, "jer je zamijenjen obrascem JOPPD.");
    f->btnPrikazi->click();
    EXPECT_FALSE(QFile::exists(putanja));
    EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled());
    EXPECT_TRUE(stranica().contains(celija("557,00")));
}

TEST_F(IDDIzObracuna, TheLayoutOf2003TakesTheHeadersColumnAndItsOwnTexts) {
    sijecanj(QDate(2026, 3, 20));
    ObrazacIDD o(referent(), entitet(), "Drugi dohoci");
    // Each item keeps the column of its run, so the 2003 figures are those of the hand table.
    const PodaciIDD p = o.Izracunaj(QDate(2026, 3, 20), QString(), VerzijaIDD::v200302);
    EXPECT_EQ(p.stupci[1].primatelja, 1);
    EXPECT_EQ(iznos(p.stupci[1].isplaceno), "1000.00");
    EXPECT_EQ(iznos(p.stupci[2].izdaci), "600.00");
    EXPECT_EQ(iznos(p.stupci[3].osnovica), "625.00");
    EXPECT_EQ(iznos(p.ukupno().osnovicaMIO), "3094.44");
    EXPECT_EQ(iznos(p.ukupno().izPlace), "309.44");
    EXPECT_EQ(iznos(p.ukupno().porez), "557.00");
    PodnositeljIDD s = o.Podnositelj();
    s.maticniBroj = "01234567";
    const QString h = ObrazacIDD::Html(p, s, QDate(2008, 12, 15), "05.01.2009", VerzijaIDD::v200302);
    for (const char* d :
         {"<title>DRUGI DOHOCI - OBRAZAC IDD (v.2003.02)</title>", "<u>12.</u>", "<u>2008.</u>",
          "I. PODACI O POSLODAVCU", "MB / MBG</td><td class=\"okvirRB\" width=\"63%\">01234567</td>",
          "B) PRIMICI OD KOJIH SE UTVRĐUJE DRUGI DOHODAK", "Točke 6., 8. i 9.",
          "ISPLAĆENI PRIMICI (čl. 32. st. 3. i 5. Zakona)", "- osnovno zdravstveno osiguranje",
          "UPLAĆEN POREZ NA DOHODAK I PRIREZ", "class=\"okvirBdas\"",
          "<table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">",
          "<td class=\"okvirRB\" bgcolor=\"#F0F0F0\">&nbsp;</td>",
          "<td class=\"okvirRB\" align=\"right\">3.694,44&nbsp;</td>", "(Narodne novine, broj 177/04)"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(d))) << d;
    EXPECT_FALSE(h.contains(" style=\""));
    EXPECT_FALSE(h.contains("Prema članku 209."));
}

// A payout of December 2008 through the window: the layout of 2003 with its underlined month and
// attribute markup, no question of JOPPD and no e-filing file even with the file box ticked.
TEST_F(IDDIzObracuna, APayoutOf2008IsPrintedInTheLayoutOf2003WithoutAFile) {
    otvoriObracun();
    noviObracun("Ugovor o djelu", QDate(2008, 12, 15));
    zatvoriObracun();
    auto f = std::make_unique<TfrmPlaceIspisObrazacIDD>(nullptr, "Drugi dohoci", entitet());
    f->RunCreate();
    f->show();
    int red = -1;
    for (int i = 0; i < f->grdObracun->rowCount(); ++i)
        if (f->grdObracun->item(i, 0)->text() == "2008" && f->grdObracun->item(i, 1)->text() == "12")
            red = i;
    ASSERT_GE(red, 0);
    f->grdObracun->setCurrentCell(red, 0);
    ASSERT_TRUE(f->cbFormirajXmlDatoteku->isChecked());
    const QString putanja = f->PutanjaXMLDatoteke() + "ObrazacIDD.xml";
    QFile::remove(putanja);
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(putanja));
    const QString h = stranica();
    for (const char* d :
         {"<title>DRUGI DOHOCI - OBRAZAC IDD (v.2003.02)</title>", "<u>12.</u>", "<u>2008.</u>",
          "I. PODACI O POSLODAVCU", "<td class=\"okvirRB\" align=\"right\">0,00&nbsp;</td>"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(d))) << d;
    EXPECT_FALSE(h.contains(" style=\""));
}

namespace {

// The text of the file's block of a recipient, from its opening to its end.
QString Obveznik(const QString& xml, const QString& oib) {
    const qsizetype od = xml.indexOf("<Obveznik oib=\"" + oib + "\"");
    return od < 0 ? QString() : xml.mid(od, xml.indexOf("</Obveznik>", od) - od);
}

} // namespace

// Two recipients of one name, each paid a contract of work and an author's fee in 2027: one block
// each, whatever the order of their rows. A: 1,000.00 and 2,000.00 as in the hand table (expenses
// 600.00, contributions from the receipt 100.00 + 140.00, tax 180.00 + 252.00, paid 720.00 +
// 1,608.00). B: 500.00 (contributions 37.50 + 12.50, tax 20 % of 450.00 = 90.00, paid 360.00) and
// 1,000.00 (expenses 300.00, contributions 52.50 + 17.50, tax 20 % of 630.00 = 126.00, paid
// 804.00).
TEST_F(IDDIzObracuna, TheAnnualID1OfTwoNamesakesTheirSheetAndTheLargeFileZipped) {
    otvoriObracun();
    const QString a = osoba("IstiID1", 41), b = osoba("IstiID1", 42);
    // Paid in 2027, a year of their own.
    noviObracun("Ugovor o djelu", QDate(2027, 2, 10));
    stavka(a, "BrutoUkupno", 1000.00);
    stavka(b, "BrutoUkupno", 500.00);
    noviObracun("Autorski honorar", QDate(2027, 2, 10));
    stavka(a, "BrutoUkupno", 2000.00);
    stavka(b, "BrutoUkupno", 1000.00);
    zatvoriObracun();

    auto f = std::make_unique<TfrmPlaceIspisObrazacID1>(nullptr, "Drugi dohoci", entitet());
    f->RunCreate();
    f->show();
    EXPECT_EQ(f->windowTitle(), "Drugi dohoci - Obrazac ID-1");
    int red = -1;
    for (int i = 0; i < f->grdObracun->rowCount(); ++i)
        if (f->grdObracun->item(i, 0)->text() == "2027")
            red = i;
    ASSERT_GE(red, 0);
    ASSERT_NE(f->grdObracun->item(red, 1), nullptr) << "the number of runs";
    EXPECT_EQ(f->grdObracun->item(red, 1)->text(), "2") << "two runs paid in the year";
    f->grdObracun->setCurrentCell(red, 0);
    // The file's name and the sheet wait for delivery on a medium.
    EXPECT_FALSE(f->edtNazivDatotekeIME->isEnabled());
    EXPECT_FALSE(f->cbIspisPopratniList->isEnabled());
    f->cbDostavaNaMediju->setChecked(true);
    EXPECT_TRUE(f->edtNazivDatotekeIME->isEnabled());
    EXPECT_TRUE(f->edtIspisPopratniPrimjeraka->isEnabled());
    seam.clear();
    f->btnPrikazi->click();
    ASSERT_TRUE(seam.lastText().startsWith("XML datoteka je formirana.")) << seam.lastText().toStdString();
    QFile x(f->DatotekaXml());
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(x.readAll());
    x.close();
    EXPECT_EQ(t.count("<Obveznik "), 2) << t.toStdString();
    const struct {
        QString oib;
        const char* iznosi[5];
    } ocekivano[] = {{oib(241), {"3000.00", "600.00", "240.00", "432.00", "2328.00"}},
                     {oib(242), {"1500.00", "300.00", "120.00", "216.00", "1164.00"}}};
    for (const auto& o : ocekivano) {
        const QString blok = Obveznik(t, o.oib);
        SCOPED_TRACE(o.oib.toStdString());
        EXPECT_TRUE(blok.contains("<Prezime>ISTIID1</Prezime>"));
        EXPECT_TRUE(blok.contains(QStringLiteral("<Primitak>%1</Primitak>").arg(o.iznosi[0])));
        EXPECT_TRUE(blok.contains(QStringLiteral("<Izdatak>%1</Izdatak>").arg(o.iznosi[1])));
        EXPECT_TRUE(
            blok.contains(QStringLiteral("<IzdatakDoprinosa>%1</IzdatakDoprinosa>").arg(o.iznosi[2])));
        EXPECT_TRUE(blok.contains(QStringLiteral("<Ukupno>%1</Ukupno>").arg(o.iznosi[3])));
        EXPECT_TRUE(
            blok.contains(QStringLiteral("<IsplaceniPrimitak>%1</IsplaceniPrimitak>").arg(o.iznosi[4])))
            << blok.toStdString();
    }
    EXPECT_TRUE(t.contains("    <Primitak>4500.00</Primitak>\r\n    <Izdatak>900.00</Izdatak>\r\n"
                           "    <IzdatakDoprinosa>360.00</IzdatakDoprinosa>\r\n"));
    EXPECT_TRUE(t.contains("      <Ukupno>648.00</Ukupno>\r\n    </PorezPrirez>\r\n"
                           "    <IsplaceniPrimitak>3492.00</IsplaceniPrimitak>\r\n  </Ukupno>"));

    // The accompanying sheet in its two copies after the report: two records on the medium.
    const QString h = stranica();
    EXPECT_EQ(h.count("POPRATNI LIST"), 2);
    EXPECT_EQ(h.count("<b>OBRAZAC ID-1 ZA 2027. GODINU</b>"), 2);
    EXPECT_TRUE(h.contains("- Broj slogova na mediju:</td><td>2</td>"));
    EXPECT_TRUE(h.contains("- Broj datoteka na mediju:</td><td>1</td>"));
    EXPECT_EQ(h.count("style=\"font: 3.5mm Verdana\""), 2);
    EXPECT_TRUE(h.indexOf("POPRATNI LIST") > h.indexOf("(potpis ovlaštene osobe)"));
    EXPECT_TRUE(h.trimmed().endsWith("</html>"));

    // A file above 500 KB (here the written one with blanks added, as a year of many recipients
    // makes it) is offered zipped before its copy; the zip holds the file whole.
    ASSERT_TRUE(x.open(QIODevice::Append));
    x.write(QByteArray(520000, ' '));
    x.close();
    const QString xml = f->DatotekaXml();
    QString predlozeno;
    const QString cilj = mapa.path() + "/medij.zip";
    seam.clear();
    seam.answer(QMessageBox::Yes, "i treba je komprimirati u ZIP datoteku!");
    seam.onDialog([&](QDialog& d) {
        auto* izbor = qobject_cast<QFileDialog*>(&d);
        predlozeno = izbor->selectedFiles().value(0);
        izbor->selectFile(cilj);
        return int(QDialog::Accepted);
    });
    f->btnKopiraj->click();
    EXPECT_EQ(seam.pendingAnswers(), 0) << "the zip was offered";
    EXPECT_TRUE(predlozeno.endsWith(".zip")) << predlozeno.toStdString();
    EXPECT_EQ(seam.lastText(), "Datoteka je uspješno kopirana.");
    QStringList imena;
    ASSERT_TRUE(shell::PopisZipDatoteka(cilj, imena));
    EXPECT_EQ(imena, QStringList{QFileInfo(xml).fileName()});
}
