// The tax recapitulation of purchasing documents through its dialog as a program user with the
// purchasing rights: the page's figures per VAT rate against a table worked by hand, the products
// apart from the other goods, the consumption-tax and return-fee layouts, the refusals.
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmNabavaIspisRekapitulacijaPoreza.h"
#include "goods/tests/SkladisniDokumentFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using goods::nabava::TfrmNabavaIspisRekapitulacijaPoreza;

class RekapitulacijaPoreza : public SkladisniDokumentFixture {
protected:
    QString prijemni, pdv13, pdv0, neoporezivo;
    int broj = 0;
    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        auto& v = testsupport::vlasnikVeze(db());
        v.Execute(
            "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        // The home currencies and their periods are the shipped ones.
        v.Execute("DELETE FROM FakturiranjePostavke");
        prijemni = isporucenaVrsta("Prijemni listovi", "PL", "Prijemni list");
        db().Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = " + lit(pj) +
                     " WHERE ID = " + lit(ro));
        // The shipped rates of 13 % and 0 % and the shipped untaxed purpose.
        pdv13 = isporuceniId("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDV13'");
        pdv0 = isporuceniId("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDV0'");
        neoporezivo = isporuceniId("FakturiranjeNamjene", "Naziv = 'Neoporezivo' AND Oporezivo = 0");
        db().Execute("UPDATE FakturiranjeRoba SET Roba = 1 WHERE ID IN (" + lit(roba[0]) + ", " +
                     lit(roba[1]) + ")");
        db().Execute("UPDATE FakturiranjeRoba SET Proizvod = 1 WHERE ID = " + lit(roba[2]));
    }
    // A document of the kind on the date with its items: goods, VAT code and rate, selling amount
    // with VAT, consumption-tax rate, fee, purpose.
    struct Stavka {
        QString roba, pdvID;
        double stopa;
        const char* iznos;
        double pnp = 0;
        const char* naknada = "0";
        QString namjena = {};
    };
    void dokument(const QString& vrsta, const QDate& datum, const QList<Stavka>& stavke) {
        const QString z =
            skladisniId(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                                "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4', %5)")
                            .arg(lit(ro), lit(pj), lit(vrsta), datum.toString(Qt::ISODate))
                            .arg(++broj));
        int rb = 0;
        for (const Stavka& s : stavke)
            db().Execute(
                QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
                        "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, ProdajniIznosSPDVom, "
                        "PorezNaPotrosnjuPosto, PovratnaNaknadaIznos, NamjenaID) VALUES (%1, %2, %3, 1, %4, "
                        "%5, %6, %7, %8, %9)")
                    .arg(lit(z))
                    .arg(++rb)
                    .arg(lit(s.roba), lit(s.pdvID))
                    .arg(s.stopa)
                    .arg(QLatin1String(s.iznos))
                    .arg(s.pnp)
                    .arg(QLatin1String(s.naknada))
                    .arg(s.namjena.isEmpty() ? QStringLiteral("NULL") : lit(s.namjena)));
    }
    std::unique_ptr<TfrmNabavaIspisRekapitulacijaPoreza> otvori() {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        std::unique_ptr<TfrmNabavaIspisRekapitulacijaPoreza> d(
            qobject_cast<TfrmNabavaIspisRekapitulacijaPoreza*>(framework::FormRegistry::instance().create(
                "TfrmNabavaIspisRekapitulacijaPoreza", nullptr, {})));
        EXPECT_TRUE(d);
        d->FormShow();
        const int godina = QDate::currentDate().year();
        d->dtpOdDatuma->setText(QString("01.01.%1.").arg(godina));
        d->dtpDoDatuma->setText(QString("31.12.%1.").arg(godina));
        return d;
    }
    // The page's table rows as their cells' texts joined by "|", one recapitulation after another.
    QStringList redovi() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString html = framework::izvjestaj::fromCp1250(f.readAll());
        QStringList r;
        static const QRegularExpression red("<tr[^>]*>(.*?)</tr>",
                                            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression celija("<t[dh][^>]*>(.*?)</t[dh]>",
                                               QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression oznake("<[^>]+>");
        for (auto m =
                 red.globalMatch(html.mid(html.lastIndexOf("<table", html.indexOf("UKUPNA REKAPITULACIJA"))));
             m.hasNext();) {
            QStringList c;
            for (auto n = celija.globalMatch(m.next().captured(1)); n.hasNext();)
                c << n.next().captured(1).replace("<br>", " ").remove(oznake).trimmed();
            r << c.join("|");
        }
        return r;
    }
};

