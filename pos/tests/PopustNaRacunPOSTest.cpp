// The whole-receipt discounts of the touch till against amounts worked out by hand (decimal
// arithmetic, half up): items of three VAT rates, an item discount under the receipt
// discounts, the last cent rounded, a return fee that no discount touches, goods that keep
// their discount, 100 % and back to 0 %; one course only; the till's initial discount.
#include "pos/prodaja/PopustNaRacunPOS.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QUuid>

namespace {

using postest::g;

class PopustNaRacun : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    int redni = 0;

    // An item written as the sale screen leaves it: price with VAT (and the fee in it),
    // quantity, the item's own discount and the rebate and amount that follow from it.
    QString stavka(const pos::prodaja::RobaZaStavku& r, double cijena, double kolicina, double popust,
                   double iznos, double naknada = 0, int pozicija = 1, int slijed = 1) {
        const QString id = "{" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + "}";
        c.Execute("INSERT INTO " + b.t.Stavke +
                  " (ID, RedniBroj, RobaID, Pozicija, Slijed, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos, "
                  "IzlazniRabatPosto, PopustPostoNaStavku, Popust1PostoNaRacun, Popust2PostoNaRacun, "
                  "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, PovratnaNaknadaCijena) VALUES (" +
                  g(id) + ", " + QString::number(++redni) + ", " + g(r.ID) + ", " +
                  QString::number(pozicija) + ", " + QString::number(slijed) + ", " +
                  QString::number(kolicina) + ", " + QString::number(cijena) + ", " + QString::number(iznos) +
                  ", " + QString::number(popust) + ", " + QString::number(popust) + ", 0, 0, " +
                  g(r.PorezNaDodanuVrijednostID) + ", " + QString::number(r.Porez) + ", " +
                  (naknada != 0 ? QString::number(naknada) : "NULL") + ")");
        return id;
    }
    QString polje(const QString& id, const char* stupac) {
        return c
            .ExecuteScalar("SELECT " + QString::fromLatin1(stupac) + "::float8::text FROM " + b.t.Stavke +
                           " WHERE ID = " + g(id))
            .toString();
    }
    QString zaglavlje(const char* stupac, int pozicija = 1) {
        return c
            .ExecuteScalar("SELECT " + QString::fromLatin1(stupac) + "::float8::text FROM " + b.t.Zaglavlja +
                           " WHERE Pozicija = " + QString::number(pozicija))
            .toString();
    }
};

TEST_F(PopustNaRacun, DiscountsOneAndTwoGiveTheHandWorkedAmountsToTheCent) {
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1));
    const QString kava = stavka(b.roba("Kava", 1.60, 25), 1.60, 3, 0, 4.80);
    const QString sok = stavka(b.roba("Sok", 2.50, 13), 2.50, 1, 10, 2.25); // 10 % of its own
    const QString kifla = stavka(b.roba("Kifla", 0.85, 5), 0.85, 3, 0, 2.55);
    pos::prodaja::RobaZaStavku cigarete = b.roba("Cigarete", 5.00, 25);
    c.Execute("UPDATE FakturiranjeRoba SET PromjenaPopustaKodProdaje = 1 WHERE ID = " + g(cigarete.ID));
    const QString fiksna = stavka(cigarete, 5.00, 1, 0, 5.00);
    const QString voda = stavka(b.roba("Voda", 1.50, 13), 1.50, 2, 0, 3.00, 0.10); // 0,10 fee in the price

    pos::prodaja::PopustNaRacunPOS popust(c, b.t, 1);
    const struct {
        int koji;
        double posto;
        QString kava, sok, kifla, voda, rabatSoka, ukupno;
    } koraci[] = {
        // 3 × 1,44; 2,50 × 0,9 × 0,9 = 2,025 up; 3 × 0,765 = 2,295 up; 2 × (0,10 + 1,26).
        {1, 10, "4.32", "2.03", "2.3", "2.72", "19", "16.37"},
        // × 0,95 more: 3 × 1,368; 2,50 × 0,7695 = 1,92375 to 1,9238 (the rebate then read back
        // from it: 0,5762 / 2,50 = 23,048 %); 3 × 0,72675 → 0,7268.
        {2, 5, "4.1", "1.92", "2.18", "2.59", "23.048", "15.79"},
        // 100 %: nothing left but the fee.
        {1, 100, "0", "0", "0", "0.2", "100", "5.2"},
        // Discount 1 back to 0 %, 5 % left: 3 × 1,52; 2,50 × 0,855 = 2,1375 up; 3 × 0,8075.
        {1, 0, "4.56", "2.14", "2.42", "2.86", "14.5", "16.98"},
        // Both at 0 %: the item's own discount stays.
        {2, 0, "4.8", "2.25", "2.55", "3", "10", "17.6"},
    };
    for (const auto& k : koraci) {
        SCOPED_TRACE("popust " + std::to_string(k.koji) + " " + std::to_string(k.posto));
        EXPECT_EQ(QString::number(popust.Primijeni(k.koji, k.posto), 'f', 2),
                  QString::number(k.ukupno.toDouble(), 'f', 2));
        EXPECT_EQ(polje(kava, "IzlazniIznos"), k.kava);
        EXPECT_EQ(polje(sok, "IzlazniIznos"), k.sok);
        EXPECT_EQ(polje(kifla, "IzlazniIznos"), k.kifla);
        EXPECT_EQ(polje(voda, "IzlazniIznos"), k.voda);
        EXPECT_EQ(polje(sok, "IzlazniRabatPosto"), k.rabatSoka);
        EXPECT_EQ(polje(sok, "PopustPostoNaStavku"), "10");
        EXPECT_EQ(polje(fiksna, "IzlazniIznos"), "5");
        EXPECT_EQ(polje(fiksna, "Popust1PostoNaRacun"), "0");
        EXPECT_EQ(zaglavlje("IznosUkupnoPotrazuje"), k.ukupno);
        EXPECT_EQ(zaglavlje("FisIznosUkupno"), k.ukupno);
        EXPECT_EQ(zaglavlje(k.koji == 1 ? "Popust1" : "Popust2"), QString::number(k.posto));
        // The VAT rate of every item stays its own.
        EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(PorezNaDodanuVrijednostPosto::text, ',' ORDER BY "
                                  "RedniBroj) FROM " +
                                  b.t.Stavke)
                      .toString(),
                  "25,13,5,25,13");
    }
    EXPECT_THROW(popust.Primijeni(3, 10), std::invalid_argument);
}

