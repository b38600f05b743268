// The received-invoice book within purchase documents through its dialog as a program user with
// the purchasing rights: the documents of the range that carry invoice amounts, one row each in
// the book's order with a totals row worked by hand; the choices it refuses.
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima.h"
#include "goods/tests/SkladisniDokumentFixture.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using goods::nabava::TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima;

// Runs the received-invoice book through its real dialog and compares the printed rows as text.
// Each test stores its documents with dokument, opens the dialog with otvori, sets the choices and
// clicks the print button; redovi then reads back the report file that the click left on disk.
// Rows are compared whole, so a change in the layout, order or number format of the report shows
// up here as well as a wrong amount.
class KnjigaUlaznihRacuna : public SkladisniDokumentFixture {
protected:
    QString prijemni;
    // Last document number given out. It rises by one per document, listed or not, so R-4 is
    // printed with number 4 although R-3 before it is left out.
    int broj = 0;
    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        auto& v = testsupport::vlasnikVeze(db());
        v.Execute(
            "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        // The home currencies and their periods are the shipped ones.
        prijemni = isporucenaVrsta("Prijemni listovi", "PL", "Prijemni list");
    }
    // A header of the kind with the invoice columns given as "column=value;...".
    void dokument(const QString& jedinica, int dan, const QString& urBroj, const QString& iznosi) {
        // Columns and values are two parallel lists: whatever is appended to one must be appended
        // to the other at the same point, or the INSERT pairs them wrongly.
        QStringList stupci{"RadnaOrganizacijaID",
                           "DokumentFakturiranjaID",
                           "Datum",
                           "Broj",
                           "PoslovniPartnerID",
                           "URBroj",
                           "URDatumDokumenta",
                           "URValuta"};
        // The day falls in March of the current year and serves as both document and invoice date;
        // payment is due 30 days later, so day 10 gives 10.03. and 09.04.
        const QDate d(QDate::currentDate().year(), 3, dan);
        QStringList vrijednosti{lit(ro),
                                lit(prijemni),
                                "'" + d.toString(Qt::ISODate) + "'",
                                QString::number(++broj),
                                lit(partner),
                                rtl::QuotedStr(urBroj),
                                "'" + d.toString(Qt::ISODate) + "'",
                                "'" + d.addDays(30).toString(Qt::ISODate) + "'"};
        // Without a unit the column is left out of the INSERT altogether; the book then prints an
        // empty first cell.
        if (!jedinica.isEmpty()) {
            stupci << "PoslovnaJedinicaID";
            vrijednosti << lit(jedinica);
        }
        // "URUkupniIznos=125;UROsnovica22=100" adds two columns with their values. The values go
        // into the SQL unquoted, so they must be numbers or SQL expressions. An empty string adds
        // nothing.
        for (const QString& par : iznosi.split(';', Qt::SkipEmptyParts)) {
            stupci << par.section('=', 0, 0);
            vrijednosti << par.section('=', 1);
        }
        db().Execute("INSERT INTO FakturiranjeZaglavlja (" + stupci.join(", ") + ") VALUES (" +
                     vrijednosti.join(", ") + ")");
    }
    // The caller owns the dialog, which is created through the registry by its class name.
    std::unique_ptr<TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima> otvori() {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        framework::FormArgs a;
        a.Modul = "Nabava";
        std::unique_ptr<TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima> d(
            qobject_cast<TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima*>(
                framework::FormRegistry::instance().create("TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima",
                                                           nullptr, a)));
        EXPECT_TRUE(d);
        d->FormShow();
        return d;
    }
    // Every table row from the header on, its cells joined by "|"; an empty list if the report
    // file cannot be opened. Empty cells keep their place, so positions can be compared.
    QStringList redovi() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString html = framework::izvjestaj::fromCp1250(f.readAll());
        QStringList r;
        // The lazy match ends at the nearest closing tag, and the dot also takes line breaks,
        // since a row may span several lines.
        static const QRegularExpression red("<tr[^>]*>(.*?)</tr>",
                                            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression celija("<t[dh][^>]*>(.*?)</t[dh]>",
                                               QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression oznake("<[^>]+>");
        for (auto m = red.globalMatch(html.mid(html.indexOf("<thead>"))); m.hasNext();) {
            QStringList c;
            // Line breaks become blanks before the other tags are removed; otherwise the two dates
            // stacked in one cell would run together.
            for (auto n = celija.globalMatch(m.next().captured(1)); n.hasNext();)
                c << n.next().captured(1).replace("<br>", " ").remove(oznake).trimmed();
            r << c.join("|");
        }
        return r;
    }
};

// Three documents carry invoice amounts (one of them only a 0 total and no unit, which sorts first);
// one carries none and is left out. The totals by hand: 0 + 125,00 + 113,00 = 238,00; 25 % base
// 100,00 with deductible 25,00; 13 % base 100,00 with non-deductible 13,00.
TEST_F(KnjigaUlaznihRacuna, TheDocumentsWithInvoiceAmountsAndTheirTotals) {
    seam.allowUnscriptedNotices(true);
    const int g = QDate::currentDate().year();
    // The columns ending in 22 are printed under the 25 % rate, those ending in 10 under 13 %.
    dokument(pj, 10, "R-1", "URUkupniIznos=125;UROsnovica22=100;URPretporez22MSO=25");
    dokument(pj, 12, "R-2", "URUkupniIznos=113;URNeoporezivo=0;UROsnovica10=100;URPretporez10NMSO=13");
    dokument(pj, 14, "R-3", "");
    dokument({}, 15, "R-4", "URUkupniIznos=0");
    auto d = otvori();
    EXPECT_EQ(d->windowTitle(),
              QString::fromUtf8("Nabava - Pregled knjige ulaznih računa u dokumentima ulaza"));
    d->dtpOdDatuma->setText(QString("01.03.%1.").arg(g));
    d->dtpDoDatuma->setText(QString("31.03.%1.").arg(g));
    d->btnPrikazi->click();
    const QString m = QString(".03.%1").arg(g), a = QString(".04.%1").arg(g);
    const QStringList r = redovi();
    // Heading, a second row not compared here, three documents and the totals. The assertion stops
    // the test before a shorter list is indexed.
    ASSERT_EQ(r.size(), 6) << r.join("\n").toStdString();
    EXPECT_EQ(
        r[0],
        "PJ|Dok|Datum|Broj|Poslovni partner|Ura broj|Datum|Ukupan|Neoporezivo|Osnovica|PDV 25%|Osnovica|"
        "PDV 13%|Osnovica|PDV 5%");
    EXPECT_EQ(r[2],
              QString::fromUtf8("|PL|15%1|4|Dobavljač d.d.|R-4|15%1 14%2|0,00|0,00 0,00|0,00|0,00|0,00|0,00|"
                                "0,00|0,00|0,00|0,00|0,00")
                  .arg(m, a));
    // Each rate takes three cells: base, deductible VAT, non-deductible VAT. Here 100,00, 25,00
    // and 0,00 stand under 25 %; in the next row 13,00 falls in the third cell of its rate.
    EXPECT_EQ(r[3], QString::fromUtf8(
                        "VP|PL|10%1|1|Dobavljač d.d.|R-1|10%1 09%2|125,00|0,00 0,00|100,00|25,00|0,00|"
                        "0,00|0,00|0,00|0,00|0,00|0,00")
                        .arg(m, a));
    EXPECT_EQ(r[4],
              QString::fromUtf8("VP|PL|12%1|2|Dobavljač d.d.|R-2|12%1 11%2|113,00|0,00 0,00|0,00|0,00|0,00|"
                                "100,00|0,00|13,00|0,00|0,00|0,00")
                  .arg(m, a));
    EXPECT_EQ(r[5], "Ukupno:||238,00|0,00 0,00|100,00|25,00|0,00|100,00|0,00|13,00|0,00|0,00|0,00");

    // One unit chosen: the document without a unit goes.
    d->qParametri->Edit();
    d->qParametri->FieldByName("PoslovnaJedinicaID").SetAsString(pj);
    d->lePoslovnaJedinicaNaziv->PrikaziPolje();
    // The test never clicks this button: choosing a unit through the lookup must switch the choice
    // to a single unit by itself.
    EXPECT_TRUE(d->rbPoslovnaJedinicaJedna->isChecked());
    d->btnPrikazi->click();
    EXPECT_EQ(redovi().last(),
              "Ukupno:||238,00|0,00 0,00|100,00|25,00|0,00|100,00|0,00|13,00|0,00|0,00|0,00");
    // The document that drops out had a total of 0, so the totals stay at 238,00 and only the row
    // count, 6 down to 5, shows that it is gone.
    EXPECT_EQ(redovi().size(), 5);
}

TEST_F(KnjigaUlaznihRacuna, ASingleChoiceWithoutItsValueIsRefused) {
    seam.allowUnscriptedNotices(true);
    auto d = otvori();
    d->rbPoslovniPartnerJedan->setChecked(true);
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabran poslovni partner."));
    // Back to all partners, so that the missing document is the only thing left to refuse.
    d->rbPoslovniPartnerSvi->click();
    d->rbDokumentJedan->setChecked(true);
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabran dokument."));
}

} // namespace
