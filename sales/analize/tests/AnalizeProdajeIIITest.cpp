// The tax recapitulation, the consumption-tax return and the turnover book by payment card through
// their windows, opened as the ribbon opens them by a program user with the sales rights, over the
// fixture worked by hand; the tax recapitulation's rates against the VAT rows of the same
// documents' own prints.
#include "FiksturaAnalizaIII.h"

#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "reports/OpcijeIzvjestaja.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica.h"
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPrometaPoKarticama.h"
#include "sales/analize/TfrmFakturiranjeIspisObracunPorezaNaPotrosnju.h"
#include "sales/analize/TfrmFakturiranjeIspisPregledIAnalizaProdaje.h"
#include "sales/analize/TfrmFakturiranjeIspisPregledProdaje.h"
#include "sales/analize/TfrmFakturiranjeIspisPrometIZakljucnoStanje.h"
#include "sales/analize/TfrmFakturiranjeIspisRekapitulacijaFakturiranja.h"
#include "sales/analize/TfrmFakturiranjeIspisRekapitulacijaPoreza.h"
#include "sales/analize/TfrmFakturiranjePregledStanjaZaliha.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimeEdit>

#include <functional>

using namespace sales::analize;
using namespace reports;

namespace {

// The text of every cell of each table row, markup inside a cell dropped.
QList<QStringList> celijeRedova(const QString& html) {
    QList<QStringList> r;
    auto tr = QRegularExpression("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption)
                  .globalMatch(html);
    while (tr.hasNext()) {
        QStringList celije;
        auto td =
            QRegularExpression("<t[hd][^>]*>(.*?)</t[hd]>", QRegularExpression::DotMatchesEverythingOption)
                .globalMatch(tr.next().captured(1));
        while (td.hasNext())
            celije << td.next()
                          .captured(1)
                          .replace("<br>", " ")
                          .replace("&nbsp;", " ")
                          .remove(QRegularExpression("<[^>]*>"))
                          .simplified();
        r << celije;
    }
    return r;
}

QString spojiRedove(const QList<QStringList>& r) {
    QStringList l;
    for (const QStringList& c : r)
        l << c.join(" | ").simplified();
    return l.join("\n");
}

// The rows of the table that follows a section title.
QString dioIzvjestaja(const QString& html, const QString& naslov) {
    const int od = html.lastIndexOf("<tr>", html.indexOf(naslov));
    if (od < 0 || !html.contains(naslov))
        return QStringLiteral("<none>");
    const int kraj = html.indexOf("</table>", od);
    return spojiRedove(celijeRedova(html.mid(od, kraj - od)));
}

// A number as the print shows it ("1.234,56") in cents.
qint64 uCentima(QString t) {
    t.remove('.').replace(',', '.');
    return qRound64(t.toDouble() * 100);
}

class AnalizeProdajeIII : public FiksturaAnalizaIII {
protected:
    testsupport::ScriptedDialogs seam;

    std::unique_ptr<TfrmFakturiranjeIspisRekapitulacijaPoreza> rekapitulacija() {
        auto f = otvori<TfrmFakturiranjeIspisRekapitulacijaPoreza>(
            "TfrmFakturiranjeIspisRekapitulacijaPoreza", "Prodaja");
        f->Izaberi(*f->grpPoslovnaJedinica, sjever);
        f->grpKlasa->rbSve->click();
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
        return f;
    }
};

} // namespace

TEST_F(AnalizeProdajeIII, TheTaxRecapitulationSumsEachRateOfTheUnitAfterTheDocumentDiscounts) {
    auto f = rekapitulacija();
    EXPECT_EQ(f->windowTitle(), "Prodaja - Rekapitulacija poreza");
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("<title>Prodaja - Rekapitulacija poreza</title>"));
    EXPECT_TRUE(html.contains("<b>Poslovna jedinica:</b></td>"));
    EXPECT_TRUE(html.contains("<td>Sjever</td>"));
    EXPECT_TRUE(html.contains("<td>12.03.2026 - 13.03.2026</td>"));
    EXPECT_FALSE(html.contains("Vrsta robe:"));
    // The unit charges consumption tax: its columns; two VAT rates: no base totals.
    EXPECT_EQ(dioIzvjestaja(html, "UKUPNA REKAPITULACIJA").toStdString(),
              "UKUPNA REKAPITULACIJA\n"
              "Oznaka | Naziv | PDV osnovica | PDV stopa | PDV iznos | PNP stopa | PNP osnovica | PNP iznos "
              "| Ukupno\n"
              "PDV5 | PDV 5% | 7,20 | 5,00 | 0,36 | 0,00 | 0,00 | 0,00 | 7,56\n"
              "PDV25 | PDV 25% | 38,00 | 25,00 | 9,50 | 0,00 | 0,00 | 0,00 | 47,50\n"
              "PDV25 | PDV 25% | 12,00 | 25,00 | 3,00 | 3,00 | 12,00 | 0,36 | 15,36\n"
              "UKUPNO: | | | 12,86 | | | 0,36 | 70,42");
    EXPECT_EQ(dioIzvjestaja(html, "REKAPITULACIJA PROIZVODA I POLUPROIZVODA").toStdString(),
              "REKAPITULACIJA PROIZVODA I POLUPROIZVODA\n"
              "Oznaka | Naziv | PDV osnovica | PDV stopa | PDV iznos | PNP stopa | PNP osnovica | PNP iznos "
              "| Ukupno\n"
              "PDV5 | PDV 5% | 7,20 | 5,00 | 0,36 | 0,00 | 0,00 | 0,00 | 7,56\n"
              "UKUPNO: | 7,20 | | 0,36 | | 0,00 | 0,00 | 7,56");
    EXPECT_EQ(dioIzvjestaja(html, "REKAPITULACIJA ROBE").toStdString(),
              "REKAPITULACIJA ROBE\n"
              "Oznaka | Naziv | PDV osnovica | PDV stopa | PDV iznos | PNP stopa | PNP osnovica | PNP iznos "
              "| Ukupno\n"
              "PDV25 | PDV 25% | 38,00 | 25,00 | 9,50 | 0,00 | 0,00 | 0,00 | 47,50\n"
              "PDV25 | PDV 25% | 12,00 | 25,00 | 3,00 | 3,00 | 12,00 | 0,36 | 15,36\n"
              "UKUPNO: | 50,00 | | 12,50 | | 12,00 | 0,36 | 62,86");
}

TEST_F(AnalizeProdajeIII, TheTaxRecapitulationEqualsTheVatRowsOfTheDocumentsPrints) {
    auto f = rekapitulacija();
    f->btnPrikazi->click();
    const QString ukupno = dioIzvjestaja(izvjestaj(), "UKUPNA REKAPITULACIJA");
    // Per rate: the recapitulation's bases and VAT (rows of one rate added) ...
    QMap<QString, qint64> osnovica, porez;
    for (const QString& red : ukupno.split('\n')) {
        const QStringList c = red.split(" | ");
        if (c.size() == 9 && c[0].startsWith('P')) {
            const QString stopa = QString::number(uCentima(c[3]) / 100);
            osnovica[stopa] += uCentima(c[2]);
            porez[stopa] += uCentima(c[4]);
        }
    }
    // ... and the VAT recapitulation of each document's print.
    sales::ispis::okruzenjeIspisa() = {};
    sales::ispis::okruzenjeIspisa().PutanjaPrograma = program.path() + "/";
    sales::ispis::okruzenjeIspisa().RadnaOrganizacijaID = [this] { return ro; };
    QMap<QString, qint64> osnovicaIspisa, porezIspisa;
    for (const QString& z : {s1, s2, s3, s4, s5}) {
        sales::ispis::ParametriIspisa p;
        p.DokumentID = z;
        p.NazivDokumenta = QString::fromUtf8("Račun");
        p.OznakaValute = "EUR";
        const QString html = sales::ispis::FormirajDokumentFakturiranja(conn, p);
        auto m = QRegularExpression(
                     QString::fromUtf8(
                         "(Osnovica za porez|Porez) na dodanu vrijednost po stopi (\\d+)%:(?:</b>)?</td>"
                         "(?:<td[^>]*>[^<]*</td>)*?<td[^>]*>([^<]*)</td>"))
                     .globalMatch(html);
        int nadeno = 0;
        while (m.hasNext()) {
            const QRegularExpressionMatch r = m.next();
            (r.captured(1).startsWith("Osnovica") ? osnovicaIspisa : porezIspisa)[r.captured(2)] +=
                uCentima(r.captured(3));
            ++nadeno;
        }
        EXPECT_GT(nadeno, 0) << "no VAT rows in the print of " << z.toStdString();
    }
    EXPECT_EQ(osnovica, osnovicaIspisa);
    EXPECT_EQ(porez, porezIspisa);
    EXPECT_EQ(osnovica.value("25"), 5000);
    EXPECT_EQ(porez.value("5"), 36);
}

TEST_F(AnalizeProdajeIII, TheTaxRecapitulationFollowsItsFilters) {
    const struct {
        const char* slucaj;
        std::function<void(TfrmFakturiranjeIspisRekapitulacijaPoreza&)> izbor;
        const char* ukupno; // the overall total row
        bool dijelovi;      // the two further sections
    } slucajevi[] = {
        {"cash receipts only: the storno cancels the receipt",
         [](auto& f) {
             f.Izaberi(
                 *f.grpKlasa,
                 f.grpKlasa->le->itemData(f.grpKlasa->le->findText(QString::fromUtf8("Gotovinski računi")))
                     .toString());
         },
         "UKUPNO: | 0,00 | | 0,00 | | 0,00 | 0,00 | 0,00", false},
        {"one document kind", [this](auto& f) { f.Izaberi(*f.grpDokument, racuni); },
         "UKUPNO: | | | 12,86 | | | 0,36 | 70,42", true},
        {"only goods not marked as any kind: none",
         [](auto& f) {
             OznaceneVrste o{};
             o[11] = true;
             f.vrste.Postavi(o);
         },
         "UKUPNO: | 0,00 | | 0,00 | 0,00", false},
        {"products only",
         [](auto& f) {
             OznaceneVrste o{};
             o[3] = true;
             f.vrste.Postavi(o);
         },
         "UKUPNO: | 7,20 | | 0,36 | | 0,00 | 0,00 | 7,56", false},
    };
    for (const auto& c : slucajevi) {
        auto f = rekapitulacija();
        c.izbor(*f);
        f->btnPrikazi->click();
        const QString html = izvjestaj();
        const QString ukupno = dioIzvjestaja(html, "UKUPNA REKAPITULACIJA");
        EXPECT_EQ(ukupno.section('\n', -1).toStdString(), c.ukupno) << c.slucaj;
        EXPECT_EQ(html.contains("REKAPITULACIJA ROBE"), c.dijelovi) << c.slucaj;
    }
}

// A line of a non-taxable purpose enters its rate's base once, at its full amount, and carries no VAT
// whatever rate it holds. S6 "Računi" 13.3. sells 4 Sok at 10.00 exempt (stored amount 40.00, rate 25 %):
// the 25 % row of Sjever grows from 47.50 (base 38.00, VAT 9.50) to 87.50 with the base 78.00 and the
// same VAT 9.50; the total grows from 70.42 to 110.42, the VAT stays 12.86.
TEST_F(AnalizeProdajeIII, TheTaxRecapitulationCountsANonTaxableLineOnceAndWithoutVat) {
    namjena = id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Izvoz', 0, 0)");
    const QString s6 = zaglavlje(racuni, 14, "2026-03-13", "Cekovi", "40.00");
    red(s6, sok, 4, 10, 25, 0, 0, 0, 40);
    status(s6, zZ);
    auto f = rekapitulacija();
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_EQ(dioIzvjestaja(html, "UKUPNA REKAPITULACIJA").toStdString(),
              "UKUPNA REKAPITULACIJA\n"
              "Oznaka | Naziv | PDV osnovica | PDV stopa | PDV iznos | PNP stopa | PNP osnovica | PNP iznos "
              "| Ukupno\n"
              "PDV5 | PDV 5% | 7,20 | 5,00 | 0,36 | 0,00 | 0,00 | 0,00 | 7,56\n"
              "PDV25 | PDV 25% | 78,00 | 25,00 | 9,50 | 0,00 | 0,00 | 0,00 | 87,50\n"
              "PDV25 | PDV 25% | 12,00 | 25,00 | 3,00 | 3,00 | 12,00 | 0,36 | 15,36\n"
              "UKUPNO: | | | 12,86 | | | 0,36 | 110,42");
    EXPECT_EQ(dioIzvjestaja(html, "REKAPITULACIJA ROBE").section('\n', -1).toStdString(),
              "UKUPNO: | 90,00 | | 12,50 | | 12,00 | 0,36 | 102,86");
}

TEST_F(AnalizeProdajeIII, TheTaxRecapitulationOfAnEmptyPeriodHasItsHeadingsAndZeroTotals) {
    auto f = rekapitulacija();
    f->dtpOdDatuma->SetDate(QDate(2026, 2, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 2, 28));
    OznaceneVrste o{};
    o[8] = true;
    f->vrste.Postavi(o);
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains("<td colspan=\"0\" style=\"text-align: left\"><b>UKUPNA REKAPITULACIJA</b>"));
    EXPECT_EQ(dioIzvjestaja(html, "UKUPNA REKAPITULACIJA").toStdString(),
              "UKUPNA REKAPITULACIJA\n"
              "Oznaka | Naziv | PDV osnovica | PDV stopa | PDV iznos | Ukupno\n"
              "UKUPNO: | 0,00 | | 0,00 | 0,00");
    EXPECT_TRUE(html.contains("<b>Vrsta robe:</b></td><td>Opasna kemikalija &nbsp;</td>"));
    // A single click on the bottom panel arms the statement display for the next run only.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        QMouseEvent klik(t, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->pnlBottom, &klik);
    }
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "SQL.Text je u Clipboardu...");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("FROM FakturiranjeZaglavlja"));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    // A period across the currency change is refused before anything is read.
    f->dtpOdDatuma->SetDate(QDate(2022, 12, 15));
    f->dtpDoDatuma->SetDate(QDate(2023, 1, 15));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("U traženom periodu datuma valuta nije ista.")));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