TEST_F(PopustNaRacun, OneCourseTakesTheDiscountAndTheTotalAlone) {
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1));
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2));
    const pos::prodaja::RobaZaStavku kava = b.roba("Kava", 2.00, 25);
    const QString prvi = stavka(kava, 2.00, 1, 0, 2.00, 0, 1, 1);
    const QString drugi = stavka(kava, 2.00, 2, 0, 4.00, 0, 1, 2);
    const QString druga = stavka(kava, 2.00, 1, 0, 2.00, 0, 2, 1);
    EXPECT_EQ(pos::prodaja::PopustNaRacunPOS(c, b.t, 1, 2).Primijeni(1, 25), 3.00);
    EXPECT_EQ(polje(drugi, "IzlazniIznos"), "3");
    EXPECT_EQ(polje(prvi, "IzlazniIznos"), "2");
    EXPECT_EQ(polje(druga, "IzlazniIznos"), "2");
    EXPECT_EQ(zaglavlje("IznosUkupnoPotrazuje"), "3");
    EXPECT_TRUE(zaglavlje("Popust1", 2).isEmpty()); // the other position untouched
}

TEST_F(PopustNaRacun, TheTillsInitialDiscountOnlyWhenTheTillAppliesItToReceiptsWithItems) {
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1));
    pos::prodaja::PopustNaRacunPOS popust(c, b.t, 1);
    const struct {
        QString ukljuci, posto;
        bool stavke;
        std::optional<double> ukupno;
    } slucajevi[] = {
        {"1", "10", false, std::nullopt}, // no items
        {"0", "10", true, std::nullopt},  // not in the payment dialog
        {"1", "0", true, std::nullopt},
        {"1", "10", true, 9.00},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE((s.ukljuci + "/" + s.posto).toStdString());
        ASSERT_TRUE(postest::izmijeniURegistruPOS(
            "TfrmPOSBlagajne", "Oznaka", 3,
            {{"InicijalniPopust", s.posto}, {"InicijalniPopustUkljuciUNacinimaPlacanja", s.ukljuci}}, b.ro));
        if (s.stavke && !popust.ImaStavki())
            stavka(b.roba("Torta", 10.00, 13), 10.00, 1, 0, 10.00);
        EXPECT_EQ(popust.InicijalizirajPopust1NaRacun(b.blagajna), s.ukupno);
    }
    EXPECT_EQ(zaglavlje("Popust1"), "10");
}

TEST(PopustNaRacunTekst, TheTypedPercentageDropsThousandsDotsAndReadsAComma) {
    const std::pair<const char*, double> slucajevi[] = {
        {"1.000", 1000}, {"12,5", 12.5}, {" 7 ", 7}, {"abc", 0}, {"", 0}, {"1.5", 15},
    };
    for (const auto& [tekst, posto] : slucajevi)
        EXPECT_EQ(pos::prodaja::ProcitajPostotakPopusta(QString::fromUtf8(tekst)), posto) << tekst;
    // The rebate of a price of 0 is 0; 10 % on the item under 5 % and 2 % on the receipt.
    EXPECT_EQ(pos::prodaja::RabatIzPopusta(0, 10, 5, 2), 0);
    EXPECT_EQ(pos::prodaja::RabatIzPopusta(3.70, 10, 5, 2), 16.21);
}

} // namespace
