// The reports of the fixed assets through their dialogs: the DI file of 2025 against a file
// written by hand, the long-term assets list, and the inventory lists and book listing every
// asset once with the values of the date asked.
#include "OsnovnaSredstva.h"

#include "assets/Amortizacija.h"
#include "assets/Izvjestaji.h"
#include "assets/TfrmOsnovnaDijalozi.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "tax/XmlEPorezne.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace ostest;

namespace {

class Izvjestaji : public OsnovnaTest {
public:
    // The three computers of 2025 (laptop, server, a printer sold in June), their depreciation
    // calculated and posted.
    void racunala() {
        const QString B = QStringLiteral("Računala, računalna oprema i programi, mobiteli");
        const QString euro = QStringLiteral("Osnovna sredstva u upotrebi");
        kartica(euro, "Laptop Dell", B, "0292",
                {{1, QDate(2023, 4, 12), "Upotreba", "1500.00", {}, {}, {}},
                 {1, QDate(2023, 12, 31), "Amortizacija", {}, {}, {}, "500.00"},
                 {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "750.00"}},
                "URA-15/2023", "2");
        kartica(euro, "Server", B, "0292", {{1, QDate(2025, 3, 3), "Upotreba", "9999.99", {}, {}, {}}},
                "URA-7/2025", "2");
        kartica(euro, "Pisač", B, "0292",
                {{1, QDate(2024, 1, 15), "Upotreba", "800.00", {}, {}, {}},
                 {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "366.67"},
                 {1, QDate(2025, 6, 15), "Prodaja", {}, "800.00", "366.67", {}, "1"}},
                "URA-3/2024", "2", QDate(2025, 6, 15));
        assets::Razdoblje r;
        r.godina = 2025;
        assets::Obracunaj(knjigovodja(), ro, r);
        assets::Proknjizi(knjigovodja(), ro, r, {}, assets::ZadanePostavkeKnjizenja(knjigovodja()));
    }
    std::unique_ptr<assets::TfrmOsnovnaIspis> dijalog(assets::VrstaIspisa v) {
        auto f = std::make_unique<assets::TfrmOsnovnaIspis>(nullptr, v, ro);
        f->RunCreate();
        f->show();
        return f;
    }
    // The parameter block of a printed page, "label value" per row, in their order.
    static QStringList parametri(const QString& html) {
        const qsizetype od = html.indexOf("<table cellspacing=\"0\" cellpadding=\"0\">");
        if (od < 0)
            return {"(nema bloka parametara)"};
        const QString blok = html.mid(od, html.indexOf("</table>", od) - od);
        QStringList r;
        const QRegularExpression red("<tr><td><b>([^<]*)</b></td><td>([^<]*)</td></tr>");
        for (auto it = red.globalMatch(blok); it.hasNext();) {
            const auto m = it.next();
            r << (m.captured(1) + " " + m.captured(2)).trimmed();
        }
        return r;
    }
    QString izvjestaj() {
        framework::izvjestaj::RepClose();
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        if (!f.open(QIODevice::ReadOnly))
            return "(nema izvještaja)";
        return framework::izvjestaj::fromCp1250(f.readAll());
    }
};

} // namespace

TEST_F(Izvjestaji, TheDIFileEqualsTheFileWrittenByHand) {
    ro = radnaOrganizacija("Strojarnica & sin d.o.o.");
    racunala();
    auto f = dijalog(assets::VrstaIspisa::DugotrajnaImovina);
    f->dtpOdDatuma->setText("1.1.2025");
    f->dtpDoDatuma->setText("31.12.2025");
    f->rbStavke.at(3)->setChecked(true); // "sve stavke"
    f->cbFormirajXmlDatoteku->click();
    ASSERT_TRUE(f->btnPrikaziClick());
    const QString poruka = seam.lastText();
    QFile datoteka(f->PutanjaXml());
    ASSERT_TRUE(datoteka.open(QIODevice::ReadOnly)) << datoteka.fileName().toStdString();
    QByteArray sadrzaj = datoteka.readAll();
    QString tekst = QString::fromUtf8(sadrzaj);
    tekst.replace(
        QRegularExpression("(<Datum dc=\"[^\"]*\">)\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(</Datum>)"),
        "\\1DATUM\\2");
    tekst.replace(QRegularExpression("(<Identifikator dc=\"[^\"]*\">)[0-9a-f-]{36}(</Identifikator>)"),
                  "\\1IDENTIFIKATOR\\2");
    QFile ocekivana(qEnvironmentVariable("WELMO_SOURCE_DIR") +
                    "/assets/tests/data/ObrazacDI_2025_ocekivani.xml");
    ASSERT_TRUE(ocekivana.open(QIODevice::ReadOnly));
    EXPECT_EQ(tekst, QString::fromUtf8(ocekivana.readAll()));
    // "Kopiraj datoteku" copies the run's file where the user chooses, whole.
    ASSERT_TRUE(f->btnKopirajDatoteku->isEnabled());
    QTemporaryDir medij;
    QString naslov, predlozeno;
    seam.onDialog([&](QDialog& d) {
        naslov = d.windowTitle();
        predlozeno = qobject_cast<QFileDialog*>(&d)->selectedFiles().value(0);
        qobject_cast<QFileDialog*>(&d)->selectFile(medij.filePath("DI2025.xml"));
        return int(QDialog::Accepted);
    });
    f->btnKopirajDatoteku->click();
    EXPECT_EQ(naslov, "Kopiranje XML datoteke");
    EXPECT_EQ(predlozeno, f->PutanjaXml());
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Datoteka je uspješno kopirana!"));
    QFile kopija(medij.filePath("DI2025.xml"));
    ASSERT_TRUE(kopija.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopija.readAll(), sadrzaj);
    // The values that fail the form's checks are named, and the file is still written.
    EXPECT_TRUE(poruka.startsWith("XML datoteka je formirana.")) << poruka.toStdString();
    EXPECT_TRUE(poruka.contains(QString::fromUtf8("- Broj ispostave područnog ureda\r\n")));
    // The printer sold whole in June is not depreciated after its sale (no line of the year, so no
    // rate and no amount written off): it ends at 0,00.
    EXPECT_FALSE(poruka.contains(QString::fromUtf8("(Pisač) ="))) << poruka.toStdString();
    EXPECT_FALSE(poruka.contains("- Telefon kontakt podnositelja"));
    // The shipped group of the computers carries its AOP mark (013, equipment); a mark of other
    // than three characters is named and written empty.
    EXPECT_FALSE(poruka.contains(QString::fromUtf8("- Šifra AOP oznake"))) << poruka.toStdString();
    assets::ParametriDI p;
    p.knjigaID = sifra("OsnovnaKnjige", "Osnovna sredstva u upotrebi");
    p.odDatuma = QDate(2025, 1, 1);
    p.doDatuma = QDate(2025, 12, 31);
    p.stavke = assets::IzborStavki::S;
    std::vector<assets::StavkaDI> stavke = assets::PodaciDI(knjigovodja(), ro, p);
    ASSERT_EQ(stavke.size(), 3u);
    stavke[1].aopOznaka = "13";
    tax::XmlRedovi krivi;
    QString greske;
    assets::XmlDI(krivi, stavke, assets::UcitajTvrtku(knjigovodja(), ro), p,
                  tax::NoviMetapodaci("Popis dugotrajne imovine", "Welmo", "ObrazacDI-v2-0"), greske);
    EXPECT_TRUE(greske.contains(QString::fromUtf8("- Šifra AOP oznake dugotrajne imovine  (") +
                                stavke[1].naziv + ")\r\n"))
        << greske.toStdString();
    EXPECT_EQ(QString::fromUtf8(krivi.Sadrzaj()).count("<SifraAopOznakeDugIm>013</SifraAopOznakeDugIm>"), 2);
    EXPECT_EQ(QString::fromUtf8(krivi.Sadrzaj()).count("<SifraAopOznakeDugIm></SifraAopOznakeDugIm>"), 1);
    const QString bezOtpisa = izvjestaj();
    EXPECT_TRUE(bezOtpisa.contains(">6.249,99<")) << bezOtpisa.toStdString();
    // A write-off of 200,00 typed on the laptop's card beyond the nothing it keeps: its closing
    // value -200,00. The list: the extended layout keeps the negative closing value, the standard
    // shows 0,00 (the total 6.249,99 - 200,00).
    otvori("Osnovna sredstva u upotrebi");
    ASSERT_TRUE(forma->qMain->Locate("Naziv", QVariant(QStringLiteral("Laptop Dell"))));
    ASSERT_TRUE(stavka({1, QDate(2025, 12, 31), "Amortizacija", {}, {}, {}, "200.00"}))
        << seam.lastText().toStdString();
    f->cbFormirajXmlDatoteku->click();
    ASSERT_TRUE(f->btnPrikaziClick());
    EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled()); // a run without the file
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("U K U P N O :"));
    EXPECT_TRUE(html.contains("Strojarnica &amp; sin d.o.o."));
    EXPECT_TRUE(html.contains(">6.049,99<")) << html.toStdString();
    EXPECT_FALSE(html.contains("-200,00"));
    f->rbObrazacProsireni->setChecked(true);
    f->cbFormirajXmlDatoteku->click();
    ASSERT_TRUE(f->btnPrikaziClick());
    EXPECT_TRUE(izvjestaj().contains("-200,00"));
}