TEST_F(AnalizeProdajeIII, TheTurnoverBookByCardHasADayAndCardPerRow) {
    const struct {
        const char* modul;
        const char* kartica; // empty: all cards
        QDate od, do_;
        const char* tablica;
    } slucajevi[] = {
        {"Prodaja", "", QDate(2026, 3, 10), QDate(2026, 3, 13),
         "Datum | Kartica | Iznos\n"
         "10.03.2026 | Visa | 30,00\nUkupno za datum: | 30,00\n\n"
         "12.03.2026 | Visa | 52,86\nUkupno za datum: | 52,86\n\n"
         "13.03.2026 | Mastercard | 0,00\nUkupno za datum: | 0,00\n\n"
         "UKUPNO ZA PERIOD: | 82,86"},
        {"Recepcija", "Visa", QDate(2026, 3, 10), QDate(2026, 3, 13),
         "Datum | Kartica | Iznos\n10.03.2026 | Visa | 30,00\n12.03.2026 | Visa | 52,86\nUKUPNO ZA PERIOD: | "
         "82,86"},
        {"POS blagajna", "", QDate(2026, 3, 1), QDate(2026, 3, 31),
         "Datum | Kartica | Iznos\n12.03.2026 | Mastercard | 7,00\n| Visa | 5,00\nUkupno za datum: | "
         "12,00\n\n"
         "UKUPNO ZA PERIOD: | 12,00"},
        {"Prodaja", "", QDate(2026, 2, 1), QDate(2026, 2, 28),
         "Datum | Kartica | Iznos\nUKUPNO ZA PERIOD: | 0,00"},
    };
    for (const auto& c : slucajevi) {
        auto f = otvori<TfrmFakturiranjeIspisKnjigaPrometaPoKarticama>(
            "TfrmFakturiranjeIspisKnjigaPrometaPoKarticama", c.modul);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.modul) + " - Knjiga prometa po karticama");
        f->grpPoslovnaJedinica->rbSve->click();
        if (*c.kartica)
            f->Izaberi(*f->grpKartice, visa);
        f->dtpOdDatuma->SetDate(c.od);
        f->dtpDoDatuma->SetDate(c.do_);
        f->btnPrikazi->click();
        const QString html = izvjestaj();
        EXPECT_TRUE(
            html.contains("<title>" + QString::fromUtf8(c.modul) + " - Knjiga prometa po karticama</title>"))
            << c.modul;
        EXPECT_EQ(spojiRedove(celijeRedova(html.mid(html.indexOf("<thead")))).toStdString(), c.tablica)
            << c.modul;
    }
}

TEST_F(AnalizeProdajeIII, TheTurnoverBookByCardStopsOnAChosenButEmptyFilter) {
    auto f = otvori<TfrmFakturiranjeIspisKnjigaPrometaPoKarticama>(
        "TfrmFakturiranjeIspisKnjigaPrometaPoKarticama", "Prodaja");
    seam.clear();
    f->grpPoslovnaJedinica->rbJedna->setChecked(true);
    f->grpPoslovnaJedinica->le->setCurrentIndex(-1);
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabrana poslovna jedinica."));
    f->grpPoslovnaJedinica->rbSve->click();
    f->grpKartice->rbJedna->setChecked(true);
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty()); // a silent stop
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

TEST_F(AnalizeProdajeIII, TheConsumptionTaxReturnOnTheNewAndTheOldForm) {
    auto f = otvori<TfrmFakturiranjeIspisObracunPorezaNaPotrosnju>(
        "TfrmFakturiranjeIspisObracunPorezaNaPotrosnju", "POS blagajna");
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Prodaja - Obračun poreza na potrošnju"));
    EXPECT_TRUE(f->rbVerzijaNova->isChecked());
    EXPECT_FALSE(f->vrste.Okvir("cbVrstaUsluga")->isChecked());
    EXPECT_EQ(f->dtpOdDatuma->Date().toDate().day(), 1);
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    f->dtpDatumSastavljanja->SetDate(QDate(2026, 4, 5));
    f->btnPrikazi->click();
    QString html = izvjestaj();
    EXPECT_TRUE(html.contains(
        QString::fromUtf8("<title>Prodaja - Obračun poreza na potrošnju (Obrazac PP-MI-PO)</title>")));
    // The dates as the edits show them.
    EXPECT_TRUE(html.contains(QString::fromUtf8("za razdoblje od 01.03.2026. do 31.03.2026.")));
    EXPECT_TRUE(html.contains("Trgovina Dravik d.o.o."));
    EXPECT_TRUE(html.contains("Zagreb, 05.04.2026."));
    EXPECT_TRUE(html.contains("POTVRDA PRIMITKA:"));
    // The default kinds: the parameter block holds only its empty row.
    EXPECT_FALSE(html.contains("Vrsta robe:"));
    EXPECT_TRUE(html.contains("<table cellpadding=\"0\" cellspacing=\"0\">\r\n  <tr><td "
                              "colspan=\"2\">&nbsp;</td></tr>\r\n</table>"));
    // Wine and beer of Sjever under its municipality; beer has no classifier and still counts.
    const QString tablica = html.mid(html.indexOf("<thead"));
    EXPECT_EQ(
        spojiRedove(celijeRedova(tablica.left(tablica.indexOf("</table>")))).toStdString(),
        QString::fromUtf8("Red. broj | OPĆINA/GRAD | BROJ OBJEKATA | OSNOVICA | STOPA | POREZ NA POTROŠNJU\n"
                          "ŠIFRA | NAZIV\n1 | 2 | 3 | 4 | 5 | 6 | 7 (5x6)\n"
                          "1. | 01333 | Zagreb | 1 | 12,00 | 3,00 | 0,36\n"
                          "UKUPNO: | 1 | 12,00 | | 0,36")
            .toStdString());

    // The old form: by the classifier's tax mark, the item without a classifier left out.
    f->rbVerzijaStara->setChecked(true);
    f->btnPrikazi->click();
    html = izvjestaj();
    EXPECT_TRUE(
        html.contains(QString::fromUtf8("MJESEČNO IZVJEŠĆE O OBRAČUNU I UPLATI POREZA NA POTROŠNJU")));
    EXPECT_TRUE(html.contains("Datum prijave: 05.04.2026."));
    const QString stara = html.mid(html.indexOf("<thead"));
    EXPECT_EQ(spojiRedove(celijeRedova(stara.left(stara.indexOf("</table>")))).toStdString(),
              QString::fromUtf8(
                  "Red. broj | POREZ NA POTROŠNJU | OZNAKA ZA AOP | OSNOVICA ZA OBRAČUN POREZA | STOPA | "
                  "OBRAČUNATI IZNOS POREZA | UPLAĆENI IZNOS POREZA\n1 | 2 | 3 | 4 | 5 | 6 | 7\n"
                  "1. | Alkoholna pića | 110 | 8,00 | 3,00 | 0,24 | 0,24\n"
                  "UKUPNO: | 8,00 | | 0,24 | 0,24")
                  .toStdString());

    // Only hazardous chemicals: none sold, the kind listed.
    OznaceneVrste o{};
    o[8] = true;
    f->vrste.Postavi(o);
    f->rbVerzijaNova->setChecked(true);
    f->btnPrikazi->click();
    html = izvjestaj();
    EXPECT_TRUE(html.contains("<b>Vrsta robe:</b></td><td>Opasna kemikalija &nbsp;</td>"));
    EXPECT_TRUE(html.contains(
        "UKUPNO:</td><td style=\"text-align: center\">0</td><td style=\"text-align: right\">0,00"));

    // A unit chosen without its item is refused with the message.
    f->grpPoslovnaJedinica->rbJedna->setChecked(true);
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabrana poslovna jedinica."));
}

TEST_F(AnalizeProdajeIII, TheInvoicingRecapitulationHasADocumentPerRowAndAPairOfColumnsPerRate) {
    const struct {
        const char* slucaj;
        std::function<void(TfrmFakturiranjeIspisRekapitulacijaFakturiranja&)> izbor;
        const char* tablica; // from the first row after the heading; empty: only the last row checked
        const char* ukupno;
    } slucajevi[] = {
        {"all invoices of Sjever by number", [](auto&) {},
         "Računi:\n"
         "11 | 12.03.2026 | Neupisan poslovni partner | | | 28,00 | 2,80 | 7,20 | 0,36 | 18,00 | 4,50 | 0,00 "
         "| 30,06\n"
         "12 | 12.03.2026 | Neupisan poslovni partner | | | 52,00 | 10,00 | 0,00 | 0,00 | 42,00 | 10,50 | "
         "0,36 | 52,86\n"
         "13 | 13.03.2026 | Neupisan poslovni partner | | | -10,00 | 0,00 | 0,00 | 0,00 | -10,00 | -2,50 | "
         "0,00 | -12,50\n"
         "Ukupno za Računi: | 70,00 | 12,80 | 7,20 | 0,36 | 50,00 | 12,50 | 0,36 | 70,42\n"
         "Računi krajnja potrošnja:\n"
         "21 | 13.03.2026 | Neupisan poslovni partner | | | 2,00 | 0,00 | 2,00 | 0,10 | 0,00 | 0,00 | 0,00 | "
         "2,10\n"
         "22 | 13.03.2026 | Neupisan poslovni partner | | | -2,00 | 0,00 | -2,00 | -0,10 | 0,00 | 0,00 | "
         "0,00 | -2,10\n"
         "Ukupno za Računi krajnja potrošnja: | 0,00 | 0,00 | 0.00 | 0.00 | 0.00 | 0.00 | 0,00 | 0,00",
         "UKUPNO: | 70,00 | 12,80 | 7,20 | 0,36 | 50,00 | 12,50 | 0,36 | 70,42"},
        {"paid by card only: the receipt and its storno cancel",
         [](auto& f) { f.cbNacinPlacanjaKartice->setChecked(true); }, "",
         "UKUPNO: | 52,00 | 10,00 | 0.00 | 0.00 | 42,00 | 10,50 | 0,36 | 52,86"},
        {"one kind with its number range",
         [this](auto& f) {
             f.Izaberi(*f.grpRacuni, racuni);
             f.edtOdBroja->setText("12");
             f.edtDoBroja->setText("13");
         },
         "", "UKUPNO: | 42,00 | 10,00 | 32,00 | 8,00 | 0,36 | 40,36"},
    };
    for (const auto& c : slucajevi) {
        auto f = otvori<TfrmFakturiranjeIspisRekapitulacijaFakturiranja>(
            "TfrmFakturiranjeIspisRekapitulacijaFakturiranja", "Prodaja");
        EXPECT_EQ(f->windowTitle(), "Prodaja - Rekapitulacija fakturiranja");
        f->Izaberi(*f->grpPoslovnaJedinica, sjever);
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
        f->rbPoredak[3]->setChecked(true); // "Po rednom broju"
        c.izbor(*f);
        f->btnPrikazi->click();
        const QString html = izvjestaj();
        const QStringList r = spojiRedove(celijeRedova(html.mid(html.indexOf("<thead")))).split('\n');
        ASSERT_GE(r.size(), 2) << c.slucaj;
        // The rates of the period chosen are the columns.
        EXPECT_TRUE(r.first().startsWith(
            QString::fromUtf8("Fisk.br Broj | Datum izd. Datum isp. | Poslovni partner | "
                              "Rok plaćanja | Opis | Iznos | Ukupni popust | Osnovica ")))
            << c.slucaj;
        EXPECT_TRUE(r.first().endsWith("| PDV 25% | PNP/Povr naknada | Ukupan iznos")) << c.slucaj;
        if (*c.tablica) {
            EXPECT_EQ(r.mid(1, r.size() - 2).join('\n').toStdString(), c.tablica) << c.slucaj;
        }
        EXPECT_EQ(r.last().toStdString(), c.ukupno) << c.slucaj;
        EXPECT_TRUE(f->edtOdBroja->text().isEmpty()) << c.slucaj;
    }
}

TEST_F(AnalizeProdajeIII, TheInvoicingRecapitulationGathersItsRefusalsAndHasTotalsForAnEmptyPeriod) {
    auto f = otvori<TfrmFakturiranjeIspisRekapitulacijaFakturiranja>(
        "TfrmFakturiranjeIspisRekapitulacijaFakturiranja", "Recepcija");
    f->grpPoslovnaJedinica->le->setCurrentIndex(-1);
    f->grpRacuni->rbJedna->setChecked(true);
    f->edtOdBroja->setText("5");
    f->edtDoBroja->setText("2");
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Neispravno upisani podaci za izvješće:\r\n\r\n"
                                                 "- Neispravan upis Od broja - Do broja\r\n"
                                                 "- Nije izabrana poslovna jedinica.\r\n"
                                                 "- Morate izabrati dokument račun."));
    EXPECT_TRUE(f->edtOdBroja->text().isEmpty());
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    f->grpRacuni->rbSve->click();
    f->Izaberi(*f->grpPoslovnaJedinica, sjever);
    f->dtpOdDatuma->SetDate(QDate(2026, 2, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 2, 28));
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_EQ(spojiRedove(celijeRedova(html.mid(html.indexOf("<thead")))).toStdString(),
              QString::fromUtf8(
                  "Fisk.br Broj | Datum izd. Datum isp. | Poslovni partner | Rok plaćanja | Opis | Iznos | "
                  "Ukupni popust | PNP/Povr naknada | Ukupan iznos\n"
                  "Ukupno za *: | 0,00 | 0,00 | 0,00 | 0,00\nUKUPNO: | 0,00 | 0,00 | 0,00 | 0,00")
                  .toStdString());
}

