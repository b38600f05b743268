// The goods on sale at the till: which goods, at which price of the chosen price list, with
// the VAT rate of the receipt date. Prices are set by hand in the fixture.
#include "pos/prodaja/RobaProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using postest::g;
using postest::id;

// The fixture has the same name as the goods record, which is why the record is written with its
// full namespace in this class and its tests.
class RobaProdaje : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    // Built from c, so it must stay declared after it: members are initialised in the order of
    // declaration.
    postest::Blagajna b{c};
    QString cjenik;

    // The goods go after each test, so the next till fixture may renew the VAT rates.
    void TearDown() override {
        testsupport::vlasnikVeze(c).Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_pos_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
        c.Execute("DELETE FROM POSBlagajnaFavorite");
        // Price rows carry a RobaID, so they go before the goods they name.
        c.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke");
        c.Execute("DELETE FROM FakturiranjeRoba");
    }

    void SetUp() override {
        c.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke");
        c.Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
        c.Execute("DELETE FROM POSBlagajnaFavorite");
        c.Execute("DELETE FROM FakturiranjeRoba");
        const QString euro = postest::domacaValuta(c);
        // One valid price list for the till's unit. Its ID is kept, because cijena() hangs its
        // rows on it.
        cjenik =
            id(c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "ValutaID, Vazeci, Datum) VALUES (" +
                      g(b.ro) + ", " + g(b.pj) + ", " + g(euro) + ", 1, '2026-01-01')");
    }

    // ostalo is one extra "Column=value", split at the equals sign: "StatusAktivnosti=1" adds the
    // column to the list and 1 to the values. cijenaEuro is the net price, and stopa must be a
    // rate that b.pdv holds.
    QString roba(const QString& naziv, const QString& ostalo = {}, double cijenaEuro = 0, int stopa = 25) {
        return id(c, "INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID, CijenaEuro" +
                         QString(ostalo.isEmpty() ? "" : ", " + ostalo.section('=', 0, 0)) + ") VALUES ('" +
                         naziv + "', " + g(b.pdv[stopa]) + ", " + QString::number(cijenaEuro) +
                         (ostalo.isEmpty() ? "" : ", " + ostalo.section('=', 1)) + ")");
    }
    // A higher redniBroj is a newer row of the same goods. 0 for party or extra means that the
    // list has no such price.
    void cijena(const QString& robaID, int redniBroj, double neto, double bruto, double party,
                double extra = 0) {
        c.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                  "CijenaSPDV, "
                  "CijenaSPDVParty, CijenaSPDVExtra, Rabat) VALUES (" +
                  g(cjenik) + ", " + g(robaID) + ", " + QString::number(redniBroj) + ", " +
                  QString::number(neto) + ", " + QString::number(bruto) + ", " + QString::number(party) +
                  ", " + QString::number(extra) + ", 0)");
    }
    // The pointer leads into lista, so the list must outlive it. The tests dereference the result
    // directly, so the name must be present.
    const pos::prodaja::RobaProdaje* nadji(const QList<pos::prodaja::RobaProdaje>& lista,
                                           const QString& naziv) {
        for (const pos::prodaja::RobaProdaje& r : lista)
            if (r.Naziv == naziv)
                return &r;
        return nullptr;
    }
};

TEST_F(RobaProdaje, PriceOfTheChosenListTheNewestRowAndTheGoodsOwnPrice) {
    const QString pivo = roba("Pivo");
    cijena(pivo, 1, 1.60, 2.00, 1.50);
    cijena(pivo, 2, 2.00, 2.50, 1.80); // the newest row is the price
    const QString vino = roba("Vino");
    cijena(vino, 1, 4.00, 5.00, 0); // no party price: the sales price
    roba("Kruh", {}, 1.00, 5);      // no list row: own net price 1.00 + 5 % = 1.05
    // The hidden and inactive goods have a price, so their marks alone keep them out; the last one
    // is left out for having no price. That leaves three of six.
    roba("Skriveno", "PrikazUPosBlagajni=1", 3.00);
    roba("Neaktivno", "StatusAktivnosti=1", 3.00);
    roba("Bez cijene");

    // izbor 0 is the sales price, 1 the party price, 2 the extra price. No row has an extra price,
    // so 2 falls back to the sales price: beer 2.50, not 0.
    struct {
        int izbor;
        double pivo, vino, kruh;
    } const slucajevi[] = {{0, 2.50, 5.00, 1.05}, {1, 1.80, 5.00, 1.05}, {2, 2.50, 5.00, 1.05}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.izbor);
        const QList<pos::prodaja::RobaProdaje> lista =
            pos::prodaja::UcitajRobuProdaje(c, b.ro, b.pj, b.datum, s.izbor);
        ASSERT_EQ(lista.size(), 3);
        EXPECT_EQ(lista[0].Naziv, "Kruh"); // by name: no display order is set
        EXPECT_DOUBLE_EQ(nadji(lista, "Pivo")->xCijenaSPDVom, s.pivo);
        EXPECT_DOUBLE_EQ(nadji(lista, "Vino")->xCijenaSPDVom, s.vino);
        // This price is calculated from the net price and the rate, so it is compared with a
        // tolerance.
        EXPECT_NEAR(nadji(lista, "Kruh")->xCijenaSPDVom, s.kruh, 1e-9);
    }
    const QList<pos::prodaja::RobaProdaje> lista = pos::prodaja::UcitajRobuProdaje(c, b.ro, b.pj, b.datum, 0);
    const pos::prodaja::RobaProdaje* p = nadji(lista, "Pivo");
    EXPECT_DOUBLE_EQ(p->CijenaSPDVom, 2.50);
    // Tells whether the goods were priced from a list row: 1 here although the row's Rabat is 0,
    // and 0 for goods sold at their own price.
    EXPECT_EQ(p->RabatIzProdajnogCjenika, 1);
    EXPECT_DOUBLE_EQ(p->Porez, 25);
    EXPECT_EQ(nadji(lista, "Kruh")->RabatIzProdajnogCjenika, 0);
    EXPECT_DOUBLE_EQ(nadji(lista, "Kruh")->Porez, 5);
    // Button identities number the goods by name.
    EXPECT_EQ(nadji(lista, "Kruh")->Rbr < p->Rbr, true);
}

// Goods without a number come after the numbered ones. By name alone, Espresso would not be first.
TEST_F(RobaProdaje, DisplayOrderComesBeforeTheName) {
    roba("Američka kava", "POSRedniBrojZaPrikazRobe=2", 1.00);
    roba("Espresso", "POSRedniBrojZaPrikazRobe=1", 1.00);
    roba("Čaj", {}, 1.00);
    QStringList nazivi;
    for (const pos::prodaja::RobaProdaje& r : pos::prodaja::UcitajRobuProdaje(c, b.ro, b.pj, b.datum, 0))
        nazivi << r.Naziv;
    EXPECT_EQ(nazivi, (QStringList{"Espresso", "Američka kava", "Čaj"}));
}

} // namespace
