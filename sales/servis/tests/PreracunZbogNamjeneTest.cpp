// The re-pricing of a work-order item when its VAT purpose changes, against values worked by
// hand (decimal arithmetic, halves rounded away from zero, every shown value at 4 decimals).
#include "sales/servis/PreracunZbogNamjene.h"

#include <gtest/gtest.h>

namespace sales::servis {
namespace {

TEST(PreracunZbogNamjene, PriceMovesIntoAndOutOfTheGrossForm) {
    struct Slucaj {
        const char* opis;
        bool uCijenu;
        // given: Q, C, R (%), V (%), N (return fee per unit), NI
        double q, c, r, v, n, ni;
        // expected: C, RC, RI, I and the shown price and amount after discount, VAT, VAT
        // amount and price with VAT
        double C, RC, RI, I, S, SA, VU, VA, G;
    };
    const Slucaj slucajevi[] = {
        {"net 100 with 10 % discount into gross", true, 2, 100, 10, 25, 0, 0, 125, 12.5, 25, 225, 112.5, 225,
         22.5, 45, 112.5},
        {"gross 125 with 10 % discount out of gross", false, 3, 125, 10, 25, 0, 0, 100, 10, 30, 337.5, 90,
         270, 22.5, 67.5, 112.5},
        // 9,99 x 1,13 = 11,2887 -> 11,29; VAT 11,29 x (1 - 1/1,13) = 1,29884... -> 1,2988.
        {"new gross price rounded to two decimals", true, 1, 9.99, 0, 13, 0, 0, 11.29, 0, 0, 11.29, 11.29,
         11.29, 1.2988, 1.2988, 11.29},
        // 11,29 / 1,13 = 9,99115044...; S = 9,6914; VAT 1,2599; G = 10,9513; I = 76,6591;
        // amount after discount 76,6591 - 8,8193 = 67,8398.
        {"net price unrounded, shown values chained at four decimals", false, 7, 11.29, 3, 13, 0, 0,
         9.991150442477876, 0.2997345132743363, 2.098141592920354, 76.6591, 9.6914, 67.8398, 1.2599, 8.8193,
         10.9513},
        // The return fee stays outside the price: gross per unit 12,50 + 0,07.
        {"return fee kept outside the price", true, 2, 10, 0, 25, 0.07, 0.14, 12.5, 0, 0, 25.14, 12.5, 25,
         2.5, 5, 12.57},
        // Amount after discount 25,14 - 5,00 - 0,14 = 20,00, which is 2 x 10,00.
        {"return fee out of gross: taken off the amount after discount", false, 2, 12.5, 0, 25, 0.07, 0.14,
         10, 0, 0, 25.14, 10, 20, 2.5, 5, 12.57},
    };
    for (const Slucaj& c : slucajevi) {
        dokumenti::VrijednostiStavke v;
        v.Q = c.q;
        v.C = c.c;
        v.R = c.r;
        v.V = c.v;
        v.N = c.n;
        v.NI = c.ni;
        const PreracunataStavka r = PreracunajStavkuZbogNamjene(v, c.uCijenu);
        EXPECT_NEAR(static_cast<double>(r.s.C), c.C, 1e-9) << c.opis;
        EXPECT_NEAR(static_cast<double>(r.s.RC), c.RC, 1e-9) << c.opis;
        EXPECT_NEAR(static_cast<double>(r.s.RI), c.RI, 1e-9) << c.opis;
        EXPECT_NEAR(static_cast<double>(r.s.I), c.I, 1e-9) << c.opis;
        EXPECT_NEAR(static_cast<double>(r.cijenaSRabatom), c.S, 1e-9) << c.opis;
        EXPECT_NEAR(static_cast<double>(r.iznosSRabatom), c.SA, 1e-9) << c.opis;
        EXPECT_NEAR(static_cast<double>(r.pdv), c.VU, 1e-9) << c.opis;
        EXPECT_NEAR(static_cast<double>(r.pdvIznos), c.VA, 1e-9) << c.opis;
        EXPECT_NEAR(static_cast<double>(r.cijenaSPDV), c.G, 1e-9) << c.opis;
    }
}

TEST(PreracunZbogNamjene, TheItemRulesOfAWorkOrderUseIt) {
    // Through the item rules the purpose change leaves the amount the sales chain would give.
    dokumenti::VrijednostiStavke v;
    v.Q = 2;
    v.C = 100;
    v.R = 10;
    v.V = 25;
    ObracunStavkeNaloga o({}, v);
    o.PromjenaNamjene(true);
    EXPECT_TRUE(o.nacin.porezUCijeni);
    EXPECT_NEAR(static_cast<double>(o.s.C), 125, 1e-9);
    EXPECT_NEAR(static_cast<double>(o.s.I), 225, 1e-9);
    EXPECT_NEAR(static_cast<double>(o.prikaz.VU), 22.5, 1e-9);
    o.Naprijed();
    EXPECT_NEAR(static_cast<double>(o.s.I), 225, 1e-9);
}

} // namespace
} // namespace sales::servis