TEST_F(AnalizeProdajeIII, TheSalesOverviewListsEachItemByClassifierWithItsStock) {
    const struct {
        const char* slucaj;
        const char* modul;
        std::function<void(TfrmFakturiranjeIspisPregledProdaje&)> izbor;
        const char* tablica;
    } slucajevi[] = {
        {"sales documents with the stock of the unit", "Prodaja", [](auto&) {},
         "Rbr. | Oznaka | Naziv | Mjera | PDV | Količina | Stanje | | Cijena | Iznos\n"
         "* - Bez klasifikatora\n"
         "1. | P1 | Pivo | | 25 | 1,00 | -1,00 | __________ | 5,12 | 5,12\n"
         "Ukupno za klasifikator: | 1,00 | | | | 5,12\n\n"
         "Rbr. | Oznaka | Naziv | Mjera | PDV | Količina | Stanje | | Cijena | Iznos\n"
         "K1 - Pića\n"
         "1. | S1 | Sok | | 25 | 5,00 | -5,00 | __________ | 10,00 | 50,00\n"
         "Ukupno za klasifikator: | 5,00 | | | | 50,00\n\n"
         "Rbr. | Oznaka | Naziv | Mjera | PDV | Količina | Stanje | | Cijena | Iznos\n"
         "K2 - Hrana\n"
         "1. | K2 | Kruh | | 5 | 4,00 | -4,00 | __________ | 2,10 | 8,40\n"
         "Ukupno za klasifikator: | 4,00 | | | | 8,40\n\n"
         "Rbr. | Oznaka | Naziv | Mjera | PDV | Količina | Stanje | | Cijena | Iznos\n"
         "K3 - Vina\n"
         "1. | V1 | Vino | | 25 | 1,00 | -1,00 | __________ | 10,24 | 10,24\n"
         "Ukupno za klasifikator: | 1,00 | | | | 10,24\n\n"
         "UKUPNO: | 11,00 | | | | 73,76"},
        {"till receipts without the stock, positions 1 to 2", "POS blagajna",
         [](auto& f) {
             f.cbPrikaziStanjeZaliha->setChecked(false);
             f.lePOSBlagajnaPozicijeOd->setCurrentIndex(f.lePOSBlagajnaPozicijeOd->findData(1));
             f.lePOSBlagajnaPozicijeDo->setCurrentIndex(f.lePOSBlagajnaPozicijeDo->findData(2));
         },
         "Rbr. | Oznaka | Kat.ozn. | Bar kod | Naziv | Mjera | PDV | Količina | Cijena | Iznos\n"
         "* - Bez klasifikatora\n"
         "1. | P1 | | | Pivo | | 25 | 1,00 | 5,00 | 5,00\n"
         "Ukupno za klasifikator: | 1,00 | | 5,00\n\n"
         "Rbr. | Oznaka | Kat.ozn. | Bar kod | Naziv | Mjera | PDV | Količina | Cijena | Iznos\n"
         "K3 - Vina\n"
         "1. | V1 | | | Vino | | 25 | 1,00 | 7,00 | 7,00\n"
         "Ukupno za klasifikator: | 1,00 | | 7,00\n\n"
         "UKUPNO: | 2,00 | | 12,00"},
        {"a classifier range, the time of day and the largest quantity first", "Recepcija",
         [](auto& f) {
             f.leOdKlasifikatora->setCurrentIndex(f.leOdKlasifikatora->findData("K1"));
             f.leDoKlasifikatora->setCurrentIndex(f.leDoKlasifikatora->findData("K2"));
             f.cbUkljuciVrijeme->setChecked(true);
             f.dtpOdVremena->setTime(QTime(9, 0));
             f.dtpDoVremena->setTime(QTime(12, 0));
             f.rbPoredak[3]->setChecked(true);
             f.rbOpadajuca->setChecked(true);
         },
         "Rbr. | Oznaka | Kat.ozn. | Bar kod | Naziv | Mjera | PDV | Količina | Cijena | Iznos\n"
         "K1 - Pića\n"
         "1. | S1 | | 3850001 | Sok | | 25 | 5,00 | 10,00 | 50,00\n"
         "Ukupno za klasifikator: | 5,00 | | 50,00\n\n"
         "Rbr. | Oznaka | Kat.ozn. | Bar kod | Naziv | Mjera | PDV | Količina | Cijena | Iznos\n"
         "K2 - Hrana\n"
         "1. | K2 | | | Kruh | | 5 | 4,00 | 2,10 | 8,40\n"
         "Ukupno za klasifikator: | 4,00 | | 8,40\n\n"
         "UKUPNO: | 9,00 | | 58,40"},
    };
    for (const auto& c : slucajevi) {
        auto f = otvori<TfrmFakturiranjeIspisPregledProdaje>("TfrmFakturiranjeIspisPregledProdaje", c.modul);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.modul) + " - Pregled prodaje");
        EXPECT_EQ(f->dtpOdDatuma->Date().toDate(), QDate::currentDate()) << c.slucaj;
        EXPECT_EQ(f->grpBlagajna->gb->isVisibleTo(f.get()), QString::fromUtf8(c.modul) == "POS blagajna");
        // The till takes the unit of the workstation's register.
        EXPECT_EQ(f->grpPoslovnaJedinica->rbJedna->isChecked(), QString::fromUtf8(c.modul) == "POS blagajna")
            << c.slucaj;
        f->Izaberi(*f->grpPoslovnaJedinica, sjever);
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
        c.izbor(*f);
        ASSERT_TRUE(f->btnPrikazi->isEnabled()) << c.slucaj;
        f->btnPrikazi->click();
        const QString html = izvjestaj();
        EXPECT_TRUE(html.contains("<title>" + QString::fromUtf8(c.modul) + " - Pregled prodaje</title>"))
            << c.slucaj;
        EXPECT_EQ(spojiRedove(celijeRedova(html.mid(html.indexOf("<thead")))).toStdString(), c.tablica)
            << c.slucaj;
    }
}

TEST_F(AnalizeProdajeIII, TheSalesOverviewOfOneShiftPutsTheLaterShiftsSalesBackOnTheStock) {
    // Shifts 2 and 10 of 12.3.: one juice in shift 2, two in shift 10. Sjever's documents up to
    // 12.3. took 6 juices out (S1 2, S2 4), so the stock at the end of shift 2 is -6 + 2 = -4.
    // Shift 2 is the installation's afternoon shift (it ships the shifts 1 to 3 for every entity).
    const QString druga =
        vlasnik()
            .ExecuteScalar(
                "SELECT ID FROM POSBlagajnaSmjene WHERE Oznaka = '2' AND RadnaOrganizacijaID IS NULL")
            .toString();
    const QString deseta = id("INSERT INTO POSBlagajnaSmjene (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                              q(ro) + ", 10, 'Deseta')");
    int broj = 10;
    for (const auto& [smjena, kolicina] : {std::pair{druga, 1}, std::pair{deseta, 2}}) {
        const QString t =
            id("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, PosBlagajnaBlagajnaID, PosBlagajnaSmjenaID, Datum, Broj, Gotovina) "
               "VALUES (" +
               q(ro) + ", " + q(sjever) + ", " + q(rkp) + ", " + q(blagajna) + ", " + q(smjena) +
               ", '2026-03-12', " + QString::number(++broj) + ", " + QString::number(10 * kolicina) + ")");
        vlasnik().Execute(
            "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlazniIznos, "
            "PorezNaDodanuVrijednostPosto) VALUES (" +
            q(t) + ", " + q(sok) + ", " + QString::number(kolicina) + ", " + QString::number(10 * kolicina) +
            ", 25)");
    }
    auto f =
        otvori<TfrmFakturiranjeIspisPregledProdaje>("TfrmFakturiranjeIspisPregledProdaje", "POS blagajna");
    // The shifts listed by their number.
    ASSERT_EQ(f->grpSmjena->le->count(), 4);
    EXPECT_EQ(f->grpSmjena->le->itemText(0), "1 - Jutarnja");
    EXPECT_EQ(f->grpSmjena->le->itemText(1), "2 - Popodnevna");
    EXPECT_EQ(f->grpSmjena->le->itemText(2), QString::fromUtf8("3 - Noćna"));
    EXPECT_EQ(f->grpSmjena->le->itemText(3), "10 - Deseta");
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 12));
    f->Izaberi(*f->grpSmjena, druga);
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_EQ(spojiRedove(celijeRedova(html.mid(html.indexOf("<thead")))).toStdString(),
              QString::fromUtf8("Rbr. | Oznaka | Naziv | Mjera | PDV | Količina | Stanje | | Cijena | Iznos\n"
                                "K1 - Pića\n"
                                "1. | S1 | Sok | | 25 | 1,00 | -4,00 | __________ | 10,00 | 10,00\n"
                                "Ukupno za klasifikator: | 1,00 | | | | 10,00\n\n"
                                "UKUPNO: | 1,00 | | | | 10,00")
                  .toStdString());
    EXPECT_TRUE(html.contains("<td>2 - Popodnevna</td>"));
}

TEST_F(AnalizeProdajeIII, TheSalesOverviewGathersItsRefusals) {
    auto f =
        otvori<TfrmFakturiranjeIspisPregledProdaje>("TfrmFakturiranjeIspisPregledProdaje", "POS blagajna");
    f->rbOdDoKlasifikatora->setChecked(true);
    f->grpSmjena->rbJedna->setChecked(true);
    f->grpPNP->rbJedna->setChecked(true);
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ne možete nastaviti iz ovih razloga:\r\n"
                                                 "- Nije izabran klasifikator.\r\n"
                                                 "- Nije izabrana smjena.\r\n"
                                                 "- Nije izabran porez na potrošnju"));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    // The stock column and the time of day exclude each other.
    f->cbUkljuciVrijeme->setChecked(true);
    EXPECT_FALSE(f->cbPrikaziStanjeZaliha->isChecked());
    f->cbPrikaziStanjeZaliha->setChecked(true);
    EXPECT_FALSE(f->cbUkljuciVrijeme->isChecked());
}

TEST_F(AnalizeProdajeIII, TheGoodsTurnoverByDayAndTheClosingStockOnTheToDate) {
    // Sjever has no receipts: every item's stock goes below zero. Bread is a product, left out by
    // the default kinds.
    const QString glava = "Roba | Mjera | Donos | Ulaz | Ukupno | Izlaz | Stanje | | Cijena | Iznos";
    const struct {
        const char* slucaj;
        bool poDanima;
        QStringList dani; // each day's table
    } slucajevi[] = {
        {"by day",
         true,
         {glava +
              "\nBez klasifikatora\n"
              "Pivo | | 0,000 | 0,000 | 0,000 | 1,000 | -1,000 | _______ | 4,000 | 4,00\n"
              "Ukupno za klasifikator: | | -1,000 | | | 4,00\n\n" +
              glava +
              "\nPića\n"
              "Sok | | 0,000 | 0,000 | 0,000 | 6,000 | -6,000 | _______ | 10,000 | 60,00\n"
              "Ukupno za klasifikator: | | -6,000 | | | 60,00\n\n" +
              glava +
              "\nVina\n"
              "Vino | | 0,000 | 0,000 | 0,000 | 1,000 | -1,000 | _______ | 8,000 | 8,00\n"
              "Ukupno za klasifikator: | | -1,000 | | | 8,00\n\n"
              "Ukupno za datum: | | -8,000 | | | 72,00",
          glava + "\nPića\n"
                  "Sok | | -6,000 | 0,000 | -6,000 | -1,000 | -5,000 | _______ | 10,000 | -10,00\n"
                  "Ukupno za klasifikator: | | -5,000 | | | -10,00\n\n"
                  "Ukupno za datum: | | -5,000 | | | -10,00"}},
        {"the state on the to-date",
         false,
         {glava +
          "\nBez klasifikatora\n"
          "Pivo | | -1,000 | 0,000 | -1,000 | 0,000 | -1,000 | _______ | 4,000 | 0,00\n"
          "Ukupno za klasifikator: | | -1,000 | | | 0,00\n\n" +
          glava +
          "\nPića\n"
          "Sok | | -6,000 | 0,000 | -6,000 | -1,000 | -5,000 | _______ | 10,000 | -10,00\n"
          "Ukupno za klasifikator: | | -5,000 | | | -10,00\n\n" +
          glava +
          "\nVina\n"
          "Vino | | -1,000 | 0,000 | -1,000 | 0,000 | -1,000 | _______ | 8,000 | 0,00\n"
          "Ukupno za klasifikator: | | -1,000 | | | 0,00\n\n"
          "Ukupno za datum: | | -7,000 | | | -10,00"}},
    };
    std::vector<std::unique_ptr<QWidget>> preglednici;
    auto& otvaranje = framework::izvjestaj::reportEnvironment().openMdiForm;
    const auto staro = otvaranje;
    const auto vrati = qScopeGuard([&] { otvaranje = staro; });
    otvaranje = [&](QWidget* w) { preglednici.emplace_back(w); };
    for (const auto& c : slucajevi) {
        auto f = otvori<TfrmFakturiranjeIspisPrometIZakljucnoStanje>(
            "TfrmFakturiranjeIspisPrometIZakljucnoStanje", "POS blagajna");
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("POS blagajna - Promet i zaključno stanje"));
        EXPECT_EQ(TfrmDijalogAnalize::NazivIzabranog(*f->grpPoslovnaJedinica),
                  "Sjever"); // the register's unit
        EXPECT_FALSE(f->vrste.Okvir("cbVrstaProizvod")->isChecked());
        f->cbSamoRobaSPrometom->setChecked(c.poDanima);
        EXPECT_EQ(f->dtpOdDatuma->isEnabled(), c.poDanima);
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
        f->btnPrikazi->click();
        const QString html = izvjestaj();
        QStringList dani;
        for (int od = html.indexOf("<thead"); od >= 0; od = html.indexOf("<thead", od + 1)) {
            const QString dan = html.mid(od, html.indexOf("</table>", od) - od);
            dani << spojiRedove(celijeRedova(dan)).trimmed();
        }
        EXPECT_EQ(dani.join("\n=====\n").toStdString(), c.dani.join("\n=====\n").toStdString()) << c.slucaj;
        EXPECT_EQ(html.count("page-break-before: always"), c.dani.size() - 1) << c.slucaj;
        EXPECT_TRUE(html.contains(c.poDanima ? "Samo stavke s prometom" : "Sve stavke")) << c.slucaj;
        // The printed pages have no page header and a blank footer.
        ASSERT_FALSE(preglednici.empty()) << c.slucaj;
        const auto* v = dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(preglednici.back().get());
        ASSERT_TRUE(v) << c.slucaj;
        EXPECT_EQ(v->FHeader, "") << c.slucaj;
        EXPECT_EQ(v->FFooter, " ") << c.slucaj;
    }
}

