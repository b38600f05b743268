// Label sheets printed as a program user would print them: the form's "Prikaži" writes the
// sheet into the report viewer, the page goes to PDF through the viewer's browser engine, and
// the PDF is read back: its text with pdftotext and every bar code on it with ZXingReader
// (zxing-cpp-tools), against the goods' data worked by hand (FiksturaNaljepnica.h).
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "goods/naljepnice/tests/FiksturaNaljepnica.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

QString pokreni(const QString& program, const QStringList& argumenti) {
    QProcess p;
    p.start(program, argumenti);
    EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class NaljepnicePdf : public FiksturaNaljepnica {
protected:
    // "Prikaži" and the viewer's page as PDF; the viewer's own margins are 0.
    QString ispisi(const QString& ime) {
        framework::izvjestaj::TfrmIzvjestaj* viewer = forma->btnPrikaziClick();
        EXPECT_TRUE(viewer) << seam.lastText().toStdString();
        if (!viewer)
            return {};
        EXPECT_EQ(viewer->FMarginLeft, "0");
        EXPECT_EQ(viewer->FMarginTop, "0");
        EXPECT_EQ(viewer->FFooter, " ");
        const QString pdf = program.path() + "/" + ime + ".pdf";
        QString greska;
        EXPECT_TRUE(framework::izvjestaj::renderFileToPdf(
            framework::izvjestaj::reportEnvironment().reportFile(false), pdf, false, 0.0, &greska))
            << greska.toStdString();
        const QString snimka = qEnvironmentVariable("WELMO_NALJEPNICE_SNIMKA");
        if (!snimka.isEmpty())
            pokreni("pdftoppm", {"-png", "-r", "80", "-singlefile", pdf, snimka + "-" + ime});
        return pdf;
    }
    // The text as a reader sees it, non-breaking blanks as blanks.
    static QString tekstPdf(const QString& pdf) {
        QString t = pokreni("pdftotext", {"-layout", pdf, "-"});
        return t.replace(QChar(0xA0), ' ');
    }
    // Every bar code on the first page, each label cut out of the page at 300 dpi.
    QStringList kodoviPdf(const QString& pdf, int poprijeko, int okomito, double sirina, double visina,
                          double razmakX, double razmakY) {
        const QString stem = program.path() + "/stranica";
        pokreni("pdftoppm", {"-png", "-r", "300", "-singlefile", "-f", "1", "-l", "1", pdf, stem});
        const QImage stranica(stem + ".png");
        EXPECT_FALSE(stranica.isNull());
        const double px = 300 / 25.4;
        QStringList kodovi;
        for (int y = 0; y < okomito; ++y)
            for (int x = 0; x < poprijeko; ++x) {
                const QRect mjesto(qRound((10 + x * (sirina + razmakX)) * px),
                                   qRound((10 + y * (visina + razmakY)) * px), qRound(sirina * px),
                                   qRound(visina * px));
                const QString datoteka = program.path() + QString("/naljepnica-%1-%2.png").arg(y).arg(x);
                stranica.copy(mjesto).save(datoteka);
                const QString kod = pokreni("ZXingReader", {"-bytes", "-format", "EAN-13", datoteka});
                if (!kod.isEmpty())
                    kodovi << kod;
            }
        return kodovi;
    }
    void izgled(int poprijeko, int okomito, const char* sirina, const char* visina) {
        auto* f = forma->fraNaljepnice1;
        f->edtBrojNaljepnicaX->setText(QString::number(poprijeko));
        f->edtBrojNaljepnicaY->setText(QString::number(okomito));
        f->edtDimenzijeNaljepniceX->setText(sirina);
        f->edtDimenzijeNaljepniceY->setText(visina);
        f->cbIspisOkvira->setChecked(true);
    }
};

TEST_F(NaljepnicePdf, LabelsOfAReceiptsLines) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoPrijemu"));
    izgled(2, 4, "60", "40");
    redovi({"#Naziv#", "#BarKodEAN13_48mm_1#", "Cijena: #Cijena# #ValutaVazeca#", "#CijenaPoJM#"});
    forma->fraNaljepnice1->Redovi().at(2).cbBold->setChecked(true);
    const QString pdf = ispisi("primka");
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = tekstPdf(pdf);
    // Coffee three times (2,4 pieces, a label a piece), tea and salt once.
    EXPECT_EQ(t.count("Kava Jubilarna 250 g"), 3) << t.toStdString();
    EXPECT_EQ(t.count(QString::fromUtf8("Cijena: 4,50 €")), 3);
    EXPECT_EQ(t.count(QString::fromUtf8("1 KG = 18,00 €")), 3);
    EXPECT_EQ(t.count(QString::fromUtf8("Čaj & keksi <mix>")), 1);
    EXPECT_EQ(t.count(QString::fromUtf8("Cijena: 12,00 €")), 1);
    EXPECT_EQ(t.count(QString::fromUtf8("Cijena: 0,99 €")), 1);
    // Each bar code decodes to the goods' code with its check digit; salt's wrong one is not drawn.
    QStringList kodovi = kodoviPdf(pdf, 2, 4, 60, 40, 5, 5);
    kodovi.sort();
    EXPECT_EQ(kodovi, QStringList({"3851234567893", "3851234567893", "3851234567893", "4006381333931"}));
}

