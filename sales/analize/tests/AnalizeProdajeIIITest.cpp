// The tax recapitulation, the consumption-tax return and the turnover book by payment card through
// their windows, opened as the ribbon opens them by a program user with the sales rights, over the
// fixture worked by hand; the tax recapitulation's rates against the VAT rows of the same
// documents' own prints.
#include "FiksturaAnalizaIII.h"

#include "framework/TKWDateEdit.h"
#include "sales/analize/TfrmFakturiranjeIspisRekapitulacijaPoreza.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "testsupport/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>

using namespace sales::analize;

namespace {

// The text of every cell of each table row, markup inside a cell dropped.
QList<QStringList> redovi(const QString& html) {
    QList<QStringList> r;
    auto tr = QRegularExpression("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption).globalMatch(html);
    while (tr.hasNext()) {
        QStringList celije;
        auto td = QRegularExpression("<t[hd][^>]*>(.*?)</t[hd]>", QRegularExpression::DotMatchesEverythingOption)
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

QString spoji(const QList<QStringList>& r) {
    QStringList l;
    for (const QStringList& c : r)
        l << c.join(" | ").simplified();
    return l.join("\n");
}

// The rows of the table that follows a section title.
QString dio(const QString& html, const QString& naslov) {
    const int od = html.indexOf(naslov);
    if (od < 0)
        return QStringLiteral("<none>");
    const int kraj = html.indexOf("</table>", od);
    return spoji(redovi(html.mid(od, kraj - od)));
}

// A number as the print shows it ("1.234,56") in cents.
qint64 centi(QString t) {
    t.remove('.').replace(',', '.');
    return qRound64(t.toDouble() * 100);
}

class AnalizeProdajeIII : public FiksturaAnalizaIII {
protected:
    testsupport::ScriptedDialogs seam;

    std::unique_ptr<TfrmFakturiranjeIspisRekapitulacijaPoreza> rekapitulacija() {
        auto f = otvori<TfrmFakturiranjeIspisRekapitulacijaPoreza>("TfrmFakturiranjeIspisRekapitulacijaPoreza",
                                                                   "Prodaja");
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
    EXPECT_TRUE(html.contains("<td><b>Poslovna jedinica:</b></td>\r\n  <td>Sjever</td>"));
    EXPECT_TRUE(html.contains("<td>12.03.2026 - 13.03.2026</td>"));
    EXPECT_FALSE(html.contains("Vrsta robe:"));
    // The unit charges consumption tax: its columns; two VAT rates: no base totals.
    EXPECT_EQ(dio(html, "UKUPNA REKAPITULACIJA").toStdString(),
              "UKUPNA REKAPITULACIJA\n"
              "Oznaka | Naziv | PDV osnovica | PDV stopa | PDV iznos | PNP stopa | PNP osnovica | PNP iznos | Ukupno\n"
              "P05 | PDV 5% | 7,20 | 5,00 | 0,36 | 0,00 | 0,00 | 0,00 | 7,56\n"
              "P25 | PDV 25% | 38,00 | 25,00 | 9,50 | 0,00 | 0,00 | 0,00 | 47,50\n"
              "P25 | PDV 25% | 12,00 | 25,00 | 3,00 | 3,00 | 12,00 | 0,36 | 15,36\n"
              "UKUPNO: | | | 12,86 | | | 0,36 | 70,42");
    EXPECT_EQ(dio(html, "REKAPITULACIJA PROIZVODA I POLUPROIZVODA").toStdString(),
              "REKAPITULACIJA PROIZVODA I POLUPROIZVODA\n"
              "Oznaka | Naziv | PDV osnovica | PDV stopa | PDV iznos | PNP stopa | PNP osnovica | PNP iznos | Ukupno\n"
              "P05 | PDV 5% | 7,20 | 5,00 | 0,36 | 0,00 | 0,00 | 0,00 | 7,56\n"
              "UKUPNO: | 7,20 | | 0,36 | | 0,00 | 0,00 | 7,56");
    EXPECT_EQ(dio(html, "REKAPITULACIJA ROBE").toStdString(),
              "REKAPITULACIJA ROBE\n"
              "Oznaka | Naziv | PDV osnovica | PDV stopa | PDV iznos | PNP stopa | PNP osnovica | PNP iznos | Ukupno\n"
              "P25 | PDV 25% | 38,00 | 25,00 | 9,50 | 0,00 | 0,00 | 0,00 | 47,50\n"
              "P25 | PDV 25% | 12,00 | 25,00 | 3,00 | 3,00 | 12,00 | 0,36 | 15,36\n"
              "UKUPNO: | 50,00 | | 12,50 | | 12,00 | 0,36 | 62,86");
}

TEST_F(AnalizeProdajeIII, TheTaxRecapitulationEqualsTheVatRowsOfTheDocumentsPrints) {
    auto f = rekapitulacija();
    f->btnPrikazi->click();
    const QString ukupno = dio(izvjestaj(), "UKUPNA REKAPITULACIJA");
    // Per rate: the recapitulation's bases and VAT (rows of one rate added) ...
    QMap<QString, qint64> osnovica, porez;
    for (const QString& red : ukupno.split('\n')) {
        const QStringList c = red.split(" | ");
        if (c.size() == 9 && c[0].startsWith('P')) {
            const QString stopa = QString::number(centi(c[3]) / 100);
            osnovica[stopa] += centi(c[2]);
            porez[stopa] += centi(c[4]);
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
        auto m = QRegularExpression(QString::fromUtf8(
                                        "(Osnovica za porez|Porez) na dodanu vrijednost po stopi (\\d+)%:(?:</b>)?</td>"
                                        "(?:<td[^>]*>[^<]*</td>)*?<td[^>]*>([^<]*)</td>"))
                     .globalMatch(html);
        int nadeno = 0;
        while (m.hasNext()) {
            const QRegularExpressionMatch r = m.next();
            (r.captured(1).startsWith("Osnovica") ? osnovicaIspisa : porezIspisa)[r.captured(2)] += centi(r.captured(3));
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
         [](auto& f) { f.Izaberi(*f.grpKlasa, f.grpKlasa->le->itemData(f.grpKlasa->le->findText(
                                                  QString::fromUtf8("Gotovinski računi"))).toString()); },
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
        {"products only", [](auto& f) {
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
        const QString ukupno = dio(html, "UKUPNA REKAPITULACIJA");
        EXPECT_EQ(ukupno.section('\n', -1).toStdString(), c.ukupno) << c.slucaj;
        EXPECT_EQ(html.contains("REKAPITULACIJA ROBE"), c.dijelovi) << c.slucaj;
    }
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
    EXPECT_EQ(dio(html, "UKUPNA REKAPITULACIJA").toStdString(),
              "UKUPNA REKAPITULACIJA\n"
              "Oznaka | Naziv | PDV osnovica | PDV stopa | PDV iznos | Ukupno\n"
              "UKUPNO: | 0,00 | | 0,00 | 0,00");
    EXPECT_TRUE(html.contains("<b>Vrsta robe:</b></td><td>Opasna kemikalija &nbsp;</td>"));
    // A period across the currency change is refused before anything is read.
    f->dtpOdDatuma->SetDate(QDate(2022, 12, 15));
    f->dtpDoDatuma->SetDate(QDate(2023, 1, 15));
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("U traženom periodu datuma valuta nije ista.")));
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}