TEST_F(AnalizeProdajeIII, TheGoodsTurnoverRefusesTwoYearsAndSaysWhenNothingMoved) {
    auto f = otvori<TfrmFakturiranjeIspisPrometIZakljucnoStanje>(
        "TfrmFakturiranjeIspisPrometIZakljucnoStanje", "POS blagajna");
    f->dtpOdDatuma->SetDate(QDate(2025, 12, 30));
    f->dtpDoDatuma->SetDate(QDate(2026, 1, 2));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Izvještajna godina mora biti ista."));
    f->dtpOdDatuma->SetDate(QDate(2026, 2, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 2, 28));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ne postoji promet za tražene uvjete."));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

TEST_F(AnalizeProdajeIII, TheGoodsTurnoverOnTheReceiptPrinterHasTwoLinesPerRow) {
    auto f = otvori<TfrmFakturiranjeIspisPrometIZakljucnoStanje>(
        "TfrmFakturiranjeIspisPrometIZakljucnoStanje", "POS blagajna");
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 13));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
    f->rbVrstaIspisaTXT->setChecked(true);
    seam.allowUnscriptedNotices(true);
    f->btnPrikazi->click();
    // No receipt printer at this workstation: the text is shown, the printer refused.
    EXPECT_TRUE(
        seam.lastText().contains(QString::fromUtf8("Greška u dohvatu podataka o izabranom printeru.")));
    QStringList redovi = izvjestaj(true).split('\n');
    for (QString& r : redovi)
        r.remove('\r');
    const auto l = [](const char* t, int n) { return QString::fromUtf8(t).leftJustified(n); };
    const auto d = [](const char* t) { return QString::fromUtf8(t).rightJustified(10); };
    const QStringList ocekivano = {
        l("PJ: S1 Sjever", 40),
        l("Do datuma: 13.03.2026", 25),
        l("Valuta: EUR", 11),
        " ",
        "Naziv                             Cijena",
        "     Ulaz      Izlaz    Stanje     Iznos",
        QString(40, '-'),
        l("Sok", 29) + " " + d("10,00"),
        d("-6,000") + d("-1,000") + d("-5,000") + d("-10,00"),
        l("Pica", 20) + d("-5,000") + d("-10,00"), // converted for the printer: no diacritics
        "",
        l("Ukupno za datum:", 20) + d("-5,000") + d("-10,00"),
        "",
    };
    const int od = redovi.indexOf(ocekivano.first());
    ASSERT_GE(od, 0) << izvjestaj(true).toStdString();
    EXPECT_EQ(redovi.mid(od, ocekivano.size()).join("|\n").toStdString(),
              ocekivano.join("|\n").toStdString());
}

TEST_F(AnalizeProdajeIII, TheSalesOverviewOnTheReceiptPrinterHasANameQuantityAndAmountPerRow) {
    auto f =
        otvori<TfrmFakturiranjeIspisPregledProdaje>("TfrmFakturiranjeIspisPregledProdaje", "POS blagajna");
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
    f->lePOSBlagajnaPozicijeOd->setCurrentIndex(f->lePOSBlagajnaPozicijeOd->findData(1));
    f->lePOSBlagajnaPozicijeDo->setCurrentIndex(f->lePOSBlagajnaPozicijeDo->findData(2));
    f->cbVrijemeIzradeDokumenta->setChecked(false);
    f->rbVrstaIspisaTXT->setChecked(true);
    seam.allowUnscriptedNotices(true);
    f->btnPrikazi->click();
    EXPECT_TRUE(
        seam.lastText().contains(QString::fromUtf8("Greška u dohvatu podataka o izabranom printeru.")));
    QStringList redovi = izvjestaj(true).split('\n');
    for (QString& r : redovi)
        r.remove('\r');
    const auto l = [](const char* t, int n) { return QString::fromUtf8(t).leftJustified(n); };
    const auto red = [](const char* t, const char* k, const char* i) {
        return QString::fromUtf8(t).leftJustified(15) + QString::fromUtf8(k).rightJustified(11) +
               QString::fromUtf8(i).rightJustified(11);
    };
    // The abbreviations of all twelve kinds are cut to the line's 35 characters; the heading is
    // converted for the printer.
    const QStringList ocekivano = {
        l("PJ: S1 Sjever", 40),
        l("Od datuma: 12.03.2026", 25),
        l("Do datuma: 13.03.2026", 25),
        l("Valuta: EUR", 25),
        "Vrsta:",
        "Usl Kom Rob Pro Pol Trg Rep Amb Neo",
        "",
        "Naziv             Kolicina      Iznos",
        "",
        l("* - Bez klasifikatora", 35),
        red("Pivo", "1,00", "5,00"),
        red(" Uk. * - Bez kl", "1,00", "5,00"),
        "",
        l("K3 - Vina", 35),
        red("Vino", "1,00", "7,00"),
        red(" Uk. K3 - Vina", "1,00", "7,00"),
        "",
        red("UKUPNO:", "2,00", "12,00"),
    };
    const int od = redovi.indexOf(ocekivano.first());
    ASSERT_GE(od, 0) << izvjestaj(true).toStdString();
    EXPECT_EQ(redovi.mid(od, ocekivano.size()).join("|\n").toStdString(),
              ocekivano.join("|\n").toStdString());
}

TEST_F(AnalizeProdajeIII, TheSalesOverviewOnANarrowReceiptPrinterTakesTheRegistersLineWidth) {
    // The workstation's register prints 32 characters a line: widths 32, 32, 32, 14 and 9.
    vlasnik().Execute("UPDATE POSBlagajnaBlagajne SET SirinaRedaZaIspisTXTRacuna = 32 WHERE ID = " +
                      q(blagajna));
    auto f =
        otvori<TfrmFakturiranjeIspisPregledProdaje>("TfrmFakturiranjeIspisPregledProdaje", "POS blagajna");
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
    f->lePOSBlagajnaPozicijeOd->setCurrentIndex(f->lePOSBlagajnaPozicijeOd->findData(1));
    f->lePOSBlagajnaPozicijeDo->setCurrentIndex(f->lePOSBlagajnaPozicijeDo->findData(2));
    f->cbVrijemeIzradeDokumenta->setChecked(false);
    f->rbVrstaIspisaTXT->setChecked(true);
    seam.allowUnscriptedNotices(true);
    f->btnPrikazi->click();
    QStringList redovi = izvjestaj(true).split('\n');
    for (QString& r : redovi)
        r.remove('\r');
    const auto l = [](const char* t) { return QString::fromUtf8(t).leftJustified(32); };
    const auto red = [](const char* t, const char* k, const char* i) {
        return QString::fromUtf8(t).leftJustified(14) + QString::fromUtf8(k).rightJustified(9) +
               QString::fromUtf8(i).rightJustified(9);
    };
    const QStringList ocekivano = {
        l("POS BLAGAJNA - PREGLED PRODAJE"),
        "",
        l("PJ: S1 Sjever"),
        l("Od datuma: 12.03.2026"),
        l("Do datuma: 13.03.2026"),
        l("Valuta: EUR"),
        "Vrsta:",
        "Usl Kom Rob Pro Pol Trg Rep Amb ",
        "",
        "Naziv           Kolicina   Iznos",
        "",
        l("* - Bez klasifikatora"),
        red("Pivo", "1,00", "5,00"),
        red(" Uk. * - Bez k", "1,00", "5,00"),
        "",
        l("K3 - Vina"),
        red("Vino", "1,00", "7,00"),
        red(" Uk. K3 - Vina", "1,00", "7,00"),
        "",
        red("UKUPNO:", "2,00", "12,00"),
    };
    const int od = redovi.indexOf(ocekivano.first());
    ASSERT_GE(od, 0) << izvjestaj(true).toStdString();
    EXPECT_EQ(redovi.mid(od, ocekivano.size()).join("|\n").toStdString(),
              ocekivano.join("|\n").toStdString());
}

TEST_F(AnalizeProdajeIII, TheStockOverviewShowsTheValidPriceListsLatestRowsWithTheUnitsAndTheEntitysStock) {
    // Sjever's valid list in euro: water at 1.00 (row 1), then 1.20 (row 3, purchase 0.80, margin
    // 0.40 = 50 %); milk at 2.00 without a purchase price; an inactive item. Water's stock rows:
    // Sjever 7 and Centar 3 this year, Sjever 100 the year before (not carried in): 7 and 10.
    vlasnik().Execute(
        "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
    const QString voda =
        id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, DobavljacID, Roba) VALUES "
           "('Voda', 'V9', " +
           q(pica) + ", " + q(kupac) + ", 1)");
    const QString mlijeko =
        id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka, KlasifikatorID, Roba) "
           "VALUES ('Mlijeko', 'M1', 'KAT-77', " +
           q(hrana) + ", 1)");
    const QString staro = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, StatusAktivnosti, Roba) VALUES "
                             "('Staro', 'X1', 1, 1)");
    const QString godina = QString::number(QDate::currentDate().year());
    const QString cjenik = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                              "PoslovnaJedinicaID, Oznaka, Naziv, "
                              "Datum, Vazeci, ValutaID) SELECT " +
                              q(ro) + ", " + q(sjever) + ", '1', 'Cjenik Sjever', '" + godina +
                              "-01-01', 1, ID FROM Valute WHERE TroslovnaOznaka = 'EUR'");
    for (const auto& [roba, rb, cijena, spdv, nabavna, ruc] :
         {std::tuple{voda, 1, "1", "1.25", "0.8", "0.2"}, std::tuple{mlijeko, 2, "2", "2.5", "0", "2"},
          std::tuple{voda, 3, "1.2", "1.5", "0.8", "0.4"}, std::tuple{staro, 4, "9", "9", "1", "8"}})
        vlasnik().Execute(
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
            "CijenaSPDV, NabavnaCijena, RUC) VALUES (" +
            q(cjenik) + ", " + QString::number(rb) + ", " + q(roba) + ", " + cijena + ", " + spdv + ", " +
            nabavna + ", " + ruc + ")");
    for (const auto& [pj, god, stanje] :
         {std::tuple{sjever, 0, "7"}, std::tuple{centar, 0, "3"}, std::tuple{sjever, -1, "100"}})
        vlasnik().Execute(
            "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, "
            "Stanje) VALUES (" +
            q(ro) + ", " + q(pj) + ", " + q(voda) + ", " +
            QString::number(QDate::currentDate().year() + god) + ", " + stanje + ")");
    const auto redovi = [](const QTableWidget* g) {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < g->columnCount(); ++j)
                if (!g->isColumnHidden(j))
                    c << (g->item(i, j) ? g->item(i, j)->text() : QString());
            r << c.join(" | ");
        }
        return r.join("\n").toStdString();
    };
    auto f = otvori<TfrmFakturiranjePregledStanjaZaliha>("TfrmFakturiranjePregledStanjaZaliha", "Prodaja");
    EXPECT_EQ(f->windowTitle(), "Prodaja - Pregled stanja zaliha");
    f->Izaberi(*f->grpPoslovnaJedinica, sjever);
    f->btnFiltriraj->click();
    const std::string oba =
        "Mlijeko | M1 | KAT-77 |  |  | 2,00 | 2,50 |  |  | 0,00 | 2,00 | 0,00 | \n"
        "Voda | V9 |  |  |  | 1,20 | 1,50 | 7,000 | 10,000 | 0,80 | 0,40 | 50,00 | Kupac d.o.o.";
    EXPECT_EQ(redovi(f->grdStavke), oba);
    // A part of the name; a part of the catalogue code replaces the goods chosen.
    f->edtRobaNaziv->setText("od");
    f->btnFiltriraj->click();
    EXPECT_EQ(redovi(f->grdStavke).substr(0, 4), "Voda");
    EXPECT_EQ(f->grdStavke->rowCount(), 1);
    f->edtRobaNaziv->clear();
    f->Izaberi(*f->grpRoba, voda);
    f->edtRobaKataloskaOznaka->setText("77");
    f->btnFiltriraj->click();
    EXPECT_FALSE(f->grpRoba->rbJedna->isChecked());
    ASSERT_EQ(f->grdStavke->rowCount(), 1);
    EXPECT_EQ(f->grdStavke->item(0, 0)->text(), "Mlijeko");
    // The supplier; then everything again.
    f->edtRobaKataloskaOznaka->clear();
    f->Izaberi(*f->grpDobavljac, kupac);
    f->btnFiltriraj->click();
    ASSERT_EQ(f->grdStavke->rowCount(), 1);
    EXPECT_EQ(f->grdStavke->item(0, 0)->text(), "Voda");
    f->btnPrikaziSve->click();
    EXPECT_EQ(redovi(f->grdStavke), oba);
    EXPECT_TRUE(f->grpDobavljac->rbSve->isChecked());
    // The till opens on the first unit by name, Centar, which has no valid list; it shows no
    // purchase prices.
    auto pos =
        otvori<TfrmFakturiranjePregledStanjaZaliha>("TfrmFakturiranjePregledStanjaZaliha", "POS blagajna");
    EXPECT_EQ(TfrmDijalogAnalize::NazivIzabranog(*pos->grpPoslovnaJedinica), "Centar");
    EXPECT_EQ(pos->grdStavke->rowCount(), 0);
    pos->Izaberi(*pos->grpPoslovnaJedinica, sjever);
    pos->btnFiltriraj->click();
    EXPECT_EQ(redovi(pos->grdStavke), "Mlijeko | M1 | KAT-77 |  |  | 2,00 | 2,50 |  |  | \n"
                                      "Voda | V9 |  |  |  | 1,20 | 1,50 | 7,000 | 10,000 | Kupac d.o.o.");
}