// The DI file marks each asset with the balance-sheet position of GFI-POD its acquisition account
// is shown in (the shipped chart's mapping: 0110 licences and software 005, 0220 plant and equipment
// 013, 0231 transport assets 014), whatever its depreciation group, which holds assets of all three;
// a card without an acquisition account keeps its group's mark (the computers' 013).
// The long-term assets list refuses a range across the change from kuna to euro with the
// message of the currency check, and a range of one currency runs; a double click on its bottom
// panel switches the display of its statement on, the next run puts the statement (of the entity,
// the book and the dates asked) on the clipboard and switches it off, a double click while it is
// on switches it off.
TEST_F(Izvjestaji, TheLongTermListChecksItsCurrencyAndShowsItsStatement) {
    racunala();
    auto f = dijalog(assets::VrstaIspisa::DugotrajnaImovina);
    f->dtpOdDatuma->setText("1.12.2022");
    f->dtpDoDatuma->setText("31.1.2023");
    seam.clear();
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_TRUE(seam.lastText().contains(QStringLiteral("U traženom periodu datuma valuta nije ista.")))
        << seam.lastText().toStdString();
    EXPECT_EQ(izvjestaj(), "(nema izvještaja)");

    QApplication::clipboard()->clear();
    QTest::mouseDClick(f->pnlBottom, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), QStringLiteral("Prikaz upita aktiviran."));
    f->dtpOdDatuma->setText("1.1.2025");
    f->dtpDoDatuma->setText("31.12.2025");
    ASSERT_TRUE(f->btnPrikaziClick());
    EXPECT_TRUE(izvjestaj().contains("Server"));
    const QString upit = QApplication::clipboard()->text();
    EXPECT_TRUE(upit.startsWith("SELECT ")) << upit.toStdString();
    for (const QString& dio :
         {QString(ro).remove('{').remove('}').toLower(),
          QString(f->leOsnovnaKnjige->currentData().toString()).remove('{').remove('}').toLower(),
          QStringLiteral("2025")})
        EXPECT_TRUE(upit.toLower().contains(dio)) << dio.toStdString();
    EXPECT_TRUE(std::any_of(seam.shown().begin(), seam.shown().end(), [](const auto& p) {
        return p.text == QStringLiteral("SQL.Text je u Clipboardu...");
    }));
    // Used once: the next run leaves the clipboard alone.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(f->btnPrikaziClick());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    QTest::mouseDClick(f->pnlBottom, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), QStringLiteral("Prikaz upita aktiviran."));
    QTest::mouseDClick(f->pnlBottom, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), QStringLiteral("Prikaz upita deaktiviran."));
}

// Every report's dialog fits the main window on a screen of 1600 x 1000 with its buttons in reach
// (the inventory lists' twenty columns of choices and the long-term list's choices once made them
// taller). The dialog opens in the main window's workspace: of the screen's 1000 points the
// ribbon takes about 115, the status bar 45 and the title bars of the window 50, so the dialog has
// 790; it takes the larger of the height it asks for and the least its layout allows. Its width
// likewise has the screen's 1600 less its frame.
TEST_F(Izvjestaji, EveryDialogFitsAScreenOfAThousandPoints) {
    constexpr int kVrpca = 115, kStatus = 45, kNaslovi = 50;
    for (const assets::VrstaIspisa v :
         {assets::VrstaIspisa::DugotrajnaImovina, assets::VrstaIspisa::Inventar,
          assets::VrstaIspisa::InventarPoNosiocu, assets::VrstaIspisa::KnjigaInventara,
          assets::VrstaIspisa::InventarnaKartica, assets::VrstaIspisa::PregledKnjizenja}) {
        const auto f = dijalog(v);
        const int visina = std::max(f->sizeHint().height(), f->minimumSizeHint().height());
        const int sirina = std::max(f->sizeHint().width(), f->minimumSizeHint().width());
        EXPECT_LE(visina + kVrpca + kStatus + kNaslovi, 1000)
            << f->windowTitle().toStdString() << ": " << visina;
        EXPECT_LE(sirina + 2 * 8, 1600) << f->windowTitle().toStdString() << ": " << sirina;
        // The buttons are below everything else, inside the window.
        f->resize(f->width(), visina);
        QApplication::processEvents();
        EXPECT_LE(f->btnPrikazi->mapTo(f.get(), QPoint(0, f->btnPrikazi->height())).y(), f->height())
            << f->windowTitle().toStdString();
        EXPECT_TRUE(f->btnPrikazi->isVisible());
    }
}

