// The linked prices of a price-change record item, against values worked out by hand.
#include "sales/cjenik/ObracunZapisnika.h"

#include <gtest/gtest.h>

using namespace sales::cjenik;

namespace {

// Compares two groups member by member. The label names the member that differs, because a failure
// is reported at a line in this helper and not at the case. The casts are needed since EXPECT_NEAR
// works on double.
void ocekuj(const GrupaCijena& g, const GrupaCijena& o) {
    EXPECT_NEAR(static_cast<double>(g.N), static_cast<double>(o.N), 1e-9) << "N";
    EXPECT_NEAR(static_cast<double>(g.MP), static_cast<double>(o.MP), 1e-9) << "MP";
    EXPECT_NEAR(static_cast<double>(g.MC), static_cast<double>(o.MC), 1e-9) << "MC";
    EXPECT_NEAR(static_cast<double>(g.B), static_cast<double>(o.B), 1e-9) << "B";
    EXPECT_NEAR(static_cast<double>(g.F), static_cast<double>(o.F), 1e-9) << "F";
    EXPECT_NEAR(static_cast<double>(g.G), static_cast<double>(o.G), 1e-9) << "G";
}

} // namespace

// Each case puts a typed value into one group, reports the field as changed, and compares the
// whole group afterwards. With a fee, 12.50 less 0.10 is 12.40, / 1.25 = 9.92 net; over a purchase
// price of 8 that leaves 1.92, or 24 %. In the other direction the fee is added last: 12 + 3 = 15,
// x 1.13 = 16.95, + 0.05 = 17.
TEST(ObracunZapisnika, EachLinkedFieldRecalculatesItsGroup) {
    // Groups as {N, MP, MC, B, F, G}; the "before" values carry the typed field already.
    const struct {
        const char* opis;
        PoljeZapisnika polje;
        long double V;
        // Results are rounded to 4 decimals at each step: 7.3333 - 5.5 = 1.8333, which is 33.3327
        // % of 5.5, and 7.3333 x 1.25 = 9.166625 becomes 9.1666. With a purchase price of 0 the
        // percent cannot be worked out, so the typed or earlier one stays.
        GrupaCijena prije, poslije; // the group the field belongs to
        // Chooses which of the two groups receives the values; the other one gets fixed values
        // that must survive.
        bool staraGrupa;
    } slucajevi[] = {
        {"price with VAT 12.5 at 25 %",
         PoljeZapisnika::ProdajnaCijenaSPDVom,
         25,
         {8, 0, 0, 0, 0, 12.5},
         {8, 25, 2, 10, 0, 12.5},
         false},
        {"the same with a fee of 0.10: the fee leaves the base first",
         PoljeZapisnika::ProdajnaCijenaSPDVom,
         25,
         {8, 0, 0, 0, 0.1L, 12.5},
         {8, 24, 1.92L, 9.92L, 0.1L, 12.5},
         false},
        {"margin 10 % without a purchase price",
         PoljeZapisnika::RUCPosto,
         25,
         {0, 10, 5, 5, 0, 6.25L},
         {0, 10, 0, 0, 0, 0},
         false},
        {"fee 0.07 at 10 and 13 %: margin stays",
         PoljeZapisnika::PovratnaNaknadaCijena,
         13,
         {8, 25, 2, 10, 0.07L, 11.3L},
         {8, 25, 2, 10, 0.07L, 11.37L},
         false},
        {"quantity: prices again from purchase price and margin",
         PoljeZapisnika::UlaznaKolicina,
         25,
         {8, 31.25L, 2.5L, 0, 0, 0},
         {8, 31.25L, 2.5L, 10.5L, 0, 13.125L},
         false},
        {"margin per unit 3 on 12",
         PoljeZapisnika::RUCCijena,
         13,
         {12, 0, 3, 0, 0.05L, 0},
         {12, 25, 3, 15, 0.05L, 17},
         false},
        {"price without VAT: percent to 4 decimals, 9.166625 down",
         PoljeZapisnika::ProdajnaCijenaBezPDVa,
         25,
         {5.5L, 0, 0, 7.3333L, 0, 0},
         {5.5L, 33.3327L, 1.8333L, 7.3333L, 0, 9.1666L},
         false},
        {"price without VAT on a half: 0.00025 away from zero; no purchase price keeps the percent",
         PoljeZapisnika::ProdajnaCijenaBezPDVa,
         25,
         {0, 7, 0, 0.0002L, 0, 0},
         {0, 7, 0.0002L, 0.0002L, 0, 0.0003L},
         false},
        {"old price with VAT",
         PoljeZapisnika::StaraProdajnaCijenaSPDVom,
         25,
         {8, 0, 0, 0, 0, 12.5},
         {8, 25, 2, 10, 0, 12.5},
         true},
        {"old margin 12.5 % at 5 %",
         PoljeZapisnika::StariRUCPosto,
         5,
         {20, 12.5L, 0, 0, 0, 0},
         {20, 12.5L, 2.5L, 22.5L, 0, 23.625L},
         true},
        {"old margin per unit without a purchase price keeps the percent",
         PoljeZapisnika::StaraRUCCijena,
         25,
         {0, 40, 1.5L, 0, 0, 0},
         {0, 40, 1.5L, 1.5L, 0, 1.875L},
         true},
        {"old fee",
         PoljeZapisnika::StaraPovratnaNaknadaCijena,
         13,
         {8, 0, 0, 10, 0.07L, 0},
         {8, 25, 2, 10, 0.07L, 11.37L},
         true},
        {"old price without VAT with a fee",
         PoljeZapisnika::StaraProdajnaCijenaBezPDVa,
         25,
         {3, 0, 0, 4, 0.5L, 0},
         {3, 33.3333L, 1, 4, 0.5L, 5.5L},
         true},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        CijeneZapisnika c;
        c.Q = 2;
        c.V = s.V;
        // Six different values, so that a write to any member of the wrong group, or a mix-up of
        // two members, shows.
        const GrupaCijena druga{1, 2, 3, 4, 5, 6};
        (s.staraGrupa ? c.stara : c.nova) = s.prije;
        (s.staraGrupa ? c.nova : c.stara) = druga;
        // Works in place: it reads the typed value from the group the field belongs to and
        // overwrites the values that follow from it.
        PromjenaPolja(s.polje, c);
        ocekuj(s.staraGrupa ? c.stara : c.nova, s.poslije);
        // The other group is never touched.
        ocekuj(s.staraGrupa ? c.nova : c.stara, druga);
        EXPECT_EQ(c.Q, 2);
    }
}