namespace {

// The product flow of Sjever in May 2026, worked by hand (kinds by their flags; Kruh 0.5 kg a
// piece, allowed shortage 5 % on returns and 2 % in preparation; Pecivo 0.1 kg, 5 % on returns;
// Vino without allowance or weight):
//
//   4.5. opening balance          Kruh in 10
//   4.5. production record        Kruh in 100, purchase amount 80.00 at 5 % -> 84.00 with VAT
//   4.5. production order no. 7   Kruh out 60 (Kupac d.o.o.)
//   5.5. order storno             Kruh out -50: realised 50
//   5.5. delivery (Kupac d.o.o.)  Kruh 50 for 105.00 at 5 %, Pecivo 100 for 50.00 at 25 %
//   5.5. return (Kupac d.o.o.)    Kruh -2 for -4.20, Pecivo -8 for -4.00
//   5.5. return (Drugi kupac)     Vino -1 for -10.00 at 25 %
//
//   Kruh:   realised 50 / 60 = 83 %, delivered 50 / 60 = 83 %, returned 2 / 50 = 4 %;
//           stock 10 + 100 - 50 - 60 + 50 + 2 = 52 (kg 5 + 50 - 25 - 30 + 25 + 1 = 26)
//           returns 4.20 / 105.00 = 4 % of value, within 5 %: allowed shortage 50 x 4 % = 2
//           (1 kg), excess 2 - 2 = 0; preparation 100 x 2 % = 2 (1 kg)
//   Pecivo: returned 8 / 100 = 8 %; stock -100 + 8 = -92 (kg -10 + 0.8 = -9.2)
//           returns 4.00 / 50.00 = 8 % of value, above 5 %: allowed shortage 100 x 5 % = 5
//           (0.5 kg), excess 8 - 5 = 3 = 3 % of deliveries (0.3 kg)
//   Vino:   no deliveries: allowed shortage 0, excess the whole return 1 at 0 %; stock 1
class AnalizaNarudzbi : public AnalizeProdajeIII {
protected:
    QString pecivo, drugi, narudzbenica;

    QString vrsta(const char* naziv, const char* zastavica) {
        const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES (" +
                                 q(QString::fromUtf8(naziv)) + ")");
        return id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID" +
                  (zastavica ? ", " + QString::fromLatin1(zastavica) : QString()) + ") VALUES (" +
                  q(QString::fromUtf8(naziv)) + ", " + q(klasa) + (zastavica ? ", 1" : "") + ")");
    }
    QString dok(const QString& vrsta, int broj, const char* datum, const QString& partner = {}) {
        return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Broj, Godina, Datum, PoslovniPartnerID) VALUES (" +
                  q(ro) + ", " + q(sjever) + ", " + q(vrsta) + ", " + QString::number(broj) + ", 2026, " +
                  q(datum) + ", " + (partner.isEmpty() ? QString("NULL") : q(partner)) + ")");
    }
    void linija(const QString& z, const QString& roba, const char* ulaz, const char* izlaz, const char* iznos,
                const char* stopa, const char* nabavni = "NULL") {
        vlasnik().Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, IzlaznaKolicina, "
            "IzlazniIznos, PorezNaDodanuVrijednostPosto, UlaznaNabavnaCijenaIznos) VALUES (" +
            q(z) + ", " + q(roba) + ", " + ulaz + ", " + izlaz + ", " + iznos + ", " + stopa + ", " +
            nabavni + ")");
    }

    void SetUp() override {
        AnalizeProdajeIII::SetUp();
        vlasnik().Execute("UPDATE FakturiranjeRoba SET KaloKodPovrata = 5, KaloKodPripreme = 2, "
                          "KoeficijentGrupeProizvoda = 0.5 WHERE ID = " +
                          q(kruh));
        pecivo = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Proizvod, KaloKodPovrata, "
                    "KoeficijentGrupeProizvoda) VALUES ('Pecivo', 'P2', " +
                    q(hrana) + ", 1, 5, 0.1)");
        drugi = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi kupac')");
        const QString tps = vrsta("Temeljnica početnog stanja", nullptr);
        const QString zapisnik = vrsta("Zapisnik o proizvodnji", "ZapisnikOProizvodnji");
        narudzbenica = vrsta("Narudžbenica proizvodnje", "NarudzbeniceProizvodnje");
        const QString storno = vrsta("Storno narudžbenice", "StornoNarudzbeniceProizvodnje");
        const QString otpremnica = vrsta("Otpremnica", "IzdatnicaOtpremnica");
        const QString povratnica = vrsta("Povratnica od kupca", "PovratnicaOdKupaca");
        linija(dok(tps, 1, "2026-05-04"), kruh, "10", "NULL", "NULL", "5");
        linija(dok(zapisnik, 1, "2026-05-04"), kruh, "100", "NULL", "NULL", "5", "80");
        linija(dok(narudzbenica, 7, "2026-05-04", kupac), kruh, "NULL", "60", "NULL", "5");
        linija(dok(storno, 1, "2026-05-05", kupac), kruh, "NULL", "-50", "NULL", "5");
        const QString o = dok(otpremnica, 1, "2026-05-05", kupac);
        linija(o, kruh, "NULL", "50", "105", "5");
        linija(o, pecivo, "NULL", "100", "50", "25");
        const QString p = dok(povratnica, 1, "2026-05-05", kupac);
        linija(p, kruh, "NULL", "-2", "-4.20", "5");
        linija(p, pecivo, "NULL", "-8", "-4", "25");
        linija(dok(povratnica, 2, "2026-05-05", drugi), vino, "NULL", "-1", "-10", "25");
    }

    std::unique_ptr<TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica> analiza() {
        auto f = otvori<TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica>(
            "TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica", "Proizvodnja");
        f->dtpOdDatuma->SetDate(QDate(2026, 5, 1));
        f->dtpDoDatuma->SetDate(QDate(2026, 5, 31));
        return f;
    }
    // The rows of the report's table.
    QString tablica() {
        const QString html = izvjestaj();
        const int od = html.indexOf("<table style=\"width: 100%; border: none;\"");
        if (od < 0)
            return "<none>";
        return spojiRedove(celijeRedova(html.mid(od, html.indexOf("</table>", od) - od)));
    }
};

} // namespace

TEST_F(AnalizaNarudzbi, TheProductFlowSetsEachFamilySideBySideWithTheStockAndTheSimulations) {
    using F = TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica;
    const struct {
        const char* slucaj;
        std::function<void(F&)> izbor;
        const char* tablica;
    } slucajevi[] = {
        {"the kinds checked at start", [](F&) {},
         "PROIZVOD | POČETNO | PROIZVODNJA | NARUDŽBENICE | REALIZACIJA | OTPREMNICE | POVRATNICE | "
         "IZDATNICE | "
         "STANJE\n"
         "Količina | Količina | Količina | Količina | % | Količina | % | Količina | % | Količina | Količina\n"
         "Kruh | 10,00 | 100,00 | 60,00 | 50,00 | 83 | 50,00 | 83 | 2,00 | 4 | | 52,00\n"
         "Pecivo | | | | | | 100,00 | | 8,00 | 8 | | -92,00\n"
         "Vino | | | | | | | | 1,00 | | | 1,00\n"
         "\n"
         "UKUPNO: | 10,00 | 100,00 | 60,00 | 50,00 | | 150,00 | | 11,00 | | | -39,00"},
        {"the excess return: the return simulations with kilograms, production, orders and stock off",
         [](F& f) {
             f.cbPrikaziKilograme->setChecked(true);
             f.PageControl1->setCurrentIndex(2);
             f.cbSimulacijaPrekomjernogPovrata->click();
         },
         "PROIZVOD | POČETNO | OTPREMNICE | POVRATNICE | IZDATNICE | SIM. DOZV. MANJKA KOD POVRATA | SIM. "
         "PREKOMJERNOG POVRATA\n"
         "Količina | kg | Količina | kg | % | Količina | kg | % | Količina | kg | % | Količina | kg | % | "
         "Količina | "
         "kg\n"
         "Kruh | 10,00 | 5,00 | 50,00 | 25,00 | | 2,00 | 1,00 | 4 | | | 5 | 2,00 | 1,00 | | |\n"
         "Pecivo | | | 100,00 | 10,00 | | 8,00 | 0,80 | 8 | | | 5 | 5,00 | 0,50 | 3 | 3,00 | 0,30\n"
         "Vino | | | | | | 1,00 | | | | | | | | | 1,00 |\n"
         "\n"
         "UKUPNO: | 10,00 | 5,00 | 150,00 | 35,00 | | 11,00 | 1,80 | | | | | 7,00 | 1,50 | | 4,00 | 0,30"},
        {"the preparation shortage: production on with its amount, the deliveries and returns off",
         [](F& f) {
             f.cbPrikaziIznosSPDV->setChecked(true);
             f.cbSimulacijaDozvoljenogManjkaKodPripreme->click();
         },
         "PROIZVOD | POČETNO | PROIZVODNJA | SIM. DOZV. MANJKA KOD PRIPREME\n"
         "Količina | Količina | Iznos s PDV-om | % | Količina\n"
         "Kruh | 10,00 | 100,00 | 84,00 | 2 | 2,00\n"
         "\n"
         "UKUPNO: | 10,00 | 100,00 | 84,00 | | 2,00"},
        {"only the products ordered in an order period without orders: every row skipped",
         [](F& f) {
             f.cbAnalizaNarudzbenicaUPeriodu->click();
             f.dtpOdDatumaNarudzbenice->SetDate(QDate(2026, 5, 5));
             f.dtpDoDatumaNarudzbenice->SetDate(QDate(2026, 5, 5));
             f.cbAnalizaStanja->setChecked(false);
             for (QCheckBox* c :
                  {f.cbAnalizaPocetnogStanja, f.cbAnalizaProizvodnje, f.cbAnalizaRealizacijeNarudzbenica,
                   f.cbAnalizaOtpremnica, f.cbAnalizaPovratnica, f.cbAnalizaIzdatnica})
                 c->setChecked(false);
         },
         "PROIZVOD | NARUDŽBENICE | U PERIODU\n"
         "Količina | Količina\n"
         "\n"
         "UKUPNO: | |"},
        // The order period selects the orders, but orders and their realisation are not chosen:
        // the stock is that of the start state without them (Kruh 10 + 100 - 50 + 2 = 62) and the
        // delivery percentage has no orders to go by.
        {"the orders of an order period with the orders off: the stock without the orders",
         [](F& f) {
             f.cbAnalizaNarudzbenica->setChecked(false);
             f.cbAnalizaRealizacijeNarudzbenica->setChecked(false);
             f.cbAnalizaNarudzbenicaUPeriodu->click();
             f.dtpOdDatumaNarudzbenice->SetDate(QDate(2026, 5, 4));
             f.dtpDoDatumaNarudzbenice->SetDate(QDate(2026, 5, 4));
             f.cbPrikaziSamoNarudzbeniceUPeriodu->setChecked(false);
         },
         "PROIZVOD | POČETNO | PROIZVODNJA | U PERIODU | OTPREMNICE | POVRATNICE | IZDATNICE | STANJE\n"
         "Količina | Količina | Količina | Količina | % | Količina | % | Količina | Količina\n"
         "Kruh | 10,00 | 100,00 | 60,00 | 50,00 | | 2,00 | 4 | | 62,00\n"
         "Pecivo | | | | 100,00 | | 8,00 | 8 | | -92,00\n"
         "Vino | | | | | | 1,00 | | | 1,00\n"
         "\n"
         "UKUPNO: | 10,00 | 100,00 | 60,00 | 150,00 | | 11,00 | | | -29,00"},
        {"an order-number range without the order: its column empty, the orders and the rows as they were",
         [](F& f) {
             f.cbAnalizaNarudzbenicaUPeriodu->click();
             f.dtpOdDatumaNarudzbenice->SetDate(QDate(2026, 5, 4));
             f.dtpDoDatumaNarudzbenice->SetDate(QDate(2026, 5, 4));
             f.cbPrikaziSamoNarudzbeniceUPeriodu->setChecked(false);
             f.edtOdBroja->setText("8");
             f.edtDoBroja->setText("9");
             f.cbAnalizaStanja->setChecked(false);
             for (QCheckBox* c :
                  {f.cbAnalizaPocetnogStanja, f.cbAnalizaProizvodnje, f.cbAnalizaRealizacijeNarudzbenica,
                   f.cbAnalizaIzdatnica, f.cbAnalizaPovratnica})
                 c->setChecked(false);
         },
         "PROIZVOD | NARUDŽBENICE | U PERIODU | OTPREMNICE\n"
         "Količina | Količina | Količina | %\n"
         "Kruh | 60,00 | | 50,00 | 83\n"
         "Pecivo | | | 100,00 |\n"
         "\n"
         "UKUPNO: | 60,00 | | 150,00 |"},
        {"the order period's number range, customer and kind change only its own column",
         [](F& f) {
             f.cbAnalizaNarudzbenicaUPeriodu->click();
             f.dtpOdDatumaNarudzbenice->SetDate(QDate(2026, 5, 4));
             f.dtpDoDatumaNarudzbenice->SetDate(QDate(2026, 5, 4));
             f.cbPrikaziSamoNarudzbeniceUPeriodu->setChecked(false);
             f.leZaKupca->setCurrentIndex(f.leZaKupca->findText("Kupac d.o.o."));
             f.rbJednaNarudzbenica->click();
             f.edtOdBroja->setText("7");
             f.edtDoBroja->setText("8");
             f.cbAnalizaStanja->setChecked(false);
             for (QCheckBox* c :
                  {f.cbAnalizaPocetnogStanja, f.cbAnalizaProizvodnje, f.cbAnalizaRealizacijeNarudzbenica,
                   f.cbAnalizaIzdatnica, f.cbAnalizaPovratnica})
                 c->setChecked(false);
         },
         "PROIZVOD | NARUDŽBENICE | U PERIODU | OTPREMNICE\n"
         "Količina | Količina | Količina | %\n"
         "Kruh | 60,00 | 60,00 | 50,00 | 83\n"
         "Pecivo | | | 100,00 |\n"
         "\n"
         "UKUPNO: | 60,00 | 60,00 | 150,00 |"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        auto f = analiza();
        EXPECT_EQ(f->windowTitle(),
                  QString::fromUtf8("Prodaja - Analiza proizvodnje, narudžbenica, otpremnica i povratnica"));
        c.izbor(*f);
        f->btnPrikazi->click();
        EXPECT_EQ(tablica().toStdString(), c.tablica);
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
    }
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8(
        "<title>Prodaja - Analiza proizvodnje, narudžbenica, otpremnica i povratnica</title>")));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<b>Narudžbenice za kupca:</b>")));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<b>Narudžbenice u periodu:</b>")));
    EXPECT_TRUE(html.contains(QString::fromUtf8(
        "Narudžbenice &nbsp;Naručeno u periodu &nbsp;Otpremnice &nbsp;Interna zaduženja &nbsp;")));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<b>Ukupni pregled:</b>")));
}