// The long-term assets list and both inventory lists name their pages alike, "&Osnovno" and
// "&Dodatno", and no letter underlined in a dialog (its pages and its buttons) is underlined twice.
TEST_F(Izvjestaji, ThePagedDialogsNameTheirPagesAlikeWithLettersOfTheirOwn) {
    for (const assets::VrstaIspisa v : {assets::VrstaIspisa::DugotrajnaImovina, assets::VrstaIspisa::Inventar,
                                        assets::VrstaIspisa::InventarPoNosiocu}) {
        const auto f = dijalog(v);
        ASSERT_TRUE(f->pcStranice) << f->windowTitle().toStdString();
        ASSERT_EQ(f->pcStranice->count(), 2);
        EXPECT_EQ(f->pcStranice->tabText(0), "&Osnovno") << f->windowTitle().toStdString();
        EXPECT_EQ(f->pcStranice->tabText(1), "&Dodatno") << f->windowTitle().toStdString();
        QStringList natpisi{f->pcStranice->tabText(0), f->pcStranice->tabText(1)};
        for (const QAbstractButton* b : f->findChildren<QAbstractButton*>())
            natpisi << b->text();
        QStringList slova;
        for (const QString& t : natpisi) {
            const qsizetype i = t.indexOf('&');
            if (i >= 0 && i + 1 < t.size() && t[i + 1] != '&') {
                EXPECT_FALSE(slova.contains(t[i + 1].toLower())) << t.toStdString();
                slova << t[i + 1].toLower();
            }
        }
    }
}

TEST_F(Izvjestaji, TheDIMarkIsTheBalanceSheetPositionOfTheAssetsAccount) {
    const QString euro = QStringLiteral("Osnovna sredstva u upotrebi");
    const QString A = QStringLiteral("Nematerijalna imovina, oprema, vozila, strojevi");
    const QString B = QStringLiteral("Računala, računalna oprema i programi, mobiteli");
    const struct {
        const char *naziv, *skupina, *konto, *aop;
    } slucajevi[] = {{"Licenca", "A", "0110", "005"},
                     {"Tokarski stroj", "A", "0220", "013"},
                     {"Kombi", "A", "0231", "014"},
                     {"Laptop", "B", "", "013"}};
    for (const auto& c : slucajevi)
        kartica(euro, QString::fromUtf8(c.naziv), QLatin1String(c.skupina) == QLatin1String("A") ? A : B,
                "0292", {{1, QDate(2025, 3, 3), "Upotreba", "1000.00", {}, {}, {}}}, {}, {}, {},
                QString::fromLatin1(c.konto));
    auto f = dijalog(assets::VrstaIspisa::DugotrajnaImovina);
    f->dtpOdDatuma->setText("1.1.2025");
    f->dtpDoDatuma->setText("31.12.2025");
    f->rbStavke.at(3)->setChecked(true);
    f->cbFormirajXmlDatoteku->click();
    ASSERT_TRUE(f->btnPrikaziClick());
    QFile datoteka(f->PutanjaXml());
    ASSERT_TRUE(datoteka.open(QIODevice::ReadOnly)) << datoteka.fileName().toStdString();
    const QString xml = QString::fromUtf8(datoteka.readAll());
    QMap<QString, QString> oznake;
    const QRegularExpression stavka("<NazivStvariIliPrava>([^<]*)</NazivStvariIliPrava>.*?"
                                    "<SifraAopOznakeDugIm>([^<]*)</SifraAopOznakeDugIm>",
                                    QRegularExpression::DotMatchesEverythingOption);
    for (auto it = stavka.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        oznake[m.captured(1)] = m.captured(2);
    }
    EXPECT_EQ(oznake.size(), 4) << xml.toStdString();
    for (const auto& c : slucajevi)
        EXPECT_EQ(oznake.value(QString::fromUtf8(c.naziv)).toStdString(), c.aop) << c.naziv;
}

TEST_F(Izvjestaji, TheInventoryListsAndBookListEveryAssetOnceWithTheValuesOfTheDate) {
    desetSredstava(*this);
    auto knjiga = dijalog(assets::VrstaIspisa::KnjigaInventara);
    EXPECT_EQ(knjiga->edtDoInvBroja->text(), "10");
    ASSERT_TRUE(knjiga->btnPrikaziClick());
    const QString k = izvjestaj();
    for (int broj = 1; broj <= 10; ++broj)
        EXPECT_EQ(k.count(QStringLiteral(">%1.&nbsp;<").arg(broj)), 1) << broj;
    EXPECT_TRUE(k.contains("DOSTAVNA VOZILA"));
    EXPECT_TRUE(k.contains(">40.000,00&nbsp;<"));
    EXPECT_TRUE(k.contains(">20.000,00&nbsp;<"));
    // The book by line dates: only the lines of 2025 count.
    knjiga->rbPoDatumu->setChecked(true);
    knjiga->dtpOdDatuma->setText("1.1.2025");
    knjiga->dtpDoDatuma->setText("31.12.2025");
    ASSERT_TRUE(knjiga->btnPrikaziClick());
    const QString k25 = izvjestaj();
    EXPECT_FALSE(k25.contains("TOKARSKI STROJ"));
    EXPECT_TRUE(k25.contains("VILIČAR"));

    auto popis = dijalog(assets::VrstaIspisa::Inventar);
    popis->cbGrupiranje->setChecked(false);
    for (QCheckBox* c : popis->cbKolone)
        if (c->objectName() == "cbKolonaNabavnaVrijednost" || c->objectName() == "cbKolonaKolicina")
            c->setChecked(true);
    ASSERT_TRUE(popis->btnPrikaziClick());
    const QString p = izvjestaj();
    for (const char* naziv : {"Tokarski stroj", "Viličar", "Kompresor", "Brusilica", "Laptop Dell", "Server",
                              "Pisač", "Dostavna vozila", "Osobni automobil", "Kombi"})
        EXPECT_EQ(p.count(QStringLiteral(">%1&nbsp;<").arg(QString::fromUtf8(naziv))), 1) << naziv;
    // The vans: 40.000,00 bought (two), one sold for 20.000,00: value and quantity left.
    EXPECT_TRUE(p.contains(">Dostavna vozila&nbsp;</td><td class=\"okvirLB\" align=\"center\">8&nbsp;</td>"))
        << p.toStdString();
    EXPECT_TRUE(p.contains(">20.000,00&nbsp;</td><td class=\"okvirLB\" align=\"right\">1,00&nbsp;"));
    // The list's total is that of all ten acquisition values.
    EXPECT_TRUE(p.contains("<b>Ukupno:</b>"));
    EXPECT_TRUE(p.contains("<b>148.233,32</b>")) << p.toStdString();

    // By cost bearer: only the lines of the posting period count, so assets without lines in it
    // are not listed.
    auto poNosiocu = dijalog(assets::VrstaIspisa::InventarPoNosiocu);
    poNosiocu->dtpOdKnjizenja->setText("1.1.2025");
    poNosiocu->dtpDoKnjizenja->setText("31.12.2025");
    ASSERT_TRUE(poNosiocu->btnPrikaziClick());
    const QString n = izvjestaj();
    EXPECT_TRUE(n.contains("Nedefiniran nosioc troška"));
    EXPECT_TRUE(n.contains(">Kombi&nbsp;<"));
    EXPECT_FALSE(n.contains(">Tokarski stroj&nbsp;<"));
}

