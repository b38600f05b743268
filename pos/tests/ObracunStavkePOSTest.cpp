// Amounts of a till item, worked by hand: rounding to the cent of the unit price after
// rebate (halves away from zero), the return fee left out of the rebate, and the way back
// from a rounded price to the rebate.
#include "pos/prodaja/ObracunStavkePOS.h"

#include <gtest/gtest.h>

namespace {

using pos::prodaja::IznosiStavke;
using pos::prodaja::PromijenjenaKolona;

IznosiStavke stavka(double P, std::optional<double> F, double Q, double r) {
    IznosiStavke s;
    s.IzlaznaCijena = P;
    s.PovratnaNaknadaCijena = F;
    s.IzlaznaKolicina = Q;
    s.IzlazniRabatPosto = r;
    return s;
}

struct Slucaj {
    const char* naziv;
    double P;
    std::optional<double> F;
    double Q, r;
    double iznos, rabatCijena, rabatIznos;   // new item
    double iznosPreracunat, rabatPreracunat; // the same row recalculated
};

TEST(ObracunStavkePOS, NewItemAndRecalculationAgainstHandWorkedAmounts) {
    const Slucaj slucajevi[] = {
        // 2.26 a unit after 10 % off 2.40 plus the 0.10 fee.
        {"fee, round rebate", 2.50, 0.10, 3, 10, 6.78, 0.24, 0.72, 6.78, 10},
        // 2.36625 -> 2.37 on entry; recalculated the net price keeps 4 decimals: 2.2663.
        {"fee, half-cent rebate", 2.55, 0.10, 3, 7.5, 7.11, 0.18375, 0.55125, 7.10, 0.1837 / 2.45 * 100},
        {"fee, ten units", 2.55, 0.10, 10, 7.5, 23.70, 0.18375, 1.8375, 23.66, 0.1837 / 2.45 * 100},
        {"no fee, no rebate", 12.50, std::nullopt, 2, 0, 25.00, 0, 0, 25.00, 0},
        // 8.4915 -> 8.49 on entry; recalculated 3 x 8.4915 = 25.4745 -> 25.47.
        {"15 % of 9.99", 9.99, std::nullopt, 3, 15, 25.47, 1.4985, 4.4955, 25.47, 15},
        // 0.625 lies on the half: away from zero.
        {"half a cent", 1.25, std::nullopt, 1, 50, 0.63, 0.625, 0.625, 0.63, 50},
        {"cancelled line", 1.25, std::nullopt, -1, 50, -0.63, 0.625, -0.625, -0.63, 50},
        {"price of the fee only", 0.10, 0.10, 2, 10, 0.20, 0, 0, 0.20, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        IznosiStavke s = stavka(c.P, c.F, c.Q, c.r);
        pos::prodaja::ObracunajNovuStavku(s);
        EXPECT_NEAR(s.IzlazniIznos, c.iznos, 1e-9);
        EXPECT_NEAR(s.IzlazniRabatCijena, c.rabatCijena, 1e-9);
        EXPECT_NEAR(s.IzlazniRabatIznos, c.rabatIznos, 1e-9);

        IznosiStavke p = stavka(c.P, c.F, c.Q, c.r);
        p.PopustPostoNaStavku = 5;
        p.Popust1PostoNaRacun = 3;
        p.Popust2PostoNaRacun = 2;
        pos::prodaja::PreracunajStavku(p, PromijenjenaKolona::Kolicina);
        EXPECT_NEAR(p.IzlazniIznos, c.iznosPreracunat, 1e-9);
        EXPECT_NEAR(p.IzlazniRabatPosto, c.rabatPreracunat, 1e-9);
        EXPECT_NEAR(*p.PovratnaNaknadaIznos, c.Q * c.F.value_or(0), 1e-12);
    }
}

TEST(ObracunStavkePOS, PriceEqualToTheFeeClearsEveryRebateAndDiscount) {
    IznosiStavke s = stavka(0.10, 0.10, 2, 10);
    s.PopustPostoNaStavku = 5;
    s.Popust1PostoNaRacun = 3;
    s.Popust2PostoNaRacun = 2;
    pos::prodaja::PreracunajStavku(s, PromijenjenaKolona::Cijena);
    EXPECT_EQ(s.IzlazniRabatPosto, 0);
    EXPECT_EQ(s.PopustPostoNaStavku, 0);
    EXPECT_EQ(s.Popust1PostoNaRacun, 0);
    EXPECT_EQ(s.Popust2PostoNaRacun, 0);
}

TEST(ObracunStavkePOS, EnteredAmountGivesTheQuantity) {
    struct {
        double P, iznos, kolicina, iznosNakon;
    } const slucajevi[] = {
        {4.00, 10.00, 2.5, 10.00},
        {3.00, 10.00, 3.3333, 10.00}, // 3.33333... to 4 decimals
        {0, 10.00, 0, 0},             // no price: the line empties
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.P);
        IznosiStavke s = stavka(c.P, std::nullopt, 7, 12);
        s.PopustPostoNaStavku = 4;
        s.IzlazniIznos = c.iznos;
        pos::prodaja::PreracunajStavku(s, PromijenjenaKolona::Iznos);
        EXPECT_NEAR(s.IzlaznaKolicina, c.kolicina, 1e-12);
        EXPECT_NEAR(s.IzlazniIznos, c.iznosNakon, 1e-12);
        // Only a line without a price loses its rebate and discount.
        EXPECT_EQ(s.IzlazniRabatPosto, c.P == 0 ? 0 : 12);
        EXPECT_EQ(s.PopustPostoNaStavku, c.P == 0 ? 0 : 4);
    }
}

} // namespace
