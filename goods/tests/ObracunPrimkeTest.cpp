// The receipt line's figures from what the user typed, against the worked examples: supplier
// price 10, quantity 3, discount 10 %, VAT 25 %.
#include "goods/skladiste/ObracunPrimke.h"

#include <gtest/gtest.h>

namespace {

using goods::skladiste::ObracunPrimke;
using goods::skladiste::VrijednostiPrimke;

VrijednostiPrimke primjer() {
    VrijednostiPrimke v;
    v.P = 10;
    v.UlaznaCijena = 10;
    v.Q = 3;
    v.r = 10;
    v.v = 25;
    return v;
}

TEST(ObracunPrimke, FromThePriceByTheVatOfPartnerAndEntity) {
    const struct {
        const char* slucaj;
        bool partnerIzvan, subjektUPDVu;
        double neto, netoIznos, pdv, pdvIznos, bruto, brutoIznos, nabavna, nabavnaIznos;
    } slucajevi[] = {
        {"both in VAT", false, true, 9, 27, 2.25, 6.75, 11.25, 33.75, 9, 27},
        {"entity outside VAT", false, false, 9, 27, 2.25, 6.75, 11.25, 33.75, 11.25, 33.75},
        {"partner outside VAT", true, true, 9, 27, 0, 0, 9, 27, 9, 27},
        {"both outside", true, false, 9, 27, 0, 0, 9, 27, 9, 27},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        VrijednostiPrimke v = primjer();
        ObracunPrimke(v, c.partnerIzvan, c.subjektUPDVu).IzCijene();
        EXPECT_DOUBLE_EQ(double(v.UlazniRabatCijena), 1);
        EXPECT_DOUBLE_EQ(double(v.UlazniRabatIznos), 3);
        EXPECT_DOUBLE_EQ(double(v.UlaznaCijenaBezPDVa), c.neto);
        EXPECT_DOUBLE_EQ(double(v.UlazniIznosBezPDVa), c.netoIznos);
        EXPECT_DOUBLE_EQ(double(v.UlaznaPDVCijena), c.pdv);
        EXPECT_DOUBLE_EQ(double(v.UlazniPDVIznos), c.pdvIznos);
        EXPECT_DOUBLE_EQ(double(v.UlaznaCijenaSPDVom), c.bruto);
        EXPECT_DOUBLE_EQ(double(v.UlazniIznosSPDVom), c.brutoIznos);
        EXPECT_DOUBLE_EQ(double(v.UlaznaNabavnaCijena), c.nabavna);
        EXPECT_DOUBLE_EQ(double(v.UlaznaNabavnaCijenaIznos), c.nabavnaIznos);
    }
}

TEST(ObracunPrimke, TypedFiguresLeadTheOthers) {
    // The net price 8 on the example: the discount follows it to 20 %, 2 a piece, 6 in all.
    VrijednostiPrimke v = primjer();
    ObracunPrimke o(v, false, true);
    o.IzCijene();
    v.UlaznaCijenaBezPDVa = 8;
    o.IzCijeneBezPDVa();
    EXPECT_DOUBLE_EQ(double(v.r), 20);
    EXPECT_DOUBLE_EQ(double(v.UlazniRabatCijena), 2);
    EXPECT_DOUBLE_EQ(double(v.UlazniRabatIznos), 6);
    EXPECT_DOUBLE_EQ(double(v.UlaznaCijenaSPDVom), 10);
    // Without a discount the supplier price and the price edit follow the net price.
    VrijednostiPrimke b = primjer();
    b.r = 0;
    ObracunPrimke ob(b, false, true);
    b.UlaznaCijenaBezPDVa = 8;
    ob.IzCijeneBezPDVa();
    EXPECT_DOUBLE_EQ(double(b.UlaznaCijena), 8);
    EXPECT_DOUBLE_EQ(double(b.P), 8);
    // The gross price 12,5 at 25 %: 2,5 of VAT, 10 net.
    VrijednostiPrimke g = primjer();
    g.r = 0;
    ObracunPrimke og(g, false, true);
    g.UlaznaCijenaSPDVom = 12.5;
    og.IzCijeneSPDVom();
    EXPECT_DOUBLE_EQ(double(g.UlaznaPDVCijena), 2.5);
    EXPECT_DOUBLE_EQ(double(g.UlaznaCijenaBezPDVa), 10);
    EXPECT_DOUBLE_EQ(double(g.UlazniIznosSPDVom), 37.5);
    // The discount 1 a piece on the price 10 is 10 %.
    VrijednostiPrimke r = primjer();
    r.r = 0;
    ObracunPrimke orr(r, false, true);
    r.UlazniRabatCijena = 1;
    orr.IzRabataPoJedinici();
    EXPECT_DOUBLE_EQ(double(r.r), 10);
    EXPECT_DOUBLE_EQ(double(r.UlaznaCijenaBezPDVa), 9);
}

TEST(ObracunPrimke, AnAmountTypedIsReplacedByPriceTimesQuantityAndNoQuantityKeepsThePrice) {
    // 100,00 for 3 pieces: the price 33,3333, and the save's recalculation from that price
    // stores 99,9999.
    VrijednostiPrimke v = primjer();
    v.r = 0;
    ObracunPrimke o(v, false, true);
    v.UlazniIznosBezPDVa = 100;
    o.IzIznosaBezPDVa();
    EXPECT_DOUBLE_EQ(double(v.UlaznaCijenaBezPDVa), 33.3333);
    o.IzCijene();
    EXPECT_DOUBLE_EQ(double(v.UlazniIznosBezPDVa), 99.9999);
    // The gross amount from the price is kept to the cent, the others to four decimals.
    EXPECT_DOUBLE_EQ(double(v.UlazniIznosSPDVom), 125);
    v.UlaznaCijenaSPDVom = 41.6667;
    o.IzCijeneSPDVom();
    EXPECT_DOUBLE_EQ(double(v.UlazniIznosSPDVom), 125.0001);
    // A net amount typed on a line without quantity leaves the price as it was.
    VrijednostiPrimke n = primjer();
    n.Q = 0;
    n.UlaznaCijenaBezPDVa = 9;
    ObracunPrimke on(n, false, true);
    n.UlazniIznosBezPDVa = 50;
    on.IzIznosaBezPDVa();
    EXPECT_DOUBLE_EQ(double(n.UlaznaCijenaBezPDVa), 9);
}

TEST(ObracunPrimke, ThreeSuccessiveDiscountsCombine) {
    // 10 %, then 5 % of the rest, then 2 % of what is left: 100 - 90 x 0,95 x 0,98 = 16,21 %.
    EXPECT_DOUBLE_EQ(double(ObracunPrimke::UkupniRabat(10, 5, 2)), 16.21);
    EXPECT_DOUBLE_EQ(double(ObracunPrimke::UkupniRabat(12.5, 0, 0)), 12.5);
    EXPECT_DOUBLE_EQ(double(ObracunPrimke::UkupniRabat(0, 0, 0)), 0);
}

} // namespace