TEST_F(Izvjestaji, TheInventoryCardRunsItsBalancesUpToTheDate) {
    desetSredstava(*this);
    auto k = dijalog(assets::VrstaIspisa::InventarnaKartica);
    k->edtOdInvBroja->setText("8");
    k->edtDoInvBroja->setText("8");
    k->dtpDoDatuma->setText("31.12.2024");
    ASSERT_TRUE(k->btnPrikaziClick());
    const QString h = izvjestaj();
    EXPECT_TRUE(h.contains("INVENTARNA KARTICA - Osnovna sredstva u upotrebi"));
    EXPECT_TRUE(h.contains("Dostavna vozila"));
    // Up to 31.12.2024: bought for 40.000,00, 3.333,33 written off, 36.666,67 left; the sale of
    // 2025 is not on it.
    EXPECT_TRUE(h.contains(">36.666,67&nbsp;<"));
    EXPECT_FALSE(h.contains(">20.000,00&nbsp;<"));
    k->edtOdInvBroja->setText("5");
    k->edtDoInvBroja->setText("3");
    EXPECT_FALSE(k->btnPrikaziClick());
}

// The card dialog opens on the book in use without a message; its "do broja" and its list of cards
// follow the book chosen, all books (the empty entry) with the highest number of any book. Ten
// cards in the book in use (numbers 1 to 10), two of small inventory (1 and 2). A double click on
// "Do datuma knjiženja" sets today.
TEST_F(Izvjestaji, TheCardDialogFollowsTheBookAndAllBooks) {
    desetSredstava(*this);
    kartica("Sitan inventar", "Stolica", {}, {}, {{1, QDate(2025, 2, 3), "Upotreba", "120.00", {}, {}, {}}});
    kartica("Sitan inventar", "Ormar", {}, {}, {{1, QDate(2025, 2, 3), "Upotreba", "340.00", {}, {}, {}}});
    seam.clear();
    auto k = dijalog(assets::VrstaIspisa::InventarnaKartica);
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    ASSERT_EQ(k->leOsnovnaKnjige->currentText(), "Osnovna sredstva u upotrebi");
    const struct {
        const char* knjiga;
        const char* doBroja;
        bool kombi, stolica;
    } slucajevi[] = {{"Sitan inventar", "2", false, true},
                     {"", "10", true, true},
                     {"Osnovna sredstva u upotrebi", "10", true, false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.knjiga);
        k->edtDoInvBroja->setText("99");
        k->leOsnovnaKnjige->setCurrentIndex(k->leOsnovnaKnjige->findText(QString::fromUtf8(s.knjiga)));
        EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        EXPECT_EQ(k->edtOdInvBroja->text(), "1");
        EXPECT_EQ(k->edtDoInvBroja->text(), s.doBroja);
        EXPECT_EQ(k->leInventarnaStavka->findText("Kombi (10)") >= 0, s.kombi);
        EXPECT_EQ(k->leInventarnaStavka->findText("Stolica (1)") >= 0, s.stolica);
    }
    // All books print the cards numbered 1 and 2 of both books.
    k->leOsnovnaKnjige->setCurrentIndex(0);
    k->edtDoInvBroja->setText("2");
    ASSERT_TRUE(k->btnPrikaziClick()) << seam.lastText().toStdString();
    const QString h = izvjestaj();
    for (const char* naziv : {"Tokarski stroj", "Viličar", "Stolica", "Ormar"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(naziv))) << naziv;
    EXPECT_FALSE(h.contains("Kompresor"));

    k->dtpDoDatuma->setText("31.12.2024");
    QTest::mouseDClick(k->dtpDoDatuma, Qt::LeftButton);
    EXPECT_EQ(k->dtpDoDatuma->text(), QDate::currentDate().toString("dd.MM.yyyy"));
}

TEST_F(Izvjestaji, ThePostingOverviewSumsTheLinesOfTheRange) {
    desetSredstava(*this);
    auto p = dijalog(assets::VrstaIspisa::PregledKnjizenja);
    EXPECT_EQ(p->edtDoInvBroja->text(), "10");
    p->dtpOdDatuma->setText("1.1.2024");
    p->dtpDoDatuma->setText("31.12.2024");
    p->rbGrupiranje.at(1)->setChecked(true); // by the acquisition account: none has one
    ASSERT_TRUE(p->btnPrikaziClick());
    const QString h = izvjestaj();
    // 2024: five cards put into use or depreciated; the cards of 2025 are absent.
    EXPECT_TRUE(h.contains("Konto nabave:  - * Stavke bez konta"));
    EXPECT_TRUE(h.contains("<b>TOKARSKI STROJ</b>"));
    EXPECT_FALSE(h.contains("<b>VILIČAR</b>"));
    // The laptop: only its 2024 depreciation, so its adjustment balance is negative.
    EXPECT_TRUE(h.contains(">-750,00</td>"));
    EXPECT_TRUE(h.contains("<b>Ukupno:</b></td><td align=\"right\"><b>60.800,00</b>")) << h.toStdString();
}