TEST_F(AnalizaNarudzbi, TheIndividualViewHasABlockPerCustomerWithItsSubtotal) {
    auto f = analiza();
    f->PageControl1->setCurrentIndex(1);
    f->pregled->rbPregledPojedinacni->click();
    EXPECT_FALSE(f->pregled->pnlUkupnoPoslovniPartner->isEnabled());
    EXPECT_TRUE(f->pregled->pnlPojedinacnoPoslovniPartner->isEnabled());
    f->cbAnalizaStanja->setChecked(false);
    for (QCheckBox* c : {f->cbAnalizaPocetnogStanja, f->cbAnalizaProizvodnje, f->cbAnalizaNarudzbenica,
                         f->cbAnalizaRealizacijeNarudzbenica, f->cbAnalizaIzdatnica})
        c->setChecked(false);
    f->btnPrikazi->click();
    EXPECT_EQ(tablica().toStdString(), "PROIZVOD | OTPREMNICE | POVRATNICE\n"
                                       "Količina | % | Količina | %\n"
                                       "KUPAC: Drugi kupac\n"
                                       "Vino | | | 1,00 |\n"
                                       "UKUPNO ZA KUPCA: | | | 1,00 |\n"
                                       "\n"
                                       "KUPAC: Kupac d.o.o.\n"
                                       "Kruh | 50,00 | | 2,00 | 4\n"
                                       "Pecivo | 100,00 | | 8,00 | 8\n"
                                       "UKUPNO ZA KUPCA: | 150,00 | | 10,00 |\n"
                                       "\n"
                                       "\n"
                                       "UKUPNO: | 150,00 | | 11,00 |");
    // A customer range of one customer.
    f->leOdKupca->setCurrentIndex(f->leOdKupca->findText("Drugi kupac"));
    EXPECT_TRUE(f->rbPojedinacnoOdDoKupca->isChecked());
    EXPECT_EQ(f->leDoKupca->currentText(), "Drugi kupac");
    f->btnPrikazi->click();
    EXPECT_EQ(tablica().toStdString(), "PROIZVOD | OTPREMNICE | POVRATNICE\n"
                                       "Količina | % | Količina | %\n"
                                       "KUPAC: Drugi kupac\n"
                                       "Vino | | | 1,00 |\n"
                                       "UKUPNO ZA KUPCA: | | | 1,00 |\n"
                                       "\n"
                                       "\n"
                                       "UKUPNO: | | | 1,00 |");
    EXPECT_TRUE(izvjestaj().contains("Za kupca: Drugi kupac"));
    // The same customer in two units: a block in each (Centar: a delivery of Kruh 10 for 21.00).
    const QString c = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, Broj, Godina, Datum, PoslovniPartnerID) SELECT " +
                         q(ro) + ", " + q(centar) + ", ID, 2, 2026, '2026-05-06', " + q(kupac) +
                         " FROM FakturiranjeDokumenti WHERE Naziv = 'Otpremnica'");
    linija(c, kruh, "NULL", "10", "21", "5");
    f->leOdKupca->setCurrentIndex(f->leOdKupca->findText("Kupac d.o.o."));
    f->btnPrikazi->click();
    EXPECT_EQ(tablica().toStdString(), "PROIZVOD | OTPREMNICE | POVRATNICE\n"
                                       "Količina | % | Količina | %\n"
                                       "KUPAC: Kupac d.o.o.\n"
                                       "Kruh | 10,00 | | |\n"
                                       "UKUPNO ZA KUPCA: | 10,00 | | |\n"
                                       "\n"
                                       "KUPAC: Kupac d.o.o.\n"
                                       "Kruh | 50,00 | | 2,00 | 4\n"
                                       "Pecivo | 100,00 | | 8,00 | 8\n"
                                       "UKUPNO ZA KUPCA: | 150,00 | | 10,00 |\n"
                                       "\n"
                                       "\n"
                                       "UKUPNO: | 160,00 | | 10,00 |");
    // Back to the total view: the range is emptied.
    f->pregled->rbPregledUkupni->click();
    EXPECT_EQ(f->leOdKupca->currentIndex(), -1);
    EXPECT_TRUE(f->pregled->rbPojedinacnoPoslovniPartnerSvi->isChecked());
}

TEST_F(AnalizaNarudzbi, TheKindAndSimulationBoxesKeepEachOtherConsistent) {
    auto f = analiza();
    using F = TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica;
    const std::vector<std::pair<const char*, QCheckBox* F::*>> okviri = {
        {"Poc", &F::cbAnalizaPocetnogStanja},
        {"Pro", &F::cbAnalizaProizvodnje},
        {"Nar", &F::cbAnalizaNarudzbenica},
        {"Rea", &F::cbAnalizaRealizacijeNarudzbenica},
        {"Otp", &F::cbAnalizaOtpremnica},
        {"Pov", &F::cbAnalizaPovratnica},
        {"Doz", &F::cbAnalizaDozvoljeniPovrat},
        {"Izd", &F::cbAnalizaIzdatnica},
        {"Int", &F::cbAnalizaInternihZaduzenja},
        {"Sta", &F::cbAnalizaStanja},
        {"SimPovrat", &F::cbSimulacijaDozvoljenogManjkaKodPovrata},
        {"SimPrekomjerni", &F::cbSimulacijaPrekomjernogPovrata},
        {"SimPriprema", &F::cbSimulacijaDozvoljenogManjkaKodPripreme},
    };
    const auto ukljuceni = [&] {
        QStringList l;
        for (const auto& [ime, c] : okviri)
            if (((*f).*c)->isChecked())
                l << ime;
        return l.join(' ').toStdString();
    };
    EXPECT_EQ(ukljuceni(), "Poc Pro Nar Rea Otp Pov Izd Int Sta");
    // Each click in turn, with what the boxes show afterwards.
    const struct {
        QCheckBox* F::*klik;
        const char* poslije;
    } koraci[] = {
        {&F::cbSimulacijaPrekomjernogPovrata, "Poc Otp Pov Izd Int SimPovrat SimPrekomjerni"},
        {&F::cbAnalizaDozvoljeniPovrat, "Poc Otp Pov Doz Izd Int SimPovrat"},
        {&F::cbAnalizaStanja, "Poc Pro Otp Pov Doz Izd Int Sta"},
        {&F::cbSimulacijaDozvoljenogManjkaKodPovrata, "Poc Otp Pov Doz Izd Int SimPovrat"},
        {&F::cbAnalizaNarudzbenica, "Poc Nar Otp Pov Doz Izd Int"},
        {&F::cbSimulacijaDozvoljenogManjkaKodPripreme, "Poc Pro Int SimPriprema"},
        {&F::cbSimulacijaDozvoljenogManjkaKodPripreme, "Poc Pro Int"},
    };
    for (const auto& k : koraci) {
        ((*f).*(k.klik))->click();
        EXPECT_EQ(ukljuceni(), k.poslije);
    }
}

TEST_F(AnalizaNarudzbi, ARunWithoutAFlowKindIsRefusedAndTheDecimalsAreCorrected) {
    auto f = analiza();
    f->edtBrojDecimalaIznosi->setText("5");
    f->edtBrojDecimalaKolicine->setText("x");
    f->edtBrojDecimalaPostotci->setText("1");
    f->cbAnalizaStanja->setChecked(false);
    for (QCheckBox* c : {f->cbAnalizaPocetnogStanja, f->cbAnalizaProizvodnje, f->cbAnalizaNarudzbenica,
                         f->cbAnalizaRealizacijeNarudzbenica, f->cbAnalizaOtpremnica, f->cbAnalizaPovratnica,
                         f->cbAnalizaIzdatnica})
        c->setChecked(false);
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste izabrali niti jednu vrstu analize.");
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    EXPECT_EQ(f->edtBrojDecimalaIznosi->text(), "2");
    EXPECT_EQ(f->edtBrojDecimalaKolicine->text(), "0");
    EXPECT_EQ(f->edtBrojDecimalaPostotci->text(), "1");
    // Deliveries at no decimals for quantities and one for percentages; an empty period has no rows.
    f->cbAnalizaOtpremnica->setChecked(true);
    f->cbAnalizaNarudzbenica->setChecked(true);
    f->btnPrikazi->click();
    EXPECT_EQ(tablica().toStdString(), "PROIZVOD | NARUDŽBENICE | OTPREMNICE\n"
                                       "Količina | Količina | %\n"
                                       "Kruh | 60 | 50 | 83,3\n"
                                       "Pecivo | | 100 |\n"
                                       "\n"
                                       "UKUPNO: | 60 | 150 |");
    f->dtpOdDatuma->SetDate(QDate(2026, 6, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 6, 30));
    f->btnPrikazi->click();
    EXPECT_EQ(tablica().toStdString(), "PROIZVOD | NARUDŽBENICE | OTPREMNICE\n"
                                       "Količina | Količina | %\n"
                                       "\n"
                                       "UKUPNO: | | |");
    // A number bound that is no whole number.
    f->cbAnalizaNarudzbenicaUPeriodu->click();
    f->edtOdBroja->setText("1");
    f->edtDoBroja->setText("2,5");
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Broj narudžbenice mora biti cijeli broj."));
    // One unit chosen without a unit: a silent stop.
    f->edtDoBroja->setText("2");
    f->grpPoslovnaJedinica->le->setCurrentIndex(-1);
    f->grpPoslovnaJedinica->rbJedna->setChecked(true);
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

namespace {

// The rows of the sales overview and analysis's table.
QString tablicaPregleda(const QString& html) {
    const int od = html.indexOf("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">");
    if (od < 0)
        return "<none>";
    return spojiRedove(celijeRedova(html.mid(od, html.indexOf("</table>", od) - od)));
}

} // namespace

// Centar 10.-11.3. at the last receipt prices (Sok 5.00, Kruh 0.80, none for Dostava), worked by hand:
//   Dostava 1 for 3.00 at 25 %: base 2.40, VAT 0.60, no purchase value: RUC 0
//   Kruh 14 for 35.00 at 5 %: base 33.33, VAT 1.67, purchase 14 x 0.80 = 11.20, difference 22.13, RUC 197.62
//   % Sok 4 for 97.50 at 25 %: base 78.00, VAT 19.50, purchase 4 x 5.00 = 20.00, difference 58.00, RUC 290 %
//   total: 19 pieces, purchase 31.20, difference 82.53, RUC 82.53 / 31.20 = 264.53 %, tax 21.77, 135.50
TEST_F(AnalizeProdajeIII, TheSalesAnalysisSetsThePurchaseValueAgainstTheBaseOfEachItem) {
    auto f = otvori<TfrmFakturiranjeIspisPregledIAnalizaProdaje>(
        "TfrmFakturiranjeIspisPregledIAnalizaProdaje", "Prodaja");
    EXPECT_EQ(f->windowTitle(), "Prodaja - Pregled i analiza prodaje");
    // Opened from the sales ribbon: the last purchase price; both dates today.
    EXPECT_TRUE(f->rbCijenaZadnjaNabavna->isChecked());
    EXPECT_EQ(f->OdDatuma(), QDate::currentDate());
    EXPECT_EQ(f->DoDatuma(), QDate::currentDate());
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
    f->dtpOdDatumaExit();
    EXPECT_EQ(f->DoDatuma(), QDate(2026, 3, 10));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 11));
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    EXPECT_EQ(tablicaPregleda(html).toStdString(),
              "R.br. | Oznaka | Naziv | Mjera | Količina | Nabavni iznos | Razlika u cijeni | RUC % | Porez "
              "iznos | "
              "Iznos\n"
              "1. | D1 | Dostava | | 1,00 | 0,00 | 2,40 | 0,00 | 0,60 | 3,00\n"
              "2. | K2 | Kruh | | 14,00 | 11,20 | 22,13 | 197,62 | 1,67 | 35,00\n"
              "3. | S1 | Sok | | 4,00 | 20,00 | 58,00 | 290,00 | 19,50 | 97,50\n"
              "UKUPNO: | 19,00 | 31,20 | 82,53 | 264,53 | 21,77 | 135,50");
    EXPECT_TRUE(html.contains("<title>Prodaja - Pregled prodaje</title>"));
    EXPECT_TRUE(html.contains("<h1>Prodaja: Pregled i analiza prodaje</h1>"));
    EXPECT_TRUE(html.contains("<b>Nabavna cijena:</b>"));
    EXPECT_TRUE(html.contains("Po zadnjoj nabavnoj cijeni"));
    EXPECT_TRUE(html.contains("<b>Valuta:</b>"));
    EXPECT_TRUE(html.contains(QString::fromUtf8(
        "Usluga &nbsp;Komisiona roba &nbsp;Roba &nbsp;Proizvod &nbsp;Poluproizvod &nbsp;Trgovačka roba "
        "&nbsp;Repromaterijal &nbsp;Ambalaža &nbsp;Neoznačeno &nbsp;Opasna kemikalija &nbsp;Osnovna roba "
        "&nbsp;Izvedena roba &nbsp;")));
    // One customer (R4 and R6 of Kupac d.o.o.: Sok 2 for 40.00, base 32.00, VAT 8.00, purchase 2 x 5.00):
    // its organisational units open with it.
    f->PageControl1->setCurrentIndex(1);
    f->pregled->rbPregledPojedinacni->click();
    EXPECT_FALSE(f->pnlPojedinacnoPoslovniPartnerOrgJedinica->isEnabled());
    f->lePojedinacnoKupac->setCurrentIndex(f->lePojedinacnoKupac->findText("Kupac d.o.o."));
    EXPECT_TRUE(f->rbPojedinacnoZaKupca->isChecked());
    EXPECT_TRUE(f->pnlPojedinacnoPoslovniPartnerOrgJedinica->isEnabled());
    EXPECT_TRUE(f->rbPojedinacnoKupacOrgJedinicaSve->isChecked());
    f->btnPrikazi->click();
    EXPECT_EQ(tablicaPregleda(izvjestaj()).section('\n', 1).toStdString(),
              "1. | S1 | Sok | | 2,00 | 10,00 | 22,00 | 220,00 | 8,00 | 40,00\n"
              "UKUPNO: | 2,00 | 10,00 | 22,00 | 220,00 | 8,00 | 40,00");
    EXPECT_TRUE(izvjestaj().contains(QString::fromUtf8("Pojedinačni pregled za kupca: Kupac d.o.o.")));
    // A customer left in the edit while all customers are chosen: a silent stop.
    f->pregled->rbPojedinacnoPoslovniPartnerSvi->setChecked(true);
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    f->pregled->rbPregledUkupni->click();
    EXPECT_EQ(f->lePojedinacnoKupac->currentIndex(), -1);
    // An empty to-date: refused, the user put back on the from-date, nothing written.
    f->PageControl1->setCurrentIndex(3);
    f->cbKolicina->setFocus();
    f->dtpDoDatuma->SetDate(QVariant());
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Neispravno upisan datum.");
    EXPECT_EQ(f->focusWidget(), f->dtpOdDatuma);
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    // An empty period: the head and zero totals.
    f->dtpOdDatuma->SetDate(QDate(2026, 6, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 6, 30));
    f->btnPrikazi->click();
    EXPECT_EQ(tablicaPregleda(izvjestaj()).toStdString(),
              "R.br. | Oznaka | Naziv | Mjera | Količina | Nabavni iznos | Razlika u cijeni | RUC % | Porez "
              "iznos | "
              "Iznos\n"
              "UKUPNO: | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00");
}