TEST(ObracunZapisnika, FieldNamesMapBothWays) {
    // The lookup ignores upper and lower case, so a column name can be passed as it comes.
    EXPECT_EQ(PoljeZapisnikaIzNaziva("staraprodajnacijenaspdvom"), PoljeZapisnika::StaraProdajnaCijenaSPDVom);
    // A field without linked prices gives no value instead of an error, and the caller has to
    // check for that.
    EXPECT_EQ(PoljeZapisnikaIzNaziva("UlaznaNabavnaCijena"), std::nullopt); // no handler of its own
    EXPECT_EQ(NazivPolja(PoljeZapisnika::RUCCijena), "RUCCijena");
    // The table in the test above has a case for 11 different fields, so a newly linked field
    // makes this count fail until it is looked at.
    EXPECT_EQ(PovezanaPolja().size(), 11);
}

TEST(ObracunZapisnika, ShownAmounts) {
    const struct {
        long double Q;
        // First case: 11.37 less the fee of 0.07 and the net 10 leaves 1.30 VAT. The prices differ
        // by 11.37 - 10.50 = 0.87, which times 12.5 is 10.875, and the amounts are 12.5 x 11.37 =
        // 142.125 and 12.5 x 10.50 = 131.25. A price cut, as in the second case, gives negative
        // differences.
        GrupaCijena nova, stara;
        PrikazZapisnika o;
    } slucajevi[] = {
        {12.5L,
         {0, 0, 0, 10, 0.07L, 11.37L},
         {0, 0, 0, 9.3333L, 0, 10.5L},
         {1.3L, 1.1667L, 0.87L, 10.875L, 142.125L, 131.25L}},
        {3,
         {0, 0, 0, 7.992L, 0, 9.99L},
         {0, 0, 0, 8.392L, 0, 10.49L},
         {1.998L, 2.098L, -0.5L, -1.5L, 29.97L, 31.47L}},
        // Amounts to 4 decimals: 0.33333 x 0.3 = 0.099999 -> 0.1
        {0.33333L, {0, 0, 0, 0, 0, 0.3L}, {}, {0.3L, 0, 0.3L, 0.1L, 0.1L, 0}},
    };
    for (const auto& s : slucajevi) {
        CijeneZapisnika c;
        c.Q = s.Q;
        c.nova = s.nova;
        c.stara = s.stara;
        // No rate is set in these cases, so the VAT shown has to follow from the prices
        // themselves.
        const PrikazZapisnika p = IzracunajPrikaz(c);
        EXPECT_NEAR(static_cast<double>(p.ProdajniPDV), static_cast<double>(s.o.ProdajniPDV), 1e-9);
        EXPECT_NEAR(static_cast<double>(p.StariProdajniPDV), static_cast<double>(s.o.StariProdajniPDV), 1e-9);
        EXPECT_NEAR(static_cast<double>(p.RazlikaUCijeni), static_cast<double>(s.o.RazlikaUCijeni), 1e-9);
        EXPECT_NEAR(static_cast<double>(p.RazlikaUCijeniIznos), static_cast<double>(s.o.RazlikaUCijeniIznos),
                    1e-9);
        EXPECT_NEAR(static_cast<double>(p.GridProdajniIznosSPDVom),
                    static_cast<double>(s.o.GridProdajniIznosSPDVom), 1e-9);
        EXPECT_NEAR(static_cast<double>(p.StariProdajniIznosSPDVom),
                    static_cast<double>(s.o.StariProdajniIznosSPDVom), 1e-9);
    }
}