TEST_F(NaljepnicePdf, LabelsOfChosenGoods) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoIzboru"));
    dodaj("4006381333931", "1");
    dodaj("100", "2");
    izgled(3, 7, "50", "30");
    redovi({"#Naziv;1;20#", "#BarKodEAN13_23mm_1#", "#Cijena# #ValutaVazeca# #CijenaSRabatom#",
            "#PovratnaNaknada#"});
    const QString pdf = ispisi("izbor");
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = tekstPdf(pdf);
    EXPECT_EQ(t.count(QString::fromUtf8("12,00 € 10,80")), 1) << t.toStdString();
    EXPECT_EQ(t.count(QString::fromUtf8("4,60 €")), 2);
    EXPECT_EQ(t.count(QString::fromUtf8("Povratna naknada: 0,07 €")), 2);
    EXPECT_EQ(t.count("Kava Jubilarna 250 g"), 2);
    // In the order of adding: tea first, then the two coffees.
    QStringList kodovi = kodoviPdf(pdf, 3, 1, 50, 30, 5, 5);
    EXPECT_EQ(kodovi, QStringList({"4006381333931", "3851234567893", "3851234567893"}));
}

TEST_F(NaljepnicePdf, DeclarationsOfChosenGoodsAndOfAReceipt) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisDeklaracijaPoIzboru"));
    dodaj("100", "2");
    izgled(2, 4, "80", "45");
    redovi({"#Naziv#", QString::fromUtf8("Proizvođač: #ProizvodjacNaziv#, #ProizvodjacAdresa#"),
            "Zemlja podrijetla: #ZemljaPorijekla#", "Uvoz: #ZemljaUvoza# #GodinaUvoza#",
            "Cijena: #Cijena# #ValutaVazeca#", "#CijenaPoJM#", "#PovratnaNaknada#", "Godina: #Godina#"});
    const QString pdf = ispisi("deklaracije");
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = tekstPdf(pdf);
    const QString g = QString::number(godina);
    for (const QString& redak : {QString::fromUtf8("Proizvođač: Franck d.d., Vodovodna 20, Zagreb"),
                                 QString("Zemlja podrijetla: Hrvatska"), "Uvoz: Italija " + g,
                                 QString::fromUtf8("Cijena: 4,60 €"), QString::fromUtf8("1 KG = 18,40 €"),
                                 QString::fromUtf8("Povratna naknada: 0,07 €"), "Godina: " + g + "."})
        EXPECT_EQ(t.count(redak), 2) << redak.toStdString() << "\n" << t.toStdString();

    ASSERT_TRUE(otvori("TfrmNaljepniceIspisDeklaracijaPoPrijemu"));
    izgled(2, 4, "80", "45");
    redovi({"#Naziv#", "#DokumentOznaka# #Godina#", "#PoslovniPartner#", "Cijena: #Cijena# #ValutaVazeca#"});
    const QString pdf2 = ispisi("deklaracije-primka");
    ASSERT_FALSE(pdf2.isEmpty());
    const QString t2 = tekstPdf(pdf2);
    EXPECT_EQ(t2.count("PL-7 " + g + "."), 2) << t2.toStdString();
    EXPECT_EQ(t2.count(QString::fromUtf8("Dobavljač & sin d.d.")), 2);
    EXPECT_EQ(t2.count(QString::fromUtf8("Cijena: 4,50 €")), 1);
    EXPECT_EQ(t2.count(QString::fromUtf8("Cijena: 12,00 €")), 1);
    EXPECT_EQ(t2.count("Sol"), 0); // no classifier, no declaration
}

TEST_F(NaljepnicePdf, OneTextOnEveryLabelOfTheSheet) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisPojedinacno"));
    EXPECT_EQ(forma->pcGlavni->count(), 1);
    EXPECT_EQ(forma->pcGlavni->tabText(0), "&Naljepnice");
    // Placeholders are printed as typed: one page of 3 x 7 labels.
    redovi({"Akcija!", "#Naziv#", "", ""});
    const QString pdf = ispisi("naljepnice");
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = tekstPdf(pdf);
    EXPECT_EQ(t.count("Akcija!"), 21) << t.toStdString();
    EXPECT_EQ(t.count("#Naziv#"), 21);
    EXPECT_EQ(pokreni("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")), true);
}

} // namespace