// Each print of the book says in the company header which book, numbers or dates, currency and
// selection it covers: the currency is the home currency of the to-date (kuna up to 2022, euro
// after), the options left at "all" are not named.
TEST_F(Izvjestaji, ThePrintsNameTheirBookPeriodAndCurrencyInTheCompanyHeader) {
    desetSredstava(*this);
    framework::izvjestaj::reportEnvironment().currentEntityId = [this] { return ro; };
    const QString danas = "Datum ispisa: " + QDate::currentDate().toString("dd.MM.yyyy");
    const QString knjiga = "Inventarna knjiga: Osnovna sredstva u upotrebi";
    const QString naziv = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const auto zaglavlje = [&](const QString& h, const char* ime) {
        EXPECT_TRUE(h.contains(naziv)) << ime;
        EXPECT_TRUE(h.contains("<b>Osnovna sredstva</b>")) << ime;
        EXPECT_TRUE(h.contains(QString::fromUtf8(ime))) << ime;
        // The block stands in the header, above the list.
        EXPECT_LT(h.indexOf("<table cellspacing=\"0\" cellpadding=\"0\">"), h.indexOf("<thead>")) << ime;
    };

    auto pregled = dijalog(assets::VrstaIspisa::PregledKnjizenja);
    pregled->dtpOdDatuma->setText("1.1.2024");
    pregled->dtpDoDatuma->setText("31.12.2024");
    pregled->rbGrupiranje.at(2)->setChecked(true);
    pregled->leDokument->setCurrentIndex(pregled->leDokument->findText("Amortizacija"));
    pregled->rbStavke.at(0)->setChecked(true);
    ASSERT_TRUE(pregled->btnPrikaziClick());
    QString h = izvjestaj();
    EXPECT_EQ(
        parametri(h),
        QStringList({"Od broja: 1", "Do broja: 10", "Od datuma: 01.01.2024", "Do datuma: 31.12.2024",
                     "Valuta: EUR", knjiga + " - grupirano po kontu ispravka",
                     "Dokument nabave: Amortizacija", QString::fromUtf8("Stavke: Nerasknjižene"), danas}));
    zaglavlje(h, "Pregled knjiženja inventara");

    auto knjigaInventara = dijalog(assets::VrstaIspisa::KnjigaInventara);
    knjigaInventara->rbPoDatumu->setChecked(true);
    knjigaInventara->dtpOdDatuma->setText("1.1.2022");
    knjigaInventara->dtpDoDatuma->setText("31.12.2022");
    knjigaInventara->rbStavke.at(1)->setChecked(true);
    ASSERT_TRUE(knjigaInventara->btnPrikaziClick());
    h = izvjestaj();
    EXPECT_EQ(parametri(h), QStringList({"Od datuma: 01.01.2022", "Do datuma: 31.12.2022", "Valuta: HRK",
                                         knjiga, QString::fromUtf8("Stavke: Rasknjižene"), danas}));
    zaglavlje(h, "Knjiga inventara");

    auto popis = dijalog(assets::VrstaIspisa::Inventar);
    const QString B = QString::fromUtf8("Računala, računalna oprema i programi, mobiteli");
    popis->leOsnovnaAmortizacijskeSkupine->setCurrentIndex(
        popis->leOsnovnaAmortizacijskeSkupine->findText(B));
    popis->rbNamjenaJedna->setChecked(true);
    popis->leNamjena->setCurrentIndex(popis->leNamjena->findText("Uprava"));
    popis->rbStavke.at(3)->setChecked(true); // by the write-off date
    popis->dtpOdDatumaRasknjizenja->setText("1.1.2025");
    popis->dtpDoDatumaRasknjizenja->setText("31.12.2025");
    ASSERT_TRUE(popis->btnPrikaziClick());
    h = izvjestaj();
    EXPECT_EQ(
        parametri(h),
        QStringList({"Od broja: 1", "Do broja: 10", QString::fromUtf8("Od datuma rasknjiženja: 01.01.2025"),
                     QString::fromUtf8("Do datuma rasknjiženja: 31.12.2025"), knjiga,
                     "Amortizacijska skupina: " + B, "Stavke:", "Namjena: Uprava", danas}));
    zaglavlje(h, "Popis inventara");

    // By cost bearer: the acquisition dates with their currency; the posting period is not named.
    auto poNosiocu = dijalog(assets::VrstaIspisa::InventarPoNosiocu);
    poNosiocu->rbPoDatumu->setChecked(true);
    poNosiocu->dtpOdDatuma->setText("1.1.2025");
    poNosiocu->dtpDoDatuma->setText("31.12.2025");
    poNosiocu->dtpOdKnjizenja->setText("1.1.2025");
    poNosiocu->dtpDoKnjizenja->setText("30.6.2025");
    ASSERT_TRUE(poNosiocu->btnPrikaziClick());
    h = izvjestaj();
    EXPECT_EQ(parametri(h),
              QStringList({"Od datuma: 01.01.2025", "Do datuma: 31.12.2025", "Valuta: EUR", knjiga, danas}));
    zaglavlje(h, "Popis inventara");
}

// "Namjena:" of the inventory list: one purpose lists only its cards; choosing one without
// naming it is refused; picking a purpose chooses it and going back to all empties the box.
TEST_F(Izvjestaji, TheInventoryListTakesOnePurposeOnlyWhenItIsNamed) {
    desetSredstava(*this);
    otvori("Osnovna sredstva u upotrebi");
    ASSERT_TRUE(forma->qMain->Locate("Naziv", QVariant(QStringLiteral("Server"))));
    klik(forma->dbnCommand, framework::nbEdit);
    ASSERT_EQ(forma->qMain->State(), ado::dsEdit) << seam.lastText().toStdString();
    forma->qMain->FieldByName("NamjenaID").SetAsString(sifra("OsnovnaNamjene", "Uprava"));
    klik(forma->dbnPC, framework::nbPost);
    ASSERT_FALSE(ado::InEditModes(forma->qMain->State())) << seam.lastText().toStdString();

    auto popis = dijalog(assets::VrstaIspisa::Inventar);
    popis->cbGrupiranje->setChecked(false);
    EXPECT_TRUE(popis->rbNamjenaSve->isChecked());
    popis->rbNamjenaJedna->setChecked(true);
    EXPECT_FALSE(popis->btnPrikaziClick());
    EXPECT_EQ(seam.lastText(), "Niste izabrali Namjenu.");
    EXPECT_EQ(popis->focusWidget(), popis->leNamjena);

    const int uprava = popis->leNamjena->findText("Uprava");
    ASSERT_GT(uprava, 0);
    popis->rbNamjenaSve->click();
    popis->leNamjena->setCurrentIndex(uprava);
    emit popis->leNamjena->activated(uprava);
    EXPECT_TRUE(popis->rbNamjenaJedna->isChecked());
    ASSERT_TRUE(popis->btnPrikaziClick());
    QString h = izvjestaj();
    EXPECT_TRUE(h.contains(">Server&nbsp;<"));
    EXPECT_FALSE(h.contains(">Kombi&nbsp;<"));

    popis->rbNamjenaSve->click();
    EXPECT_TRUE(popis->leNamjena->currentData().toString().isEmpty());
    ASSERT_TRUE(popis->btnPrikaziClick());
    h = izvjestaj();
    EXPECT_TRUE(h.contains(">Server&nbsp;<"));
    EXPECT_TRUE(h.contains(">Kombi&nbsp;<"));
    EXPECT_FALSE(parametri(h).join("|").contains("Namjena:")) << parametri(h).join("|").toStdString();
}

