// The price arithmetic of an item of the receipt register: both VAT treatments, the conversion
// between them, and a value typed in the item panel driving the others (the gross price, the
// rebated price and amount, the amount, the rebate per unit and of the line, the return fee).
// Expected values worked in Python decimal (halves away from zero), each step rounded as shown.
#include "pos/registar/ObracunStavkeEvidencije.h"

#include <gtest/gtest.h>

namespace {

using pos::registar::UneseniIznos;

// Runs the price arithmetic of one receipt item over tables of hand-worked examples. stavka turns
// a Pocetak into a CijeneStavkeEvidencije and calculates it once; a test then applies one change,
// such as another VAT treatment, a typed value or a new fee, and compares the outcome, often
// through provjeri against an Izracun. The functions change the item in place, so the values left
// by one step are the start of the next. Rounding is part of what is tested: an expected value
// belongs to one exact order of rounding steps.
struct Pocetak {
    double Q, C, R, p, f;
    bool uCijeni, naknada;
};

// Every value of the item as worked out.
struct Izracun {
    double C, R, RC, RI, S, SI, V, VI, G, A, F;
};

// The values rounded to 4 decimals or to cents must agree within 1e-9, which only absorbs binary
// floating point. R and RC are not rounded that way, so they get half a unit of the sixth decimal:
// 0.49 / 2.99 is 16.3879598 %, written in the table as 16.38796.
void provjeri(const pos::registar::CijeneStavkeEvidencije& c, const Izracun& e) {
    EXPECT_NEAR(c.C, e.C, 1e-9);
    EXPECT_NEAR(c.R, e.R, 5e-7); // worked to 6 decimals
    EXPECT_NEAR(c.RC, e.RC, 5e-7);
    EXPECT_NEAR(c.RI, e.RI, 1e-9);
    EXPECT_NEAR(c.S, e.S, 1e-9);
    EXPECT_NEAR(c.SI, e.SI, 1e-9);
    EXPECT_NEAR(c.V, e.V, 1e-9);
    EXPECT_NEAR(c.VI, e.VI, 1e-9);
    EXPECT_NEAR(c.G, e.G, 1e-9);
    EXPECT_NEAR(c.A, e.A, 1e-9);
    EXPECT_NEAR(c.F, e.F, 1e-9);
}

// The inputs have to be set before ObracunajStavkuEvidencije, which derives the other values from
// them. Tests that expect no change therefore compare with a calculated item and not with a bare
// one.
pos::registar::CijeneStavkeEvidencije stavka(const Pocetak& p) {
    pos::registar::CijeneStavkeEvidencije c;
    c.Q = p.Q;
    c.C = p.C;
    c.R = p.R;
    c.p = p.p;
    c.f = p.f;
    c.porezUCijeni = p.uCijeni;
    c.naknadaUpisiva = p.naknada;
    pos::registar::ObracunajStavkuEvidencije(c);
    return c;
}

TEST(ObracunStavkeEvidencije, HandWorkedItems) {
    struct Slucaj {
        const char* opis;
        double Q, C, R, p, f;
        bool uCijeni, naknada;
        double RC, RI, S, SI, V, VI, G, A, F;
    };
    // With the tax outside the price, SI is what remains of A and is not S × Q. In the 5 % rebate
    // case 3.3333 less 0.166665 gives 3.1666, VAT on it is 0.4117, together 3.58 to the cent;
    // three make 10.74, and less VAT of 1.2351 that leaves 9.5049, where 3 × 3.1666 would give
    // 9.4998. With the tax in the price S × Q holds: 0.333 × 3.99 = 1.3287, and A is that to the
    // cent, 1.33.
    const Slucaj slucajevi[] = {
        {"tax in the price", 2, 10.00, 0, 25, 0, true, false, 0, 0, 10, 20, 2, 4, 10, 20, 0},
        {"tax in the price, 10 % rebate", 3, 12.50, 10, 25, 0, true, false, 1.25, 3.75, 11.25, 33.75, 2.25,
         6.75, 11.25, 33.75, 0},
        // The rebated price to 4 decimals first (1,00495 -> 1,0050), then to the cent: 1,01
        // (the till's sale rounds the unrounded 1,00495 straight to 1,00).
        {"rounding through 4 decimals", 1, 2.0099, 50, 0, 0, true, false, 1.00495, 1.0050, 1.0050, 1.0050, 0,
         0, 1.01, 1.01, 0},
        {"a weighed quantity: the amount to the cent", 0.333, 3.99, 0, 5, 0, true, false, 0, 0, 3.99, 1.3287,
         0.19, 0.0633, 3.99, 1.33, 0},
        {"tax in the price with a return fee", 6, 1.60, 0, 25, 0.10, true, true, 0, 0, 1.5, 9, 0.3, 1.8, 1.60,
         9.60, 0.60},
        {"tax not in the price", 2, 8.00, 0, 25, 0, false, false, 0, 0, 8, 16, 2, 4, 10, 20, 0},
        {"tax not in the price, 5 % rebate", 3, 3.3333, 5, 13, 0, false, false, 0.166665, 0.5, 3.1666, 9.5049,
         0.4117, 1.2351, 3.58, 10.74, 0},
        {"tax not in the price with a return fee", 4, 0.80, 0, 25, 0.10, false, true, 0, 0, 0.8, 3.2, 0.2,
         0.8, 1.10, 4.40, 0.40},
        {"not taxable", 2.5, 4.00, 0, 0, 0, false, false, 0, 0, 4, 10, 0, 0, 4, 10, 0},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // C, R and Q are inputs, so the expected C and R are the starting ones: the calculation
        // must not alter them.
        provjeri(stavka({s.Q, s.C, s.R, s.p, s.f, s.uCijeni, s.naknada}),
                 {s.C, s.R, s.RC, s.RI, s.S, s.SI, s.V, s.VI, s.G, s.A, s.F});
    }
}

// One item goes through four conversions in a row, each starting from the price the one before
// left. A wrong result early on therefore shows in the later checks too.
TEST(ObracunStavkeEvidencije, ConvertingBetweenTheTreatments) {
    pos::registar::CijeneStavkeEvidencije c;
    c.Q = 2;
    c.C = 12.50;
    c.p = 25;
    c.porezUCijeni = true;
    pos::registar::ObracunajStavkuEvidencije(c);
    // Takes the new treatment and rate and recalculates the whole item: VAT is 10.00 × 25 % =
    // 2.50, and the gross price stays at 12.50.
    pos::registar::PreracunajPoNamjeni(c, false, 25); // 12,50 / 1,25
    EXPECT_NEAR(c.C, 10.00, 1e-9);
    EXPECT_NEAR(c.G, 12.50, 1e-9);
    EXPECT_NEAR(c.A, 25.00, 1e-9);
    EXPECT_NEAR(c.V, 2.50, 1e-9);
    // Changed without a recalculation; the conversion on the next line is what brings the fee into
    // the price.
    c.f = 0.10; // back with a fee: 10 × 1,25 + 0,10
    pos::registar::PreracunajPoNamjeni(c, true, 25);
    EXPECT_NEAR(c.C, 12.60, 1e-9);
    // S leaves the fee out: 12.60 − 0.10 = 12.50, so the fee carries no VAT.
    EXPECT_NEAR(c.S, 12.50, 1e-9);
    EXPECT_NEAR(c.G, 12.60, 1e-9);
    EXPECT_NEAR(c.A, 25.20, 1e-9);
    // Not taxable: VAT and fee leave the price at the rate it holds, (12,60 − 0,10) / 1,25; the
    // fee comes on top again.
    pos::registar::PreracunajPoNamjeni(c, false, 0);
    EXPECT_NEAR(c.C, 10.00, 1e-9);
    EXPECT_NEAR(c.V, 0, 1e-9);
    // The fee is still charged on an item without VAT: 10.00 + 0.10.
    EXPECT_NEAR(c.G, 10.10, 1e-9);
    // A price without the tax stays as it is when only the rate changes.
    pos::registar::PreracunajPoNamjeni(c, false, 13);
    EXPECT_NEAR(c.C, 10.00, 1e-9);
    EXPECT_NEAR(c.G, 11.40, 1e-9); // 10 × 1,13 + 0,10
}

// The target is given as two flags and a rate, as the treatment buttons would set them. A change
// may need two conversions, and the price must come out as if each had been made in turn.
TEST(ObracunStavkeEvidencije, TreatmentButtonsPassThroughTheTreatmentsBetween) {
    struct Slucaj {
        const char* opis;
        Pocetak p;
        bool oporezivo, uCijeni;
        double stopa;
        double C, p_, G;
        bool oporeziva;
    };
    // In the non-taxable case the rate handed over is 5 but the expected one is 0: without VAT the
    // rate given is not taken. In the last case the price is kept at 4 decimals, since 2.95 × 1.13
    // would give 3.3335 and not lead back to 3.33 in general terms of the same rounding.
    const Slucaj slucajevi[] = {
        // (2,20 − 0,10) / 1,05 = 2,00; 2,00 × 1,05 + 0,10 = 2,20.
        {"in the price to not in the price",
         {1, 2.20, 0, 5, 0.10, true, true},
         true,
         false,
         5,
         2.00,
         5,
         2.20,
         true},
        // Through "not in the price": 2,00, then no VAT on it: 2,00 + 0,10.
        {"in the price to non-taxable",
         {1, 2.20, 0, 5, 0.10, true, true},
         false,
         false,
         5,
         2.00,
         0,
         2.10,
         false},
        // Through "in the price": 2,00 × 1,05 + 0,10 = 2,20, then back to 2,00 at 5 %.
        {"non-taxable to not in the price",
         {1, 2.00, 0, 0, 0.10, false, true},
         true,
         false,
         5,
         2.00,
         5,
         2.20,
         true},
        {"not in the price to in the price",
         {1, 2.00, 0, 5, 0.10, false, true},
         true,
         true,
         5,
         2.20,
         5,
         2.20,
         true},
        // 3,33 / 1,13 = 2,9469 (to 4 decimals); 2,9469 × 1,13 = 3,329997 → 3,33.
        {"a rate that does not divide the price",
         {1, 3.33, 0, 13, 0, true, false},
         true,
         false,
         13,
         2.9469,
         13,
         3.33,
         true},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pos::registar::CijeneStavkeEvidencije c = stavka(s.p);
        pos::registar::PromijeniObraduStavke(c, s.oporezivo, s.uCijeni, s.stopa);
        EXPECT_NEAR(c.C, s.C, 1e-9);
        EXPECT_NEAR(c.p, s.p_, 1e-9);
        EXPECT_NEAR(c.G, s.G, 1e-9);
        // The tax can be in the price only while the item is taxable, so both flags have to be on.
        EXPECT_EQ(c.porezUCijeni, s.uCijeni && s.oporezivo);
        EXPECT_EQ(pos::registar::OporezivaStavka(c), s.oporeziva);
    }
}

// Each case types one value into a calculated item and checks all the others. In price mode the
// typed value is worked back to C; in rebate mode C stays and R takes up the difference.
TEST(ObracunStavkeEvidencije, TypedValueDrivesTheOthers) {
    struct Slucaj {
        const char* opis;
        Pocetak p;
        UneseniIznos sto;
        double vrijednost;
        // True forces rebate mode. False does not rule it out, because an item that already has a
        // rebate is in that mode anyway.
        bool korekcijaNaRabatu;
        bool mijenja; // false: every value stays as it was
        Izracun e;
    };
    using U = UneseniIznos;
    // The fee is taken off before VAT. Price mode: an amount of 3.00 for 2 is 1.50 each, less 0.10
    // is 1.40, and / 1.25 gives 1.12. Rebate mode: 22.70 less the fee of 0.20 is 22.50, 11.25
    // each, / 1.25 = 9, so 1 off 10 is 10 %. A typed amount need not come back exactly: 10.00 for
    // 3 gives 3.3333, a gross price of 3.33 and an amount of 9.99.
    const Slucaj slucajevi[] = {
        {"price mode, tax in: the gross price is the price",
         {2, 10.00, 0, 25, 0, true, false},
         U::ProdajnaCijena,
         12.34,
         false,
         true,
         {12.34, 0, 0, 0, 12.34, 24.68, 2.468, 4.936, 12.34, 24.68, 0}},
        {"price mode, tax out, fee: the price without VAT and fee",
         {3, 8.00, 0, 25, 0.10, false, true},
         U::ProdajnaCijena,
         10.60,
         false,
         true,
         {8.4, 0, 0, 0, 8.4, 25.2, 2.1, 6.3, 10.6, 31.8, 0.3}},
        {"rebate mode by the setting, tax in: gross price gives the rebate",
         {1, 12.50, 0, 25, 0, true, false},
         U::ProdajnaCijena,
         10.00,
         true,
         true,
         {12.5, 20, 2.5, 2.5, 10, 10, 2, 2, 10, 10, 0}},
        {"rebate mode by the rebate, tax out: gross price gives the rebate",
         {2, 10, 5, 13, 0, false, false},
         U::ProdajnaCijena,
         10.17,
         false,
         true,
         {10, 10, 1, 2, 9, 18, 1.17, 2.34, 10.17, 20.34, 0}},
        {"rebate mode with price 0: rebate 0, the price from the gross price",
         {2, 0, 0, 25, 0.10, true, true},
         U::ProdajnaCijena,
         2.60,
         true,
         true,
         {2.6, 0, 0, 0, 2.5, 5, 0.5, 1, 2.6, 5.2, 0.2}},
        {"a rebate of no finite decimals, rounded through 4 decimals",
         {3, 2.99, 0, 13, 0, true, false},
         U::ProdajnaCijena,
         2.50,
         true,
         true,
         {2.99, 16.38796, 0.49, 1.47, 2.5, 7.5, 0.2876, 0.8628, 2.5, 7.5, 0}},
        {"price mode, tax in, fee: rebated price plus fee",
         {1, 1.60, 0, 25, 0.10, true, true},
         U::CijenaSRabatom,
         2.00,
         false,
         true,
         {2.1, 0, 0, 0, 2, 2, 0.4, 0.4, 2.1, 2.1, 0.1}},
        {"price mode, tax out, fee: the rebated price is the price",
         {4, 0.80, 0, 25, 0.10, false, true},
         U::CijenaSRabatom,
         1.00,
         false,
         true,
         {1, 0, 0, 0, 1, 4, 0.25, 1, 1.35, 5.4, 0.4}},
        {"rebate mode: rebated price gives the rebate",
         {3, 12.50, 10, 25, 0, true, false},
         U::CijenaSRabatom,
         10.00,
         false,
         true,
         {12.5, 20, 2.5, 7.5, 10, 30, 2, 6, 10, 30, 0}},
        {"rebate mode: rebated amount gives the rebate",
         {4, 5.00, 0, 25, 0, true, false},
         U::IznosSRabatom,
         18.00,
         true,
         true,
         {5, 10, 0.5, 2, 4.5, 18, 0.9, 3.6, 4.5, 18, 0}},
        {"price mode, fee: rebated amount gives the price",
         {2, 1.60, 0, 25, 0.10, true, true},
         U::IznosSRabatom,
         4.00,
         false,
         true,
         {2.1, 0, 0, 0, 2, 4, 0.4, 0.8, 2.1, 4.2, 0.2}},
        {"price mode, tax in: amount per unit to 4 decimals, then to the cent",
         {3, 1.00, 0, 25, 0, true, false},
         U::Iznos,
         10.00,
         false,
         true,
         {3.3333, 0, 0, 0, 3.3333, 9.9999, 0.6667, 2.0001, 3.33, 9.99, 0}},
        {"price mode, tax out, fee: amount gives the price",
         {2, 0.80, 0, 25, 0.10, false, true},
         U::Iznos,
         3.00,
         false,
         true,
         {1.12, 0, 0, 0, 1.12, 2.24, 0.28, 0.56, 1.5, 3, 0.2}},
        {"rebate mode, tax in: amount gives the rebate",
         {2, 10, 5, 25, 0, true, false},
         U::Iznos,
         18.00,
         false,
         true,
         {10, 10, 1, 2, 9, 18, 1.8, 3.6, 9, 18, 0}},
        {"rebate mode, tax out: amount gives the rebate",
         {2, 10, 5, 25, 0, false, false},
         U::Iznos,
         22.50,
         false,
         true,
         {10, 10, 1, 2, 9, 18, 2.25, 4.5, 11.25, 22.5, 0}},
        {"rebate mode, tax out, fee: amount less fee gives the rebate",
         {2, 10, 5, 25, 0.10, false, true},
         U::Iznos,
         22.70,
         false,
         true,
         {10, 10, 1, 2, 9, 18, 2.25, 4.5, 11.35, 22.7, 0.2}},
        {"rebate per unit gives the rebate",
         {2, 12.50, 0, 25, 0, true, false},
         U::RabatPoJedinici,
         2.50,
         false,
         true,
         {12.5, 20, 2.5, 5, 10, 20, 2, 4, 10, 20, 0}},
        {"rebate amount gives the rebate",
         {4, 5.00, 0, 25, 0, true, false},
         U::IznosRabata,
         2.00,
         false,
         true,
         {5, 10, 0.5, 2, 4.5, 18, 0.9, 3.6, 4.5, 18, 0}},
        {"quantity 0: the amount changes nothing",
         {0, 5.00, 0, 25, 0, true, false},
         U::Iznos,
         10.00,
         false,
         false,
         {5, 0, 0, 0, 5, 0, 1, 0, 5, 0, 0}},
        {"quantity 0: the rebated amount changes nothing",
         {0, 5.00, 0, 25, 0, true, false},
         U::IznosSRabatom,
         10.00,
         false,
         false,
         {5, 0, 0, 0, 5, 0, 1, 0, 5, 0, 0}},
        {"rebate mode, price 0: the amount changes nothing",
         {2, 0, 0, 25, 0, true, false},
         U::Iznos,
         10.00,
         true,
         false,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"rebate mode, price 0: the rebated price changes nothing",
         {2, 0, 0, 25, 0, true, false},
         U::CijenaSRabatom,
         1.00,
         true,
         false,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a price equal to its fee has no rebate base",
         {2, 0.10, 0, 25, 0.10, true, true},
         U::RabatPoJedinici,
         0.05,
         false,
         false,
         {0.1, 0, 0, 0, 0, 0, 0, 0, 0.1, 0.2, 0.2}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pos::registar::CijeneStavkeEvidencije c = stavka(s.p);
        // The result tells whether the value could be used. Quantity 0 leaves no price per unit to
        // work back to, and in rebate mode a price of 0 gives nothing to take a percentage of. The
        // gross price is the exception there: it sets the price itself with rebate 0. With the tax
        // in the price the base is the price less its fee, so 0.10 with a fee of 0.10 leaves 0.
        EXPECT_EQ(pos::registar::UnesiIznosStavke(c, s.sto, s.vrijednost, s.korekcijaNaRabatu), s.mijenja);
        // Run for refused values as well, where the expected figures are those stavka had worked
        // out, so a half-made change would be caught.
        provjeri(c, s.e);
    }
}

TEST(ObracunStavkeEvidencije, RebateModeByTheSettingOrTheItemsRebate) {
    pos::registar::CijeneStavkeEvidencije c = stavka({1, 10, 0, 25, 0, true, false});
    EXPECT_FALSE(pos::registar::RabatniNacin(c, false));
    EXPECT_TRUE(pos::registar::RabatniNacin(c, true));
    // Set directly, with no recalculation: the mode is read from R itself, and half a percent is
    // enough to switch it.
    c.R = 0.5;
    EXPECT_TRUE(pos::registar::RabatniNacin(c, false));
}

TEST(ObracunStavkeEvidencije, ReturnFeeTyped) {
    // The fee per unit: its amount, the gross price and the amount follow; the price stays.
    pos::registar::CijeneStavkeEvidencije c = stavka({3, 1.60, 0, 25, 0.10, true, true});
    // Starts at C 1.60 with a fee of 0.10, so S is 1.50. The new gross price is 1.50 + 0.20 = 1.70
    // and three make 5.10, while C keeps its 1.60.
    pos::registar::PromijeniNaknaduStavke(c, 0.20);
    EXPECT_NEAR(c.F, 0.60, 1e-9);
    EXPECT_NEAR(c.G, 1.70, 1e-9);
    EXPECT_NEAR(c.A, 5.10, 1e-9);
    EXPECT_NEAR(c.C, 1.60, 1e-9);

    // The fee of the line: the fee per unit from it.
    c = stavka({4, 0.80, 0, 25, 0.10, false, true});
    // Divides by the quantity: 0.80 / 4 = 0.20 a unit. The gross price is then 0.80 × 1.25 + 0.20
    // = 1.20, and four make 4.80.
    EXPECT_TRUE(pos::registar::PromijeniIznosNaknadeStavke(c, 0.80));
    EXPECT_NEAR(c.f, 0.20, 1e-9);
    EXPECT_NEAR(c.G, 1.20, 1e-9);
    EXPECT_NEAR(c.A, 4.80, 1e-9);

    // With quantity 0 there is nothing to divide by: the call returns false and the fee per unit
    // stays at 0.10.
    c = stavka({0, 0.80, 0, 25, 0.10, false, true});
    EXPECT_FALSE(pos::registar::PromijeniIznosNaknadeStavke(c, 0.80));
    EXPECT_NEAR(c.f, 0.10, 1e-9);
}

// Takes an item already calculated by stavka and a purchase price without VAT. The margin is
// worked on the price after the rebate, with VAT and fee left out.
TEST(ObracunStavkeEvidencije, MarginOverThePurchasePrice) {
    // Tax in: (2,20 − 0,10) / 1,05 − 1,20; tax out: the rebated price 2,70 − 1,50.
    EXPECT_NEAR(pos::registar::RUCProdajni(stavka({1, 2.20, 0, 5, 0.10, true, true}), 1.20), 0.80, 1e-9);
    // The margin is per unit: the quantity is 2, yet the result is 2.70 − 1.50 = 1.20 and not
    // twice that.
    EXPECT_NEAR(pos::registar::RUCProdajni(stavka({2, 3.00, 10, 25, 0, false, false}), 1.50), 1.20, 1e-9);
}

} // namespace