TEST(ObracunZapisnika, LastPriceFillsBothGroups) {
    // The last price was set at 25 %; the goods now carry 13 %: the new group is worked out
    // again at 13 %, the old one keeps the last price as it was.
    CijeneZapisnika c;
    c.V = 13;
    // The last price lists the gross price before the fee, the opposite of the order in a price
    // group. The new gross price is 10 x 1.13 + 0.05 = 11.35. The old one stays at 12.50 although
    // 10 x 1.25 + 0.05 would give 12.55, which shows that it is copied and not worked out again.
    PrimijeniZadnjuCijenu({8, 25, 2, 10, 12.5L, 0.05L}, c);
    ocekuj(c.nova, {8, 25, 2, 10, 0.05L, 11.35L});
    ocekuj(c.stara, {8, 25, 2, 10, 0.05L, 12.5L});
    // A last-price row of nulls: both groups 0.
    PrimijeniZadnjuCijenu({}, c);
    // The variable still held the prices of the first call, so the zeros also show that a missing
    // last price clears what was there.
    ocekuj(c.nova, {});
    ocekuj(c.stara, {});
}

TEST(ObracunZapisnika, AVatChangeRecordWorksEachSideAtItsOwnRateAndTheConsumptionTax) {
    // New VAT 13 %, old 25 %, consumption tax 3 % on both: the new side at 16 %, the old at 28 %.
    const struct {
        const char* opis;
        PoljeZapisnika polje;
        // The two taxes are added before they are applied: 10 x 1.16 = 11.60, whereas one on top
        // of the other would give 10 x 1.13 x 1.03 = 11.639. Backwards, 17.40 / 1.16 = 15 net,
        // which is 7 over the purchase price of 8, or 87.5 %. The fee stays outside the tax: 20 x
        // 1.28 = 25.60, + 0.50 = 26.10.
        GrupaCijena prije, poslije;
        bool staraGrupa;
    } slucajevi[] = {
        {"new rate: the net price is kept, 10 x 1.16",
         PoljeZapisnika::PorezNaDodanuVrijednostPosto,
         {8, 25, 2, 0, 0, 0},
         {8, 25, 2, 10, 0, 11.6L},
         false},
        {"quantity: the same on the new side",
         PoljeZapisnika::UlaznaKolicina,
         {8, 25, 2, 0, 0, 0},
         {8, 25, 2, 10, 0, 11.6L},
         false},
        {"old rate: 10 x 1.28",
         PoljeZapisnika::StariPDVPosto,
         {8, 25, 2, 0, 0, 0},
         {8, 25, 2, 10, 0, 12.8L},
         true},
        {"new price with VAT 17.40: 15 net",
         PoljeZapisnika::ProdajnaCijenaSPDVom,
         {8, 0, 0, 0, 0, 17.4L},
         {8, 87.5L, 7, 15, 0, 17.4L},
         false},
        {"old net price 20 with a fee of 0.50: 25.60 + 0.50",
         PoljeZapisnika::StaraProdajnaCijenaBezPDVa,
         {16, 0, 0, 20, 0.5L, 0},
         {16, 25, 4, 20, 0.5L, 26.1L},
         true},
        {"old price with VAT 12.80: 10 net",
         PoljeZapisnika::StaraProdajnaCijenaSPDVom,
         {8, 0, 0, 0, 0, 12.8L},
         {8, 25, 2, 10, 0, 12.8L},
         true},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        CijeneZapisnika c;
        c.Q = 2;
        // All three rates are set for every case, so a side that used the other side's rate would
        // miss its expected price.
        c.V = 13;
        c.Vs = 25;
        c.P = 3;
        const GrupaCijena druga{1, 2, 3, 4, 5, 6};
        (s.staraGrupa ? c.stara : c.nova) = s.prije;
        (s.staraGrupa ? c.nova : c.stara) = druga;
        PromjenaPolja(s.polje, c);
        ocekuj(s.staraGrupa ? c.stara : c.nova, s.poslije);
        ocekuj(s.staraGrupa ? c.nova : c.stara, druga);
    }
    // Two more than the 11 linked fields of a plain price-change record; the cases above include
    // the new and the old VAT rate, which that record's cases do not have.
    EXPECT_EQ(PovezanaPoljaPoreza().size(), 13);
    EXPECT_EQ(PoljeZapisnikaIzNaziva("StariPDVPosto"), PoljeZapisnika::StariPDVPosto);
    EXPECT_EQ(NazivPolja(PoljeZapisnika::PorezNaDodanuVrijednostPosto), "PorezNaDodanuVrijednostPosto");
}