TEST_F(Izvjestaji, TheLineSheetShowsTheAmountOnlyForADepreciationLine) {
    kartica("Osnovna sredstva u upotrebi", "Tokarski stroj", {}, {},
            {{1, QDate(2024, 3, 15), "Upotreba", "12000.00", {}, {}, {}},
             {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "2250.00"}});
    ASSERT_TRUE(forma->qStavke->Locate("RedniBroj", 2));
    forma->IspisStavke();
    const QString amortizacija = izvjestaj();
    EXPECT_TRUE(amortizacija.contains("<big><big>Amortizacija</big></big>"));
    EXPECT_TRUE(amortizacija.contains(">31.12.2024<"));
    EXPECT_TRUE(amortizacija.contains(">Iznos<"));
    EXPECT_TRUE(amortizacija.contains(">2.250,00<"));
    EXPECT_TRUE(amortizacija.contains("Preuzeo: "));
    EXPECT_FALSE(amortizacija.contains("Poslovni partner: "));
    ASSERT_TRUE(forma->qStavke->Locate("RedniBroj", 1));
    forma->IspisStavke();
    const QString upotreba = izvjestaj();
    EXPECT_TRUE(upotreba.contains("<big><big>Upotreba</big></big>"));
    EXPECT_FALSE(upotreba.contains(">Iznos<"));
    EXPECT_TRUE(upotreba.contains(">1&nbsp;<"));
}

TEST_F(Izvjestaji, TheCardReportTakesOneCardByNameAndTheYearButtons) {
    desetSredstava(*this);
    auto k = dijalog(assets::VrstaIspisa::InventarnaKartica);
    k->rbZaInventarnuStavku->setChecked(true);
    EXPECT_FALSE(k->btnPrikaziClick()); // no card chosen: nothing happens
    k->leInventarnaStavka->setCurrentIndex(k->leInventarnaStavka->findText("Kombi (10)"));
    ASSERT_TRUE(k->btnPrikaziClick());
    const QString h = izvjestaj();
    EXPECT_TRUE(h.contains("Kombi"));
    EXPECT_FALSE(h.contains("Viličar"));
    k->rbPoBroju->setChecked(true);
    k->edtOdInvBroja->setText("x");
    k->edtDoInvBroja->setText("1");
    ASSERT_TRUE(k->btnPrikaziClick());
    EXPECT_EQ(k->edtOdInvBroja->text(), "0");
    EXPECT_TRUE(izvjestaj().contains("Tokarski stroj"));

    auto di = dijalog(assets::VrstaIspisa::DugotrajnaImovina);
    di->btnDatumProslaGodina->click();
    const QDate danas = QDate::currentDate();
    EXPECT_EQ(di->dtpOdDatuma->text(), QDate(danas.year() - 1, 1, 1).toString("dd.MM.yyyy"));
    // "P": from 1 January of last year to today's day and month of last year (on 2 January 2027:
    // 01.01.2026 to 02.01.2026); a 29 February ends on the 28th.
    EXPECT_EQ(di->dtpDoDatuma->text(), danas.addYears(-1).toString("dd.MM.yyyy"));
    di->btnDatumGodinaTekuca->click();
    EXPECT_EQ(di->dtpDoDatuma->text(), QDate(danas.year(), 12, 31).toString("dd.MM.yyyy"));
}

// The cost-centre choice of the inventory list: all cost centres by default; picking one in the
// box chooses it and lists only the lines of that centre; going back to all empties the box, and
// a name left in the box while all are chosen filters nothing.
TEST_F(Izvjestaji, TheInventoryListTakesOneCostCentreOnlyWhenItIsChosen) {
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const auto mjesto = [&](const char* oznaka, const char* naziv) {
        return vlasnik
            .ExecuteScalar("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                           kljuc(ro) + ", '" + oznaka + "', '" + naziv + "') RETURNING ID")
            .toString();
    };
    const QString ured = mjesto("U", "Ured");
    const QString radiona = mjesto("R", "Radiona");
    const QString euro = QStringLiteral("Osnovna sredstva u upotrebi");
    for (const auto& [naziv, centar] : {std::pair<const char*, QString>{"Pisaći stol", ured},
                                        std::pair<const char*, QString>{"Tokarilica", radiona}}) {
        kartica(euro, QString::fromUtf8(naziv), {}, {},
                {{1, QDate(2025, 2, 3), "Upotreba", "400.00", {}, {}, {}, "1"}});
        ado::TADOQuery* q = forma->qStavke;
        q->First();
        q->Edit();
        q->FieldByName("MjestoTroskaID").SetAsString(centar);
        q->Post();
        ASSERT_FALSE(ado::InEditModes(q->State())) << seam.lastText().toStdString();
    }
    const QString stol = QString::fromUtf8(">Pisaći stol&nbsp;<");

    auto popis = dijalog(assets::VrstaIspisa::Inventar);
    EXPECT_EQ(popis->rbMjestoSvi->objectName(), "rbMjestoTroskaSvi");
    EXPECT_EQ(popis->rbMjestoSvi->text(), "Svi profitni centri / mjesta troška");
    EXPECT_TRUE(popis->rbMjestoSvi->isChecked());
    ASSERT_TRUE(popis->btnPrikaziClick());
    QString h = izvjestaj();
    EXPECT_TRUE(h.contains(stol));
    EXPECT_TRUE(h.contains(">Tokarilica&nbsp;<"));

    const int uredIndeks = popis->leMjesto->findText("Ured");
    ASSERT_GT(uredIndeks, 0);
    popis->leMjesto->setCurrentIndex(uredIndeks);
    emit popis->leMjesto->activated(uredIndeks);
    EXPECT_TRUE(popis->rbMjestoJedno->isChecked());
    ASSERT_TRUE(popis->btnPrikaziClick());
    h = izvjestaj();
    EXPECT_TRUE(h.contains(stol));
    EXPECT_FALSE(h.contains(">Tokarilica&nbsp;<"));
    EXPECT_TRUE(parametri(h).contains(QString::fromUtf8("Profitni centar / mjesto troška: Ured")))
        << parametri(h).join("|").toStdString();

    popis->rbMjestoSvi->click();
    EXPECT_TRUE(popis->leMjesto->currentData().toString().isEmpty());
    ASSERT_TRUE(popis->btnPrikaziClick());
    h = izvjestaj();
    EXPECT_TRUE(h.contains(stol));
    EXPECT_TRUE(h.contains(">Tokarilica&nbsp;<"));

    // A name set in the box while all are chosen does not narrow the list.
    popis->leMjesto->setCurrentIndex(popis->leMjesto->findText("Radiona"));
    ASSERT_TRUE(popis->rbMjestoSvi->isChecked());
    ASSERT_TRUE(popis->btnPrikaziClick());
    h = izvjestaj();
    EXPECT_TRUE(h.contains(stol));
    EXPECT_TRUE(h.contains(">Tokarilica&nbsp;<"));
    EXPECT_FALSE(parametri(h).join("|").contains("Profitni centar")) << parametri(h).join("|").toStdString();
}