// Sjever 12.-13.3. at the stored purchase amounts (none): the difference is the base.
//   Kruh 4 for 8.40 at 5 %: base 8.00, tax 0.40;  Pivo 1 for 5.12 at 25 % + 3 %: base 4.00, tax 1.12
//   Sok 5 for 50.00 at 25 %: base 40.00, tax 10.00;  Vino 1 for 10.24 at 25 % + 3 %: base 8.00, tax 2.24
TEST_F(AnalizeProdajeIII, TheSalesAnalysisOfThePurchasingModuleFollowsItsFiltersAndName) {
    using F = TfrmFakturiranjeIspisPregledIAnalizaProdaje;
    const struct {
        const char* slucaj;
        std::function<void(F&)> izbor;
        const char* naziv;
        const char* tablica;
    } slucajevi[] = {
        {"every kind, a commission statement", [](F& f) { f.cbKomisionaOdjava->setChecked(true); },
         "Pregled i analiza prodaje - Komisiona odjava",
         "R.br. | Oznaka | Naziv | Mjera | Količina | Nabavni iznos | Razlika u cijeni | RUC % | Porez iznos "
         "| "
         "Iznos\n"
         "1. | K2 | Kruh | | 4,00 | 0,00 | 8,00 | 0,00 | 0,40 | 8,40\n"
         "2. | P1 | Pivo | | 1,00 | 0,00 | 4,00 | 0,00 | 1,12 | 5,12\n"
         "3. | S1 | Sok | | 5,00 | 0,00 | 40,00 | 0,00 | 10,00 | 50,00\n"
         "4. | V1 | Vino | | 1,00 | 0,00 | 8,00 | 0,00 | 2,24 | 10,24\n"
         "UKUPNO: | 11,00 | 0,00 | 60,00 | 0,00 | 13,76 | 73,76"},
        {"products only, a consignment statement after a commission one",
         [](F& f) {
             f.cbKomisionaOdjava->setChecked(true);
             f.cbKonsignacijskaOdjava->setChecked(true);
             OznaceneVrste o{};
             o[3] = true;
             f.vrste.Postavi(o);
         },
         "Pregled i analiza prodaje - Konsignacijska odjava",
         "R.br. | Oznaka | Naziv | Mjera | Količina | Nabavni iznos | Razlika u cijeni | RUC % | Porez iznos "
         "| "
         "Iznos\n"
         "1. | K2 | Kruh | | 4,00 | 0,00 | 8,00 | 0,00 | 0,40 | 8,40\n"
         "UKUPNO: | 4,00 | 0,00 | 8,00 | 0,00 | 0,40 | 8,40"},
        {"no kind and no column: no kind filter, no total caption",
         [](F& f) {
             f.vrste.Postavi(OznaceneVrste{});
             for (QCheckBox* c : {f.cbKolicina, f.cbRazlikeUCijeni, f.cbPostotakRUC, f.cbPorezIznos,
                                  f.cbUkupanIznos, f.cbNabavniIznos})
                 c->setChecked(false);
         },
         "Pregled i analiza prodaje",
         "R.br. | Oznaka | Naziv | Mjera\n"
         "1. | K2 | Kruh |\n"
         "2. | P1 | Pivo |\n"
         "3. | S1 | Sok |\n"
         "4. | V1 | Vino |\n"
         ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        auto f = otvori<F>("TfrmFakturiranjeIspisPregledIAnalizaProdaje", "Nabava");
        EXPECT_EQ(f->windowTitle(), "Nabava - Pregled i analiza prodaje");
        EXPECT_TRUE(f->rbCijenaNabavna->isChecked());
        f->Izaberi(*f->grpPoslovnaJedinica, sjever);
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
        c.izbor(*f);
        f->btnPrikazi->click();
        const QString html = izvjestaj();
        EXPECT_EQ(tablicaPregleda(html).toStdString(), c.tablica);
        EXPECT_TRUE(html.contains("<h1>Nabava: " + QString::fromUtf8(c.naziv) + "</h1>"));
        EXPECT_TRUE(html.contains("<title>Nabava - Pregled prodaje</title>"));
        EXPECT_EQ(html.contains("Vrsta robe:"),
                  QString(c.slucaj).startsWith("every") || QString(c.slucaj).startsWith("products"));
    }
}

TEST_F(AnalizeProdajeIII, TheSalesAnalysisAtThePlannedPriceAsksForTheUnitsPriceLists) {
    auto f = otvori<TfrmFakturiranjeIspisPregledIAnalizaProdaje>(
        "TfrmFakturiranjeIspisPregledIAnalizaProdaje", "Proizvodnja");
    EXPECT_TRUE(f->rbCijenaNabavna->isChecked());
    f->rbCijenaPlanska->click();
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 11));
    // One unit without a planned list: refused with its name.
    f->Izaberi(*f->grpPoslovnaJedinica, centar);
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Izabrali ste izvješće po planskoj cijeni\r\na niste definirali "
                                "planski cjenik u poslovnoj jedinici \r\nCentar"));
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    // All units: the list of those without one and a question; "No" shows nothing.
    f->grpPoslovnaJedinica->rbSve->click();
    seam.clear();
    seam.answer(QMessageBox::No);
    f->btnPrikazi->click();
    ASSERT_FALSE(seam.shown().isEmpty());
    EXPECT_EQ(
        seam.lastText(),
        QString::fromUtf8("Izabrali ste izvješće po planskoj cijeni za sve poslovne jedinice\r\na nisu "
                          "definirani planski cjenici u ovim poslovnim jedinicama:\r\n\r\n- Centar\r\n- "
                          "Sjever\r\n\r\nŽelite prikazati izvješće?"));
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    // "Yes": the report at planned prices of none, so no purchase value.
    seam.answer(QMessageBox::Yes);
    f->btnPrikazi->click();
    EXPECT_EQ(tablicaPregleda(izvjestaj()).split('\n').last().toStdString(),
              "UKUPNO: | 19,00 | 0,00 | 113,73 | 0,00 | 21,77 | 135,50");
    EXPECT_TRUE(izvjestaj().contains("Po planskoj cijeni"));
}

// Centar 10.-11.3. by customers: Kupac d.o.o. (an internal unit, in the group "Veleprodaja") bought
// Sok 2 for 40.00 (R4, R6: base 32.00, VAT 8.00, purchase 2 x 5.00); the rest has no customer
// (external): Dostava as before, Kruh as before, Sok 2 for 57.50 (base 46.00, VAT 11.50, purchase
// 10.00, difference 36.00, RUC 360 %); total purchase 21.20, difference 60.53, RUC 285.53 %.
TEST_F(AnalizeProdajeIII, TheSalesAnalysisByCustomerKindAndGroup) {
    using F = TfrmFakturiranjeIspisPregledIAnalizaProdaje;
    vlasnik().Execute(
        "DELETE FROM GrupePoslovnihPartneraStavke; DELETE FROM GrupePoslovnihPartneraZaglavlja; UPDATE "
        "PoslovniPartneri SET InternaOrganizacijskaJedinica = 1 WHERE ID = " +
        q(kupac));
    const QString grupa = id("INSERT INTO GrupePoslovnihPartneraZaglavlja (Naziv) VALUES ('Veleprodaja')");
    vlasnik().Execute("INSERT INTO GrupePoslovnihPartneraStavke (ZaglavljeID, PoslovniPartnerID) VALUES (" +
                      q(grupa) + ", " + q(kupac) + ")");
    const char* kupca = "1. | S1 | Sok | | 2,00 | 10,00 | 22,00 | 220,00 | 8,00 | 40,00\n"
                        "UKUPNO: | 2,00 | 10,00 | 22,00 | 220,00 | 8,00 | 40,00";
    const struct {
        const char* slucaj;
        std::function<void(F&)> izbor;
        const char* vrsta; // the parameter row of the view
        const char* redovi;
    } slucajevi[] = {
        {"a partner group",
         [](F& f) { f.pregled->leGrupaPP->setCurrentIndex(f.pregled->leGrupaPP->findText("Veleprodaja")); },
         "Ukupna realizacija za grupu poslovnih partnera: Veleprodaja", kupca},
        {"internal units", [](F& f) { f.pregled->rbUkupnoPoslovniPartnerInterni->click(); },
         "Ukupna realizacija za interne poslovne jedinice", kupca},
        {"individually, internal units",
         [](F& f) {
             f.pregled->rbPregledPojedinacni->click();
             f.pregled->rbPojedinacnoPoslovniPartnerInterni->click();
         },
         "Pojedinačni pregled za interne poslovne jedinice", kupca},
        {"external partners and sales without a customer",
         [](F& f) { f.pregled->rbUkupnoPoslovniPartnerVanjski->click(); },
         "Ukupna realizacija za vanjske poslovne partnere",
         "1. | D1 | Dostava | | 1,00 | 0,00 | 2,40 | 0,00 | 0,60 | 3,00\n"
         "2. | K2 | Kruh | | 14,00 | 11,20 | 22,13 | 197,62 | 1,67 | 35,00\n"
         "3. | S1 | Sok | | 2,00 | 10,00 | 36,00 | 360,00 | 11,50 | 57,50\n"
         "UKUPNO: | 17,00 | 21,20 | 60,53 | 285,53 | 13,77 | 95,50"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        auto f = otvori<F>("TfrmFakturiranjeIspisPregledIAnalizaProdaje", "Prodaja");
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 11));
        c.izbor(*f);
        if (QString(c.slucaj) == "a partner group") {
            EXPECT_TRUE(f->pregled->rbUkupnoGrupaPP->isChecked());
        }
        f->btnPrikazi->click();
        const QString html = izvjestaj();
        EXPECT_EQ(tablicaPregleda(html).section('\n', 1).toStdString(), c.redovi);
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.vrsta))) << html.toStdString();
    }
}

