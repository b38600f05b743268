// Expected values are worked by hand from the rules or computed with Python's decimal module
// (rounding half away from zero); none is produced by the code under test.
#include "sales/dokumenti/ObracunStavke.h"
#include "sales/dokumenti/ObracuniDijaloga.h"

#include <gtest/gtest.h>

using namespace sales;
using namespace sales::dokumenti;

namespace {

// Compares with a tolerance far below the last shown decimal.
#define EXPECT_AMT(a, b) EXPECT_NEAR(static_cast<double>(a), b, 1e-9)

NacinObracunaStavke nacin(bool porezUCijeni, bool pnp = false, bool cijeneSPDVom = false, bool cetiri = false,
                          bool korekcija = false) {
    NacinObracunaStavke n;
    n.porezUCijeni = porezUCijeni;
    n.porezNaPotrosnju = pnp;
    n.cijeneSPDVom = cijeneSPDVom;
    n.iznosNaCetiriDecimale = cetiri;
    n.korekcijaNaRabatu = korekcija;
    return n;
}

VrijednostiStavke stavka(long double Q, long double C, long double R, long double V, long double P = 0,
                         long double N = 0) {
    VrijednostiStavke v;
    v.Q = Q;
    v.C = C;
    v.R = R;
    v.V = V;
    v.P = P;
    v.N = N;
    return v;
}

struct NaprijedSlucaj {
    const char* opis;
    NacinObracunaStavke nacin;
    VrijednostiStavke ulaz;
    double G, I, RI, VA;
};

TEST(ObracunStavke, ForwardComputationToTheCent) {
    const NaprijedSlucaj slucajevi[] = {
        {"25% without tax in price", nacin(false), stavka(3, 10, 0, 25), 12.5, 37.50, 0, 7.5},
        // 2.5 x 7.99 less 10 % = 17.9775 -> 17.98, VAT 2.3374 -> 2.34 (not the gross 8.12583 x 2.5);
        // the discount 19.975 -> 19.98 less 17.98.
        {"13% decimals and a discount", nacin(false), stavka(2.5, 7.99, 10, 13), 8.12583, 20.32, 2.00, 2.34},
        {"5% return line", nacin(false), stavka(-2, 4.2, 0, 5), 4.41, -8.82, 0, -0.42},
        {"0% VAT", nacin(false), stavka(1.5, 3.333333, 0, 0), 3.333333, 5.00, 0, 0},
        {"25% tax in price with discount", nacin(true), stavka(3, 12.5, 20, 25), 10, 30.00, 7.5, 6},
        // 76.5471875 -> 76.55; base 76.55 / 1.13 = 67.7434 -> 67.74, VAT 8.81; the discount
        // 87.4825 -> 87.48 less 76.55.
        {"13% tax in price, quantity with decimals", nacin(true), stavka(1.75, 49.99, 12.5, 13), 43.742857,
         76.55, 10.93, 8.81},
        {"gross-price unit: base and net from the rounded gross", nacin(false, false, true),
         stavka(10, 1.234567, 0, 25), 1.54, 15.40, 0, 3.08},
        // 12.34567 -> 12.35, VAT 3.0875 -> 3.09; no discount, no discount amount.
        {"other unit: the line from the net price", nacin(false), stavka(10, 1.234567, 0, 25), 1.543209,
         15.44, 0, 3.09},
        // 1 x 0.4567 -> 0.46, VAT 0.115 -> 0.12: the discount amount stays 0 (not 0.4567 - 0.46).
        {"no discount on a four-decimal price", nacin(false), stavka(1, 0.4567, 0, 25), 0.570875, 0.58, 0,
         0.12},
        {"no discount, tax in price", nacin(true), stavka(1, 0.4567, 0, 25), 0.46, 0.46, 0, 0.09},
        {"gross-price unit 5% with discount", nacin(false, false, true), stavka(12, 3.47, 7, 5), 3.39, 40.68,
         2.8571, 1.9371},
        {"amount kept to 4 decimals", nacin(false, false, false, true), stavka(7, 0.123456, 0, 25), 0.15432,
         1.0802, 0, 0.2160},
        {"return fee outside VAT", nacin(false), stavka(6, 1, 0, 25, 0, 0.07), 1.32, 7.92, 0, 1.5},
        {"consumption tax without tax in price", nacin(false, true), stavka(2, 8, 0, 13, 3), 9.28, 18.56, 0,
         2.56},
        {"consumption tax with tax in price", nacin(true, true), stavka(1, 11.6, 5, 13, 3), 11.02, 11.02,
         0.58, 1.235},
        {"zero quantity", nacin(true), stavka(0, 12.5, 0, 25), 0, 0, 0, 0},
        // The quantity column keeps 4 decimals: 2.00004 is stored as 2, and 2 x 1000 x 1.25 =
        // 2500.00 is its amount (not 2500.05 from the fifth decimal).
        {"quantity with a fifth decimal", nacin(false), stavka(2.00004, 1000, 0, 25), 1250, 2500.00, 0, 500},
        // The price column keeps 6: 0.33333349 is stored as 0.333333; 30000 x 0.333333 = 9999.99.
        {"price with a seventh decimal", nacin(false), stavka(30000, 0.33333349, 0, 0), 0.333333, 9999.99, 0,
         0},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        ObracunStavke o(c.nacin, c.ulaz);
        o.Naprijed();
        EXPECT_AMT(o.prikaz.G, c.G);
        EXPECT_AMT(o.s.I, c.I);
        EXPECT_AMT(o.s.RI, c.RI);
        EXPECT_AMT(o.prikaz.VA, c.VA);
    }
}

TEST(ObracunStavke, ForwardShownValuesOfOneItem) {
    // 2.5 x 7.99 less 10 % at 13 %: every shown value as its text shows it.
    ObracunStavke o(nacin(false), stavka(2.5, 7.99, 10, 13));
    o.Naprijed();
    EXPECT_AMT(o.s.RC, 0.799);
    EXPECT_AMT(o.prikaz.S, 7.191);
    EXPECT_AMT(o.prikaz.SA, 17.98); // the line amount to the cent: 17.9775 rounded once
    EXPECT_AMT(o.prikaz.VU, 0.9348);
    // Consumption tax with the tax in the price: the taxes come out of the gross price.
    ObracunStavke p(nacin(true, true), stavka(1, 11.6, 5, 13, 3));
    p.Naprijed();
    EXPECT_AMT(p.prikaz.PU, 0.285);
    EXPECT_AMT(p.prikaz.VU, 1.235);
    // Return fee: its amount follows the quantity.
    ObracunStavke n(nacin(false), stavka(6, 1, 0, 25, 0, 0.07));
    n.Naprijed();
    EXPECT_AMT(n.s.NI, 0.42);
}

TEST(ObracunStavke, TypedAmountSetsThePriceOrTheDiscount) {
    // Price mode: 50.00 for 4 pieces at 25 % gives the net price 10 and no discount.
    ObracunStavke cijena(nacin(false), stavka(4, 8, 0, 25));
    cijena.IzIznosa(50);
    EXPECT_AMT(cijena.s.C, 10);
    EXPECT_AMT(cijena.s.R, 0);
    EXPECT_AMT(cijena.s.I, 50);
    // An existing discount switches to discount mode even without the entity's correction:
    // the price stays, the discount amount takes the difference.
    ObracunStavke rabat(nacin(false), stavka(4, 10, 5, 25));
    rabat.IzIznosa(45);
    EXPECT_AMT(rabat.s.C, 10);
    EXPECT_AMT(rabat.s.I, 45);
    EXPECT_AMT(rabat.prikaz.S, 9);
    EXPECT_AMT(rabat.prikaz.VA, 9);
    EXPECT_AMT(rabat.s.RI, 4);
    // Tax in price: the discount amount is the undiscounted gross less the amount.
    ObracunStavke bruto(nacin(true, false, false, false, true), stavka(2, 12.5, 0, 25));
    bruto.IzIznosa(20);
    EXPECT_AMT(bruto.s.RI, 5);
    EXPECT_AMT(bruto.prikaz.G, 10);
    EXPECT_AMT(bruto.prikaz.VU, 2);
    // No quantity: nothing happens.
    ObracunStavke nula(nacin(false), stavka(0, 8, 0, 25));
    nula.IzIznosa(50);
    EXPECT_AMT(nula.s.C, 8);
    EXPECT_AMT(nula.s.I, 0);
}

TEST(ObracunStavke, TypedGrossPrice) {
    ObracunStavke cijena(nacin(false), stavka(1, 7, 0, 25));
    cijena.IzBrutoCijene(12.5);
    EXPECT_AMT(cijena.s.C, 10);
    EXPECT_AMT(cijena.s.R, 0);
    EXPECT_AMT(cijena.s.I, 12.5);
    ObracunStavke rabat(nacin(false, false, false, false, true), stavka(1, 12.5, 0, 25));
    rabat.IzBrutoCijene(12.5);
    EXPECT_AMT(rabat.s.C, 12.5);
    EXPECT_AMT(rabat.s.R, 20);
    EXPECT_AMT(rabat.s.I, 12.5);
}

TEST(ObracunStavke, BackwardRulesReproduceWhatWasTyped) {
    // For every mode, a typed gross price, price after discount or amount after discount
    // comes back unchanged from the forward computation of the new price or discount.
    struct Slucaj {
        const char* opis;
        NacinObracunaStavke nacin;
        VrijednostiStavke ulaz;
    };
    const Slucaj slucajevi[] = {
        {"price mode, no tax in price", nacin(false), stavka(3, 10, 0, 25)},
        {"discount mode, no tax in price", nacin(false, false, false, false, true), stavka(3, 10, 0, 25)},
        {"discount mode, tax in price with return fee", nacin(true, false, false, false, true),
         stavka(3, 10, 0, 25, 0, 0.5)},
        {"price mode, tax in price with return fee", nacin(true), stavka(3, 10, 0, 25, 0, 0.5)},
        {"discount mode, consumption tax", nacin(false, true, false, false, true), stavka(3, 10, 0, 13, 3)},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        ObracunStavke g(c.nacin, c.ulaz);
        g.IzBrutoCijene(9.5);
        EXPECT_AMT(g.prikaz.G, 9.5);
        ObracunStavke s(c.nacin, c.ulaz);
        s.IzCijeneSRabatom(7.25);
        EXPECT_AMT(s.prikaz.S, 7.25);
        ObracunStavke sa(c.nacin, c.ulaz);
        sa.IzIznosaSRabatom(21.75);
        EXPECT_AMT(sa.prikaz.S * 3, 21.75);
    }
}

TEST(ObracunStavke, DiscountPerUnitAndDiscountAmount) {
    ObracunStavke rc(nacin(false), stavka(4, 20, 0, 25));
    rc.IzRabataPoJedinici(3);
    EXPECT_AMT(rc.s.R, 15);
    EXPECT_AMT(rc.s.I, 85);
    ObracunStavke ri(nacin(false), stavka(4, 20, 0, 25));
    ri.IzRabatnogIznosa(8);
    EXPECT_AMT(ri.s.R, 10);
    EXPECT_AMT(ri.s.I, 90);
    // No price: the discount percent stays.
    ObracunStavke nula(nacin(false), stavka(4, 0, 7, 25));
    nula.IzRabataPoJedinici(3);
    nula.IzRabatnogIznosa(8);
    EXPECT_AMT(nula.s.R, 7);
}

TEST(ObracunStavke, ReturnFeeAndForeignPrice) {
    ObracunStavke o(nacin(false), stavka(3, 10, 0, 25));
    o.Naprijed();
    o.IzNaknade(0.5);
    EXPECT_AMT(o.s.NI, 1.5);
    EXPECT_AMT(o.prikaz.G, 13);
    EXPECT_AMT(o.s.I, 39);
    EXPECT_AMT(o.s.C, 10); // the price is not recomputed
    o.IzNaknadeIznosa(3);
    EXPECT_AMT(o.s.N, 1);
    EXPECT_AMT(o.s.I, 40.5);

    ObracunStavke f(nacin(false), stavka(2, 0, 0, 25));
    f.IzStraneCijene(100, 7.5345);
    EXPECT_AMT(f.s.C, 753.45);
    EXPECT_AMT(f.s.I, 1883.63); // 2 x 941.8125 = 1883.625
}

TEST(ObracunStavke, VatPurposeSwitchConvertsThePrice) {
    ObracunStavke o(nacin(false), stavka(2, 100, 0, 25));
    o.Naprijed();
    o.PromjenaNamjene(true);
    EXPECT_AMT(o.s.C, 125);
    EXPECT_AMT(o.s.I, 250);
    o.PromjenaNamjene(false);
    EXPECT_AMT(o.s.C, 100);
    EXPECT_AMT(o.s.I, 250);
    EXPECT_AMT(o.prikaz.VA, 50);
    EXPECT_AMT(o.prikaz.SA, 200);
    // A unit with prices with VAT rounds the gross price to 2 decimals; the return fee is
    // added after the VAT and taken off before it.
    ObracunStavke n(nacin(false, false, true), stavka(1, 1.234567, 0, 25, 0, 0.07));
    n.Naprijed();
    n.PromjenaNamjene(true);
    EXPECT_AMT(n.s.C, 1.61); // 1.54320875 + 0.07 = 1.61320875
    n.PromjenaNamjene(false);
    EXPECT_AMT(n.s.C, 1.232); // (1.61 - 0.07) / 1.25
    // With consumption tax the gross price keeps 6 decimals.
    ObracunStavke p(nacin(false, true, true), stavka(1, 1.234567, 0, 13, 3));
    p.Naprijed();
    p.PromjenaNamjene(true);
    EXPECT_AMT(p.s.C, 1.432098); // 1.234567 x 1.16 = 1.43209772
}

TEST(ObracunStavke, Margin) {
    ObracunStavke o(nacin(false), stavka(1, 10, 10, 25));
    o.Naprijed();
    EXPECT_AMT(o.RucProdajni(6), 3);
    EXPECT_AMT(o.RucPosto(6), 50);
    EXPECT_AMT(o.RucPosto(0), 0);
    ObracunStavke b(nacin(true), stavka(1, 12.5, 0, 25));
    b.Naprijed();
    EXPECT_AMT(b.RucProdajni(8), 2);
}

TEST(ObracunStavke, DocumentTotal) {
    // 37.50 + 20.31 - 8.82 + 30.00 = 78.99 less 5 % and 2 %: 73.539690.
    EXPECT_AMT(IznosDokumenta(78.99L, 5, 2, 0), 73.5397);
    EXPECT_AMT(IznosDokumenta(100, 0, 0, 0), 100);
    EXPECT_AMT(IznosDokumenta(100, 10, 10, 10), 72.9);
}

TEST(ObracuniDijaloga, DiscountsOneAndTwo) {
    const struct {
        long double r1, r2;
        double ukupno;
    } slucajevi[] = {{10, 5, 14.5}, {20, 0, 20}, {0, 0, 0}, {0, 20, 20}, {100, 10, 100}};
    for (const auto& c : slucajevi)
        EXPECT_AMT(UkupniRabat(c.r1, c.r2), c.ukupno);
}

TEST(ObracuniDijaloga, GrainDrying) {
    ZitoRobe roba{14, 0, 0};
    ZitoStavke s;
    s.UlaznaKolicina = 10000;
    s.UlaznaVlagaZitaPosto = 20;
    IzracunajKolicinuZita(s, roba);
    EXPECT_AMT(s.IzlaznaKolicinaZita, 9302.3256);

    ZitoRobe roba2{14, 1.5, 0};
    ZitoStavke t;
    t.UlaznaKolicina = 10000;
    t.UlazniKaloPostotak = 0.5;
    t.UlaznaVlagaZitaPosto = 20;
    t.PostotakPrimjeseZita = 2;
    IzracunajKolicinuZita(t, roba2);
    EXPECT_AMT(t.IzlaznaKolicina, 9950);
    EXPECT_AMT(t.IzlaznaKolicinaZita, 8934.6372);

    // With both the output loss and the admixture only the admixture counts.
    ZitoRobe roba3{14, 0, 3};
    ZitoStavke u = t;
    u.UlazniKaloPostotak = 0;
    u.UlaznaVlagaZitaPosto = 14;
    u.IzlaznaKolicina = 1000;
    u.UlaznaKolicina = 0;
    IzracunajKolicinuZita(u, roba3);
    EXPECT_AMT(u.IzlaznaKolicinaZita, 980);

    // Goods without a dried moisture leave everything as typed.
    ZitoStavke v;
    v.UlaznaKolicina = 500;
    IzracunajKolicinuZita(v, ZitoRobe{});
    EXPECT_AMT(v.IzlaznaKolicina, 0);
    EXPECT_AMT(v.IzlaznaKolicinaZita, 0);
}

} // namespace