// The inventory list's grouping switched off: the cost-centre panel and its column are disabled,
// the one centre chosen gives way to all of them, the order goes back to the name and the column
// is unchecked, so the page lists the two desks of two centres under no centre's heading and
// without the column; switched on again, the panel and the column are enabled (the column stays
// unchecked). The criterion enables its own edits only, and the write-off dates their own choice.
TEST_F(Izvjestaji, TheInventoryListWithoutGroupingDisablesTheCostCentrePanelAndColumn) {
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const auto mjesto = [&](const char* oznaka, const char* naziv) {
        return vlasnik
            .ExecuteScalar("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                           kljuc(ro) + ", '" + oznaka + "', '" + naziv + "') RETURNING ID")
            .toString();
    };
    const QString ured = mjesto("U", "Ured");
    const QString radiona = mjesto("R", "Radiona");
    for (const auto& [naziv, centar] : {std::pair<const char*, QString>{"Stol A", ured},
                                        std::pair<const char*, QString>{"Stol B", radiona}}) {
        kartica(QStringLiteral("Osnovna sredstva u upotrebi"), QString::fromUtf8(naziv), {}, {},
                {{1, QDate(2025, 2, 3), "Upotreba", "250.00", {}, {}, {}, "1"}});
        ado::TADOQuery* q = forma->qStavke;
        q->First();
        q->Edit();
        q->FieldByName("MjestoTroskaID").SetAsString(centar);
        q->Post();
        ASSERT_FALSE(ado::InEditModes(q->State())) << seam.lastText().toStdString();
    }
    auto popis = dijalog(assets::VrstaIspisa::Inventar);
    auto* kolona = popis->findChild<QCheckBox*>("cbKolonaMjestoTroska");
    ASSERT_NE(kolona, nullptr);
    QWidget* panel = popis->rbMjestoSvi->parentWidget();
    ASSERT_TRUE(popis->cbGrupiranje->isChecked());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(kolona->isEnabled());

    // The number criterion: its edits on, the acquisition dates off; and the other way round.
    EXPECT_TRUE(popis->edtDoInvBroja->isEnabled());
    EXPECT_FALSE(popis->dtpOdDatuma->isEnabled());
    popis->rbPoDatumu->click();
    EXPECT_FALSE(popis->edtOdInvBroja->isEnabled());
    EXPECT_FALSE(popis->edtDoInvBroja->isEnabled());
    EXPECT_TRUE(popis->dtpOdDatuma->isEnabled());
    EXPECT_TRUE(popis->dtpDoDatuma->isEnabled());
    popis->rbPoBroju->click();
    EXPECT_TRUE(popis->edtOdInvBroja->isEnabled());
    EXPECT_FALSE(popis->dtpDoDatuma->isEnabled());
    EXPECT_FALSE(popis->dtpOdDatumaRasknjizenja->isEnabled());
    popis->rbStavke.last()->click(); // "Po datumu rasknjiženja:"
    EXPECT_TRUE(popis->dtpOdDatumaRasknjizenja->isEnabled());
    EXPECT_TRUE(popis->dtpDoDatumaRasknjizenja->isEnabled());
    popis->rbStavke.at(2)->click(); // "sve stavke"
    EXPECT_FALSE(popis->dtpDoDatumaRasknjizenja->isEnabled());

    // One centre, the column and the order by date chosen; then the grouping switched off.
    kolona->setChecked(true);
    const int uredIndeks = popis->leMjesto->findText("Ured");
    ASSERT_GT(uredIndeks, 0);
    popis->leMjesto->setCurrentIndex(uredIndeks);
    emit popis->leMjesto->activated(uredIndeks);
    ASSERT_TRUE(popis->rbMjestoJedno->isChecked());
    popis->rbPoredak.at(4)->setChecked(true);
    popis->cbGrupiranje->click();
    EXPECT_FALSE(popis->cbGrupiranje->isChecked());
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_FALSE(popis->cbNoviList->isEnabled());
    EXPECT_FALSE(kolona->isEnabled());
    EXPECT_FALSE(kolona->isChecked());
    EXPECT_TRUE(popis->rbMjestoSvi->isChecked());
    EXPECT_TRUE(popis->leMjesto->currentData().toString().isEmpty());
    EXPECT_TRUE(popis->rbPoredak.at(1)->isChecked()); // "po nazivu"
    ASSERT_TRUE(popis->btnPrikaziClick());
    const QString h = izvjestaj();
    EXPECT_TRUE(h.contains(">Stol A&nbsp;<")) << h.toStdString();
    EXPECT_TRUE(h.contains(">Stol B&nbsp;<"));
    EXPECT_LT(h.indexOf(">Stol A&nbsp;<"), h.indexOf(">Stol B&nbsp;<"));
    EXPECT_FALSE(h.contains("<b>Ured</b>"));
    EXPECT_FALSE(h.contains("<b>Radiona</b>"));
    EXPECT_FALSE(h.contains(QString::fromUtf8("Profitni centar / mjesto troška"))) << h.toStdString();

    popis->cbGrupiranje->click();
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(popis->cbNoviList->isEnabled());
    EXPECT_TRUE(kolona->isEnabled());
    EXPECT_FALSE(kolona->isChecked());

    // The list by cost bearer does the same with its own column.
    auto poNosiocu = dijalog(assets::VrstaIspisa::InventarPoNosiocu);
    auto* nosioc = poNosiocu->findChild<QCheckBox*>("cbKolonaNosiocTroska");
    ASSERT_NE(nosioc, nullptr);
    nosioc->setChecked(true);
    poNosiocu->cbGrupiranje->click();
    EXPECT_FALSE(poNosiocu->rbMjestoSvi->parentWidget()->isEnabled());
    EXPECT_FALSE(nosioc->isEnabled());
    EXPECT_FALSE(nosioc->isChecked());
}

// The posting overview shows its statement the same way: a double click on the bottom panel
// switches the display on, the next run still prints the page and puts the statement of the
// entity, book, document and dates asked on the clipboard, and the run after it leaves the
// clipboard alone.
TEST_F(Izvjestaji, ThePostingOverviewShowsItsStatementOnce) {
    racunala();
    auto f = dijalog(assets::VrstaIspisa::PregledKnjizenja);
    QApplication::clipboard()->clear();
    seam.clear();
    QTest::mouseDClick(f->pnlBottom, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), QStringLiteral("Prikaz upita aktiviran."));
    f->dtpOdDatuma->setText("1.1.2025");
    f->dtpDoDatuma->setText("31.12.2025");
    f->leDokument->setCurrentIndex(f->leDokument->findText("Upotreba"));
    ASSERT_GT(f->leDokument->currentIndex(), 0);
    ASSERT_TRUE(f->btnPrikaziClick());
    EXPECT_TRUE(izvjestaj().contains("<b>SERVER</b>", Qt::CaseInsensitive));
    const QString upit = QApplication::clipboard()->text().toLower();
    EXPECT_TRUE(upit.startsWith("select ")) << upit.toStdString();
    const auto bez = [](QString k) { return k.remove('{').remove('}').toLower(); };
    for (const QString& dio : {bez(ro), bez(f->leOsnovnaKnjige->currentData().toString()),
                               bez(f->leDokument->currentData().toString()), QStringLiteral("2025")})
        EXPECT_TRUE(upit.contains(dio)) << dio.toStdString();
    EXPECT_TRUE(std::any_of(seam.shown().begin(), seam.shown().end(), [](const auto& p) {
        return p.text == QStringLiteral("SQL.Text je u Clipboardu...");
    }));
    QApplication::clipboard()->clear();
    ASSERT_TRUE(f->btnPrikaziClick());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// The long-term assets list's "Konto nabave:" offers the whole chart of accounts in the order of