// A delivery line at a VAT rate of -100 % divides its amount by zero in the statement: the read
// fails, the user is told so, the page begun is ended and shown, and "&Prikaži" works again.
TEST_F(AnalizaNarudzbi, AFailedReadIsReportedAndThePageEnded) {
    const QString o = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, Broj, Godina, Datum, PoslovniPartnerID) SELECT " +
                         q(ro) + ", " + q(sjever) + ", ID, 2, 2026, '2026-05-06', " + q(kupac) +
                         " FROM FakturiranjeDokumenti WHERE Naziv = 'Otpremnica'");
    linija(o, kruh, "NULL", "1", "2", "-100");
    auto f = analiza();
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().startsWith("Dohvat podataka nije uspio!\r\n\r\n"))
        << seam.lastText().toStdString();
    const QString html = izvjestaj();
    EXPECT_TRUE(html.contains(QString::fromUtf8("<b>Analiza za:</b>")));
    EXPECT_FALSE(html.contains("UKUPNO:"));
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    // Without the faulty line the same window runs again.
    vlasnik().Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = " + q(o));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_TRUE(izvjestaj().contains("UKUPNO:"));
}

// Centar's planned list: Kruh's last line 1.00 less 20 % = 0.80 (an older line at 2.00), Sok 6.25
// less 20 % = 5.00, nothing for Dostava: the purchase values of the last-receipt table above.
TEST_F(AnalizeProdajeIII, TheSalesAnalysisAtThePlannedPriceTakesTheListsLastLineLessItsDiscount) {
    const QString eur = conn.ExecuteScalar("SELECT ID FROM Valute WHERE TroslovnaOznaka = 'EUR'").toString();
    const QString cjenik =
        id("INSERT INTO FakturiranjeUgovorniCjenikZaglavlja (RadnaOrganizacijaID, Oznaka, Naziv, ValutaID) "
           "VALUES (" +
           q(ro) + ", 'P1', 'Planski 2026', " + q(eur) + ")");
    vlasnik().Execute("INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                      "Rabat) VALUES (" +
                      q(cjenik) + ", 2, " + q(kruh) + ", 1, 20), (" + q(cjenik) + ", 1, " + q(kruh) +
                      ", 2, 0), (" + q(cjenik) + ", 1, " + q(sok) + ", 6.25, 20)");
    vlasnik().Execute("UPDATE FakturiranjePoslovneJedinice SET RobnoPlanskiCjenikID = " + q(cjenik) +
                      " WHERE ID = " + q(centar));
    auto f = otvori<TfrmFakturiranjeIspisPregledIAnalizaProdaje>(
        "TfrmFakturiranjeIspisPregledIAnalizaProdaje", "Prodaja");
    f->rbCijenaPlanska->click();
    f->Izaberi(*f->grpPoslovnaJedinica, centar);
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 11));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_EQ(tablicaPregleda(izvjestaj()).section('\n', 1).toStdString(),
              "1. | D1 | Dostava | | 1,00 | 0,00 | 2,40 | 0,00 | 0,60 | 3,00\n"
              "2. | K2 | Kruh | | 14,00 | 11,20 | 22,13 | 197,62 | 1,67 | 35,00\n"
              "3. | S1 | Sok | | 4,00 | 20,00 | 58,00 | 290,00 | 19,50 | 97,50\n"
              "UKUPNO: | 19,00 | 31,20 | 82,53 | 264,53 | 21,77 | 135,50");
    EXPECT_TRUE(izvjestaj().contains("Po planskoj cijeni"));
}

// The sales overview and the goods turnover printed on the receipt printer are prints of their
// own: they start with the printer's reset (ESC @) and its character table (ESC t 45 for 1250),
// once, however many days the turnover has; the header's Croatian letters come in 1250 ("Č" C8,
// "Š" 8A).
TEST_F(AnalizeProdajeIII, TheReceiptPrinterReportsStartWithThePrintersResetAndCodePage) {
    vlasnik().Execute("DELETE FROM POSPrinteri");
    vlasnik().Execute("INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica, POSSaldoZakljucakZaglavlje) "
                      "VALUES (1, 'Epson', '1250', 'KAVANA ČAŠA')");
    framework::izvjestaj::reportEnvironment().oznakaPosPrintera = 1;
    const auto vrati = qScopeGuard([this] {
        framework::izvjestaj::reportEnvironment().oznakaPosPrintera = 0;
        vlasnik().Execute("DELETE FROM POSPrinteri");
    });
    const QByteArray pocetak("\x1B\x40\x1B\x74\x2D"
                             "KAVANA \xC8"
                             "A\x8A"
                             "A\r\n",
                             18);
    const struct {
        const char* izvjestaj;
        int zaglavlja; // the header: once, or once per day
        std::function<void()> ispisi;
    } slucajevi[] = {
        {"sales overview", 1,
         [this] {
             auto f = otvori<TfrmFakturiranjeIspisPregledProdaje>("TfrmFakturiranjeIspisPregledProdaje",
                                                                  "POS blagajna");
             f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
             f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
             f->rbVrstaIspisaTXT->setChecked(true);
             f->btnPrikazi->click();
         }},
        {"goods turnover of two days", 2,
         [this] {
             auto f = otvori<TfrmFakturiranjeIspisPrometIZakljucnoStanje>(
                 "TfrmFakturiranjeIspisPrometIZakljucnoStanje", "POS blagajna");
             f->dtpOdDatuma->SetDate(QDate(2026, 3, 12));
             f->dtpDoDatuma->SetDate(QDate(2026, 3, 13));
             f->rbVrstaIspisaTXT->setChecked(true);
             f->btnPrikazi->click();
         }},
    };
    seam.allowUnscriptedNotices(true);
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.izvjestaj);
        s.ispisi();
        QFile datoteka(framework::izvjestaj::reportEnvironment().reportFile(true));
        ASSERT_TRUE(datoteka.open(QIODevice::ReadOnly));
        const QByteArray ispis = datoteka.readAll();
        EXPECT_TRUE(ispis.startsWith(pocetak)) << ispis.left(24).toHex(' ').toStdString();
        EXPECT_EQ(ispis.count("\x1B\x40"), 1);
        EXPECT_EQ(ispis.count("KAVANA"), s.zaglavlja) << "the header of each day";
    }
}

// The sales analysis reads under its window "Dohvat podataka..." (no bar, animation or cancel);
// a read that times out while the headers are held says so with the time-out's text, the window
// closes and "&Prikaži" works again.
TEST_F(AnalizeProdajeIII, TheSalesAnalysisReadsUnderItsWindowAndSaysWhenTheReadFails) {
    auto f = otvori<TfrmFakturiranjeIspisPregledIAnalizaProdaje>(
        "TfrmFakturiranjeIspisPregledIAnalizaProdaje", "Prodaja");
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 10));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 11));
    {
        ProzoriTijekomUpita prozori(conn);
        prozori.prati("AS ZadnjaUlaznaNabavnaCijena");
        f->btnPrikazi->click();
        EXPECT_EQ(prozori.kod("AS ZadnjaUlaznaNabavnaCijena"),
                  "Pregled i analiza prodaje: Dohvat podataka...");
    }
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(izvjestaj().contains("UKUPNO:"));
    {
        ZakljucanaZaglavlja zakljucana(conn, vlasnik(), "FakturiranjeZaglavlja");
        seam.clear();
        f->btnPrikazi->click();
    }
    EXPECT_EQ(seam.lastText(), "Dohvat podataka nije uspio!\r\n\r\nVrijeme izvršavanja upita je isteklo, "
                               "poslužitelj baze podataka nije stigao odgovoriti.");
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

// Each report reads its data under its own window "Dohvat podataka..." (no bar, animation or
// cancel), closed before its page is written; a read that times out while the owner holds the
// table it reads closes the window, tells the report's message with the time-out in Croatian and
// leaves "&Prikaži" usable.
TEST_F(AnalizeProdajeIII, EachReportReadsUnderItsWindowAndSaysWhenTheReadTimesOut) {
    std::vector<std::unique_ptr<QWidget>> preglednici;
    auto& otvaranje = framework::izvjestaj::reportEnvironment().openMdiForm;
    const auto staro = otvaranje;
    const auto vrati = qScopeGuard([&] { otvaranje = staro; });
    otvaranje = [&](QWidget* w) { preglednici.emplace_back(w); };
    const QString isteklo = QString::fromUtf8(
        "Vrijeme izvršavanja upita je isteklo, poslužitelj baze podataka nije stigao odgovoriti.");
    const auto razdoblje = [](TfrmDijalogAnalize& f, QDate od, QDate do_) {
        f.dtpOdDatuma->SetDate(od);
        f.dtpDoDatuma->SetDate(do_);
    };
    const struct {
        const char* prozor;  // caption and text of the reading window
        const char* tablica; // the table the report's statement reads
        const char* greska;  // the report's message before the time-out ("": the time-out alone)
        std::function<std::unique_ptr<TfrmDijalogAnalize>()> otvoriIzvjestaj;
    } slucajevi[] = {
        {"Pregled prodaje: Dohvat podataka...", "FakturiranjeZaglavlja", "",
         [&] {
             auto f = otvori<TfrmFakturiranjeIspisPregledProdaje>("TfrmFakturiranjeIspisPregledProdaje",
                                                                  "Prodaja");
             f->Izaberi(*f->grpPoslovnaJedinica, sjever);
             razdoblje(*f, QDate(2026, 3, 12), QDate(2026, 3, 13));
             return std::unique_ptr<TfrmDijalogAnalize>(std::move(f));
         }},
        {"Rekapitulacija fakturiranja: Dohvat podataka...", "FakturiranjeZaglavlja",
         "Dohvat podataka nije uspio!",
         [&] {
             auto f = otvori<TfrmFakturiranjeIspisRekapitulacijaFakturiranja>(
                 "TfrmFakturiranjeIspisRekapitulacijaFakturiranja", "Prodaja");
             f->Izaberi(*f->grpPoslovnaJedinica, sjever);
             razdoblje(*f, QDate(2026, 3, 12), QDate(2026, 3, 13));
             return std::unique_ptr<TfrmDijalogAnalize>(std::move(f));
         }},
        {"Knjiga prometa po karticama: Dohvat podataka...", "FakturiranjeZaglavlja",
         "Greška u dohvatu podataka.",
         [&] {
             auto f = otvori<TfrmFakturiranjeIspisKnjigaPrometaPoKarticama>(
                 "TfrmFakturiranjeIspisKnjigaPrometaPoKarticama", "Prodaja");
             f->grpPoslovnaJedinica->rbSve->click();
             razdoblje(*f, QDate(2026, 3, 10), QDate(2026, 3, 13));
             return std::unique_ptr<TfrmDijalogAnalize>(std::move(f));
         }},
        {"Rekapitulacija poreza: Dohvat podataka...", "FakturiranjeZaglavlja", "Dohvat podataka nije uspio!",
         [&] { return std::unique_ptr<TfrmDijalogAnalize>(rekapitulacija()); }},
        {"Obračun poreza na potrošnju (Obrazac PP-MI-PO): Dohvat podataka...", "FakturiranjeRoba", "",
         [&] {
             auto f = otvori<TfrmFakturiranjeIspisObracunPorezaNaPotrosnju>(
                 "TfrmFakturiranjeIspisObracunPorezaNaPotrosnju", "POS blagajna");
             razdoblje(*f, QDate(2026, 3, 1), QDate(2026, 3, 31));
             f->dtpDatumSastavljanja->SetDate(QDate(2026, 4, 5));
             return std::unique_ptr<TfrmDijalogAnalize>(std::move(f));
         }},
        {"Generiranje izvještaja: Dohvat podataka u tijeku...", "FakturiranjeRoba", "",
         [&] {
             auto f = otvori<TfrmFakturiranjeIspisPrometIZakljucnoStanje>(
                 "TfrmFakturiranjeIspisPrometIZakljucnoStanje", "POS blagajna");
             f->cbSamoRobaSPrometom->setChecked(true);
             razdoblje(*f, QDate(2026, 3, 12), QDate(2026, 3, 13));
             return std::unique_ptr<TfrmDijalogAnalize>(std::move(f));
         }},
    };
    seam.allowUnscriptedNotices(true);
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prozor);
        auto f = c.otvoriIzvjestaj();
        ASSERT_TRUE(f);
        {
            ProzoriTijekomUpita prozori(conn);
            f->btnPrikazi->click();
            ASSERT_FALSE(prozori.promjene.isEmpty());
            EXPECT_EQ(prozori.promjene.first().toStdString(), QString::fromUtf8(c.prozor).toStdString());
        }
        EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
        {
            ZakljucanaZaglavlja zakljucana(conn, vlasnik(), QString::fromLatin1(c.tablica));
            seam.clear();
            f->btnPrikazi->click();
        }
        EXPECT_EQ(seam.lastText().toStdString(),
                  (*c.greska ? QString::fromUtf8(c.greska) + "\r\n\r\n" + isteklo : isteklo).toStdString());
        EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
        EXPECT_TRUE(f->btnPrikazi->isEnabled());
    }
}

// The stock overview reads its lists and its first grid under its window "Dohvat podataka u
// tijeku..." with the hourglass, both gone once it is open.
TEST_F(AnalizeProdajeIII, TheStockOverviewOpensUnderItsReadingWindow) {
    std::unique_ptr<TfrmFakturiranjePregledStanjaZaliha> f;
    {
        ProzoriTijekomUpita prozori(conn);
        prozori.prati("FROM FakturiranjeRoba");
        f = otvori<TfrmFakturiranjePregledStanjaZaliha>("TfrmFakturiranjePregledStanjaZaliha", "Prodaja");
        EXPECT_EQ(prozori.kod("FROM FakturiranjeRoba"), "Pregled stanja zaliha: Dohvat podataka u tijeku...");
        EXPECT_EQ(prozori.promjene.join("\n"), "Pregled stanja zaliha: Dohvat podataka u tijeku...");
    }
    ASSERT_TRUE(f);
    EXPECT_EQ(ProzoriTijekomUpita::preostali(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