// Worked by hand, 25 % items 125,00 and 250,00: base 375 / 1,25 = 300,00, VAT 75,00; a 13 % product
// of 113,00: base 100,00, VAT 13,00; an item of an untaxed purpose of 40,00 at 0 %: base 40,00, no
// VAT. Three rates: no total base, VAT 75 + 13 = 88,00, total 528,00. An issue note of the period
// and a receipt of last year are not counted.
TEST_F(RekapitulacijaPoreza, TheFiguresPerRateEqualTheHandWorkedTable) {
    seam.allowUnscriptedNotices(true);
    const QDate danas = QDate::currentDate();
    dokument(prijemni, danas,
             {{roba[0], pdv, 25, "125.00"},
              {roba[1], pdv, 25, "250.00"},
              {roba[2], pdv13, 13, "113.00"},
              {roba[0], pdv0, 0, "40.00", 0, "0", neoporezivo}});
    dokument(izdatnice, danas, {{roba[0], pdv, 25, "999.00"}});
    dokument(prijemni, QDate(danas.year() - 1, 6, 1), {{roba[0], pdv, 25, "500.00"}});
    auto d = otvori();
    EXPECT_EQ(
        seam.shown().first().text,
        QString::fromUtf8("Izabrali ste rekapitulaciju poreza u modulu nabava - u ulaznim dokumentima"));
    EXPECT_EQ(d->lePoslovnaJedinicaNaziv->text(), "Veleprodaja");
    EXPECT_FALSE(d->cbVrstaUsluga->isChecked());
    EXPECT_TRUE(d->cbVrstaNeoznaceno->isChecked());
    d->btnPrikazi->click();
    const QStringList r = redovi();
    const QStringList ocekivano{"UKUPNA REKAPITULACIJA",
                                "Oznaka|Naziv|PDV osnovica|PDV stopa|PDV iznos|Ukupno",
                                "PDV0|PDV 0%|40,00|0,00|0,00|40,00",
                                "PDV13|PDV 13%|100,00|13,00|13,00|113,00",
                                "PDV25|PDV 25%|300,00|25,00|75,00|375,00",
                                "UKUPNO:|||88,00|528,00",
                                "REKAPITULACIJA PROIZVODA I POLUPROIZVODA",
                                "Oznaka|Naziv|PDV osnovica|PDV stopa|PDV iznos|Ukupno",
                                "PDV13|PDV 13%|100,00|13,00|13,00|113,00",
                                "UKUPNO:|100,00||13,00|113,00",
                                "REKAPITULACIJA ROBE",
                                "Oznaka|Naziv|PDV osnovica|PDV stopa|PDV iznos|Ukupno",
                                "PDV0|PDV 0%|40,00|0,00|0,00|40,00",
                                "PDV25|PDV 25%|300,00|25,00|75,00|375,00",
                                "UKUPNO:|||75,00|415,00"};
    EXPECT_EQ(r, ocekivano);

    // Only products ticked: one recapitulation.
    for (QCheckBox* c : d->findChildren<QCheckBox*>())
        c->setChecked(c == d->cbVrstaProizvod);
    d->btnPrikazi->click();
    EXPECT_EQ(redovi(),
              (QStringList{"UKUPNA REKAPITULACIJA", "Oznaka|Naziv|PDV osnovica|PDV stopa|PDV iznos|Ukupno",
                           "PDV13|PDV 13%|100,00|13,00|13,00|113,00", "UKUPNO:|100,00||13,00|113,00"}));
}

// A unit whose prices include consumption tax: 128,00 at 25 % VAT and 3 % consumption tax has the
// consumption-tax base 128 / 1,28 = 100,00 and tax 3,00, so the VAT-able 125,00 gives base 100,00
// and VAT 25,00; one rate shows both total bases. A unit with the return fee shows the fee column
// (2,00) and no consumption-tax columns.
TEST_F(RekapitulacijaPoreza, ConsumptionTaxAndReturnFeeLayouts) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET PorezNaPotrosnju = 1 WHERE ID = " + lit(pj));
    dokument(prijemni, QDate::currentDate(), {{roba[0], pdv, 25, "128.00", 3}});
    auto d = otvori();
    d->btnPrikazi->click();
    EXPECT_EQ(redovi(),
              (QStringList{"UKUPNA REKAPITULACIJA",
                           "Oznaka|Naziv|PDV osnovica|PDV stopa|PDV iznos|PNP osnovica|PNP iznos|Ukupno",
                           "PDV25|PDV 25%|100,00|25,00|25,00|100,00|3,00|128,00",
                           "UKUPNO:|100,00||25,00|100,00|3,00|128,00"}));
    db().Execute(
        "UPDATE FakturiranjePoslovneJedinice SET PorezNaPotrosnju = 0, PovratnaNaknada = 1 WHERE ID = " +
        lit(pj));
    db().Execute("DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
    dokument(prijemni, QDate::currentDate(), {{roba[0], pdv, 25, "127.00", 0, "2.00"}});
    d->btnPrikazi->click();
    // 127 − 2 = 125 VAT-able: base 100,00, VAT 25,00.
    EXPECT_EQ(redovi(),
              (QStringList{"UKUPNA REKAPITULACIJA",
                           "Oznaka|Naziv|PDV osnovica|PDV stopa|PDV iznos|Povratna naknada|Ukupno",
                           "PDV25|PDV 25%|100,00|25,00|25,00|2,00|127,00", "UKUPNO:|100,00||25,00||127,00"}));
}

// Refusals: a single class or kind ticked without one chosen, and a range across the change of
// home currency.
TEST_F(RekapitulacijaPoreza, IncompleteChoicesAndARangeAcrossTheCurrencyChangeAreRefused) {
    seam.allowUnscriptedNotices(true);
    auto d = otvori();
    d->rbKlasaJedna->setChecked(true);
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabrana klasa."));
    d->rbKlasaSve->click();
    d->rbDokumentJedan->setChecked(true);
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabran dokument."));
    d->rbDokumentUlazni->click();
    d->dtpOdDatuma->setText("20.12.2022.");
    d->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("valuta nije ista")))
        << seam.lastText().toStdString();
}

} // namespace