// its numbers, as a number the user types or picks and a name beside it, each choosing the other;
// a number not in the chart is refused by name, and the list then takes the assets of the account
// chosen, naming it with its number and name. Its period reads as the acquisition dates.
TEST_F(Izvjestaji, TheAcquisitionAccountIsChosenByNumberOrByNameFromTheChart) {
    const QString euro = QStringLiteral("Osnovna sredstva u upotrebi");
    const QString A = QStringLiteral("Nematerijalna imovina, oprema, vozila, strojevi");
    kartica(euro, "Kombi", A, "0293", {{1, QDate(2025, 3, 3), "Upotreba", "1000.00", {}, {}, {}}}, {}, {}, {},
            "0231");
    kartica(euro, "Bušilica", A, "0293", {{1, QDate(2025, 3, 3), "Upotreba", "200.00", {}, {}, {}}}, {}, {},
            {}, "0230");
    auto f = dijalog(assets::VrstaIspisa::DugotrajnaImovina);
    auto* datumi = f->findChild<QLabel*>("lbDatumNabave");
    ASSERT_TRUE(datumi);
    EXPECT_EQ(datumi->text(), "Datum nabave:");
    auto* knjiga = f->findChild<QLabel*>("lbOsnovnaKnjige");
    ASSERT_TRUE(knjiga);
    EXPECT_EQ(knjiga->text(), "Inventarna knjiga:");
    auto* lbKonto = f->findChild<QLabel*>("lbKonto");
    ASSERT_TRUE(lbKonto && f->leKonto && f->leNazivKonta);
    EXPECT_EQ(lbKonto->text(), "Konto nabave:");
    QStringList brojevi;
    for (int i = 1; i < f->leKonto->count(); ++i)
        brojevi << f->leKonto->itemText(i);
    EXPECT_EQ(f->leKonto->itemText(0), "");
    EXPECT_EQ(brojevi.size(), skalar("SELECT count(*) FROM KontniPlan").toInt());
    QStringList poredani = brojevi;
    std::sort(poredani.begin(), poredani.end());
    EXPECT_EQ(brojevi, poredani);
    EXPECT_EQ(f->leNazivKonta->count(), f->leKonto->count());

    const auto upisi = [&](const char* broj) {
        f->leKonto->setFocus();
        f->leKonto->lineEdit()->clear();
        QTest::keyClicks(f->leKonto->lineEdit(), QString::fromLatin1(broj));
        QTest::keyClick(f->leKonto->lineEdit(), Qt::Key_Return);
    };
    upisi("0231");
    EXPECT_EQ(f->leKonto->currentText(), "0231");
    EXPECT_EQ(f->leNazivKonta->currentText(), "Transportna sredstva");
    f->leNazivKonta->setCurrentIndex(f->leNazivKonta->findText("Alati, pogonski inventar i namještaj"));
    EXPECT_EQ(f->leKonto->currentText(), "0230");
    upisi("0299x");
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Konto 0299x nije u kontnom planu: upišite ili odaberite "
                                                 "konto iz popisa."));
    EXPECT_EQ(f->leKonto->currentText(), "0230");

    upisi("0231");
    f->dtpOdDatuma->setText("1.1.2025");
    f->dtpDoDatuma->setText("31.12.2025");
    ASSERT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    const QString h = izvjestaj();
    EXPECT_TRUE(h.contains("ZA KONTO NABAVE: 0231 Transportna sredstva")) << h.toStdString();
    EXPECT_TRUE(h.contains("Kombi"));
    EXPECT_FALSE(h.contains(QString::fromUtf8("Bušilica")));
}

// The rate of form DI is the rate of the card's last line of the period, which the depreciation's
// posting writes from the card's group: a computer of the shipped 50 % group entered through the
// card form with its purchase line alone ("Upotreba" carries no rate) lists 0,00; once the year's
// depreciation is calculated and posted, the list's data and its print give 50,00.
TEST_F(Izvjestaji, TheDIRateIsThatOfTheDepreciationPostedFromTheCardsGroup) {
    const QString euro = QStringLiteral("Osnovna sredstva u upotrebi");
    kartica(euro, QString::fromUtf8("Prijenosno računalo"),
            QString::fromUtf8("Računala, računalna oprema i programi, mobiteli"), "0292",
            {{1, QDate(2025, 1, 2), "Upotreba", "1000.00", {}, {}, {}}}, "URA 1/2025", "2");
    assets::ParametriDI p;
    p.knjigaID = sifra("OsnovnaKnjige", euro);
    p.odDatuma = QDate(2025, 1, 1);
    p.doDatuma = QDate(2025, 12, 31);
    p.stavke = assets::IzborStavki::S;
    std::vector<assets::StavkaDI> prije = assets::PodaciDI(knjigovodja(), ro, p);
    ASSERT_EQ(prije.size(), 1u);
    EXPECT_EQ(prije[0].stopa, rtl::Currency());
    assets::Razdoblje r;
    r.godina = 2025;
    ASSERT_EQ(assets::Obracunaj(knjigovodja(), ro, r), 1);
    assets::Proknjizi(knjigovodja(), ro, r, {}, assets::ZadanePostavkeKnjizenja(knjigovodja()));
    std::vector<assets::StavkaDI> poslije = assets::PodaciDI(knjigovodja(), ro, p);
    ASSERT_EQ(poslije.size(), 1u);
    EXPECT_EQ(poslije[0].stopa, rtl::Currency::fromInt(50));
    auto f = dijalog(assets::VrstaIspisa::DugotrajnaImovina);
    f->dtpOdDatuma->setText("1.1.2025");
    f->dtpDoDatuma->setText("31.12.2025");
    f->rbStavke.at(3)->setChecked(true);
    ASSERT_TRUE(f->btnPrikaziClick());
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(">50,00&nbsp;<")) << html.toStdString();
    // Put into use on 2 January, it depreciates from February: 1.000,00 x 50 % x 11 / 12.
    EXPECT_TRUE(html.contains(">458,33&nbsp;<")) << html.toStdString();
}