TEST(ObracunZapisnika, AVatChangeRecordShowsEachSidesTaxes) {
    CijeneZapisnika c;
    c.Q = 12.5L;
    c.V = 13;
    c.Vs = 25;
    c.P = 3;
    c.nova = {8, 25, 2, 10, 0.1L, 11.7L}; // 11.60 and a fee of 0.10
    c.stara = {8, 25, 2, 10, 0, 12.8L};
    const PrikazZapisnika p = IzracunajPrikaz(c);
    // The fee is taken off first, 11.70 - 0.10 = 11.60, and the rest is split by the share of each
    // rate in 116 parts: 3 for this tax and 13 for the VAT, which gives 1.30.
    EXPECT_NEAR(static_cast<double>(p.ProdajniPNP), 0.3, 1e-9); // 3/116 of 11.60
    EXPECT_NEAR(static_cast<double>(p.ProdajniPDV), 1.3, 1e-9);
    EXPECT_NEAR(static_cast<double>(p.StariProdajniPNP), 0.3, 1e-9); // 3/128 of 12.80
    EXPECT_NEAR(static_cast<double>(p.StariProdajniPDV), 2.5, 1e-9);
    // The difference is taken between the full gross prices, fee included: 11.70 - 12.80 = -1.10,
    // and times the quantity of 12.5 it is -13.75.
    EXPECT_NEAR(static_cast<double>(p.RazlikaUCijeni), -1.1, 1e-9);
    EXPECT_NEAR(static_cast<double>(p.RazlikaUCijeniIznos), -13.75, 1e-9);
    // A last price set at 25 % without the tax: the new side at 16 %, the old as it was.
    CijeneZapisnika z;
    z.V = 13;
    z.Vs = 25;
    z.P = 3;
    // The new side becomes 10 x 1.16 = 11.60. The old side keeps 12.50 and is not raised to 12.80,
    // although a consumption tax is now set.
    PrimijeniZadnjuCijenu({8, 25, 2, 10, 12.5L, 0}, z);
    ocekuj(z.nova, {8, 25, 2, 10, 0, 11.6L});
    ocekuj(z.stara, {8, 25, 2, 10, 0, 12.5L});
}
