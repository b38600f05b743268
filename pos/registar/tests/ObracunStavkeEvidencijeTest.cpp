// A value typed in the item panel of the receipt register drives the others: the gross price,
// the rebated price and amount, the amount, the rebate per unit and of the line, the return fee.
// Expected values worked in Python decimal (halves away from zero), each step rounded as shown.
#include "pos/registar/ObracunStavkeEvidencije.h"

#include <gtest/gtest.h>

namespace {

using pos::UneseniIznos;

struct Pocetak {
    double Q, C, R, p, f;
    bool uCijeni, naknada;
};

pos::CijeneStavkeEvidencije stavka(const Pocetak& p) {
    pos::CijeneStavkeEvidencije c;
    c.Q = p.Q;
    c.C = p.C;
    c.R = p.R;
    c.p = p.p;
    c.f = p.f;
    c.porezUCijeni = p.uCijeni;
    c.naknadaUpisiva = p.naknada;
    pos::ObracunajStavkuEvidencije(c);
    return c;
}

TEST(ObracunStavkeEvidencije, TypedValueDrivesTheOthers) {
    struct Slucaj {
        const char* opis;
        Pocetak p;
        UneseniIznos sto;
        double vrijednost;
        bool korekcijaNaRabatu;
        bool mijenja;
        double C, R, S, SI, V, VI, G, A, F;
    };
    using U = UneseniIznos;
    const Slucaj slucajevi[] = {
        {"price mode, tax in: the gross price is the price",
         {2, 10.00, 0, 25, 0, true, false},
         U::ProdajnaCijena,
         12.34,
         false,
         true,
         12.34,
         0,
         12.34,
         24.68,
         2.468,
         4.936,
         12.34,
         24.68,
         0},
        {"price mode, tax out, fee: the price without VAT and fee",
         {3, 8.00, 0, 25, 0.10, false, true},
         U::ProdajnaCijena,
         10.60,
         false,
         true,
         8.40,
         0,
         8.40,
         25.20,
         2.10,
         6.30,
         10.60,
         31.80,
         0.30},
        {"rebate mode by the setting, tax in: the gross price gives the rebate",
         {1, 12.50, 0, 25, 0, true, false},
         U::ProdajnaCijena,
         10.00,
         true,
         true,
         12.50,
         20,
         10,
         10,
         2,
         2,
         10,
         10,
         0},
        {"rebate mode by the rebate, tax out: the gross price gives the rebate",
         {2, 10, 5, 13, 0, false, false},
         U::ProdajnaCijena,
         10.17,
         false,
         true,
         10,
         10,
         9,
         18,
         1.17,
         2.34,
         10.17,
         20.34,
         0},
        {"rebate mode with price 0: rebate 0, the price from the gross price",
         {2, 0, 0, 25, 0.10, true, true},
         U::ProdajnaCijena,
         2.60,
         true,
         true,
         2.60,
         0,
         2.50,
         5,
         0.5,
         1,
         2.60,
         5.20,
         0.20},
        {"a rebate of no finite decimals, through 4 decimals",
         {3, 2.99, 0, 13, 0, true, false},
         U::ProdajnaCijena,
         2.50,
         true,
         true,
         2.99,
         16.387960,
         2.5,
         7.5,
         0.2876,
         0.8628,
         2.50,
         7.50,
         0},
        {"price mode, tax in, fee: the rebated price and the fee",
         {1, 1.60, 0, 25, 0.10, true, true},
         U::CijenaSRabatom,
         2.00,
         false,
         true,
         2.10,
         0,
         2,
         2,
         0.4,
         0.4,
         2.10,
         2.10,
         0.10},
        {"price mode, tax out, fee: the rebated price is the price",
         {4, 0.80, 0, 25, 0.10, false, true},
         U::CijenaSRabatom,
         1.00,
         false,
         true,
         1.00,
         0,
         1,
         4,
         0.25,
         1,
         1.35,
         5.40,
         0.40},
        {"rebate mode: the rebated price gives the rebate",
         {3, 12.50, 10, 25, 0, true, false},
         U::CijenaSRabatom,
         10.00,
         false,
         true,
         12.50,
         20,
         10,
         30,
         2,
         6,
         10,
         30,
         0},
        {"rebate mode: the rebated amount gives the rebate",
         {4, 5.00, 0, 25, 0, true, false},
         U::IznosSRabatom,
         18.00,
         true,
         true,
         5,
         10,
         4.5,
         18,
         0.9,
         3.6,
         4.50,
         18,
         0},
        {"price mode, fee: the rebated amount gives the price",
         {2, 1.60, 0, 25, 0.10, true, true},
         U::IznosSRabatom,
         4.00,
         false,
         true,
         2.10,
         0,
         2,
         4,
         0.4,
         0.8,
         2.10,
         4.20,
         0.20},
        {"price mode, tax in: the amount per unit to 4 decimals, then to the cent",
         {3, 1.00, 0, 25, 0, true, false},
         U::Iznos,
         10.00,
         false,
         true,
         3.3333,
         0,
         3.3333,
         9.9999,
         0.6667,
         2.0001,
         3.33,
         9.99,
         0},
        {"price mode, tax out, fee: the amount gives the price",
         {2, 0.80, 0, 25, 0.10, false, true},
         U::Iznos,
         3.00,
         false,
         true,
         1.12,
         0,
         1.12,
         2.24,
         0.28,
         0.56,
         1.50,
         3.00,
         0.20},
        {"rebate mode, tax in: the amount gives the rebate",
         {2, 10, 5, 25, 0, true, false},
         U::Iznos,
         18.00,
         false,
         true,
         10,
         10,
         9,
         18,
         1.8,
         3.6,
         9,
         18,
         0},
        {"rebate mode, tax out: the amount gives the rebate",
         {2, 10, 5, 25, 0, false, false},
         U::Iznos,
         22.50,
         false,
         true,
         10,
         10,
         9,
         18,
         2.25,
         4.5,
         11.25,
         22.50,
         0},
        {"rebate mode, tax out, fee: the amount less the fee gives the rebate",
         {2, 10, 5, 25, 0.10, false, true},
         U::Iznos,
         22.70,
         false,
         true,
         10,
         10,
         9,
         18,
         2.25,
         4.5,
         11.35,
         22.70,
         0.20},
        {"the rebate per unit gives the rebate",
         {2, 12.50, 0, 25, 0, true, false},
         U::RabatPoJedinici,
         2.50,
         false,
         true,
         12.50,
         20,
         10,
         20,
         2,
         4,
         10,
         20,
         0},
        {"the rebate of the line gives the rebate",
         {4, 5.00, 0, 25, 0, true, false},
         U::IznosRabata,
         2.00,
         false,
         true,
         5,
         10,
         4.5,
         18,
         0.9,
         3.6,
         4.50,
         18,
         0},
        // What changes nothing leaves every value as it was.
        {"quantity 0: the amount",
         {0, 5.00, 0, 25, 0, true, false},
         U::Iznos,
         10.00,
         false,
         false,
         5,
         0,
         5,
         0,
         1,
         0,
         5,
         0,
         0},
        {"quantity 0: the rebated amount",
         {0, 5.00, 0, 25, 0, true, false},
         U::IznosSRabatom,
         10.00,
         false,
         false,
         5,
         0,
         5,
         0,
         1,
         0,
         5,
         0,
         0},
        {"rebate mode, price 0: the amount",
         {2, 0, 0, 25, 0, true, false},
         U::Iznos,
         10.00,
         true,
         false,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0},
        {"rebate mode, price 0: the rebated price",
         {2, 0, 0, 25, 0, true, false},
         U::CijenaSRabatom,
         1.00,
         true,
         false,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0},
        {"a price equal to its fee has no base for a rebate",
         {2, 0.10, 0, 25, 0.10, true, true},
         U::RabatPoJedinici,
         0.05,
         false,
         false,
         0.10,
         0,
         0,
         0,
         0,
         0,
         0.10,
         0.20,
         0.20},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pos::CijeneStavkeEvidencije c = stavka(s.p);
        EXPECT_EQ(pos::UnesiIznosStavke(c, s.sto, s.vrijednost, s.korekcijaNaRabatu), s.mijenja);
        EXPECT_NEAR(c.C, s.C, 1e-9);
        EXPECT_NEAR(c.R, s.R, 5e-7);
        EXPECT_NEAR(c.S, s.S, 1e-9);
        EXPECT_NEAR(c.SI, s.SI, 1e-9);
        EXPECT_NEAR(c.V, s.V, 1e-9);
        EXPECT_NEAR(c.VI, s.VI, 1e-9);
        EXPECT_NEAR(c.G, s.G, 1e-9);
        EXPECT_NEAR(c.A, s.A, 1e-9);
        EXPECT_NEAR(c.F, s.F, 1e-9);
    }
}

TEST(ObracunStavkeEvidencije, RebateModeByTheSettingOrTheItemsRebate) {
    pos::CijeneStavkeEvidencije c = stavka({1, 10, 0, 25, 0, true, false});
    EXPECT_FALSE(pos::RabatniNacin(c, false));
    EXPECT_TRUE(pos::RabatniNacin(c, true));
    c.R = 0.5;
    EXPECT_TRUE(pos::RabatniNacin(c, false));
}

TEST(ObracunStavkeEvidencije, ReturnFeeTyped) {
    // The fee per unit: its amount, the gross price and the amount follow; the price stays.
    pos::CijeneStavkeEvidencije c = stavka({3, 1.60, 0, 25, 0.10, true, true});
    pos::PromijeniNaknaduStavke(c, 0.20);
    EXPECT_NEAR(c.F, 0.60, 1e-9);
    EXPECT_NEAR(c.G, 1.70, 1e-9);
    EXPECT_NEAR(c.A, 5.10, 1e-9);
    EXPECT_NEAR(c.C, 1.60, 1e-9);

    // The fee of the line: the fee per unit from it.
    c = stavka({4, 0.80, 0, 25, 0.10, false, true});
    EXPECT_TRUE(pos::PromijeniIznosNaknadeStavke(c, 0.80));
    EXPECT_NEAR(c.f, 0.20, 1e-9);
    EXPECT_NEAR(c.G, 1.20, 1e-9);
    EXPECT_NEAR(c.A, 4.80, 1e-9);

    c = stavka({0, 0.80, 0, 25, 0.10, false, true});
    EXPECT_FALSE(pos::PromijeniIznosNaknadeStavke(c, 0.80));
    EXPECT_NEAR(c.f, 0.10, 1e-9);
}

TEST(ObracunStavkeEvidencije, MarginOverThePurchasePrice) {
    // Tax in: (2,20 − 0,10) / 1,05 − 1,20; tax out: the rebated price 2,70 − 1,50.
    EXPECT_NEAR(pos::RUCProdajni(stavka({1, 2.20, 0, 5, 0.10, true, true}), 1.20), 0.80, 1e-9);
    EXPECT_NEAR(pos::RUCProdajni(stavka({2, 3.00, 10, 25, 0, false, false}), 1.50), 1.20, 1e-9);
}

} // namespace
