// The amounts of an e-invoice: line amounts, the VAT of each rate under both pricing modes,
// the document discounts and charges, and what is left to pay. Expected values by hand.

#include "einvoice/zapis/IznosiERacuna.h"
#include "einvoice/tests/PrimjeriERacuna.h"

#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::test;
using namespace einvoice::zapis;

namespace {

TEST(IznosiERacuna, RoundsHalfAwayFromZeroEvenBelowAHairUnderTheHalf) {
    const struct {
        double ulaz;
        double izlaz;
    } slucajevi[] = {{1.495, 1.50}, {1.1655, 1.17}, {-2.345, -2.35}, {2.344999999, 2.34}, {0.125, 0.13}};
    for (const auto& s : slucajevi)
        EXPECT_DOUBLE_EQ(IznosiERacuna::Zaokruzi(s.ulaz), s.izlaz) << s.ulaz;
}

struct SlucajStope {
    const char* naziv;
    bool cijeneSPDV;
    QList<StavkaERacuna> stavke;
    QList<double> iznosiStavki;
    double osnovica;
    double pdv;
};

// One rate per case: the line amounts written, the base and the VAT of the rate.
TEST(IznosiERacuna, LineAmountsAndVatOfARateFollowThePricingMode) {
    const SlucajStope slucajevi[] = {
        // 2 × 10.005 = 20.01; 25 % of 20.01 = 5.0025.
        {"bez PDV-a", false, {Stavka("A", 2, 10.005, Pdv(25))}, {20.01}, 20.01, 5.00},
        // 3 × 1.15 − 0.45 = 3.00 and 7 × 3.33 = 23.31 at 13 %: base 26.31, VAT 3.4203.
        {"bez PDV-a, popust na stavci",
         false,
         [] {
             StavkaERacuna s = Stavka("A", 3, 1.15, Pdv(13));
             s.popust = 0.45;
             return QList<StavkaERacuna>{s, Stavka("B", 7, 3.33, Pdv(13))};
         }(),
         {3.00, 23.31},
         26.31,
         3.42},
        // Three lines of 0.99 with 13 %: sum 2.97, base 2.97 / 1.13 = 2.6283 -> 2.63, VAT 0.34;
        // each line 0.99 / 1.13 = 0.876 -> 0.88, three make 2.64: the first gives back 0.01.
        {"s PDV-om, ispravak na prvoj stavci",
         true,
         {Stavka("A", 1, 0.99, Pdv(13)), Stavka("B", 1, 0.99, Pdv(13)), Stavka("C", 1, 0.99, Pdv(13))},
         {0.87, 0.88, 0.88},
         2.63,
         0.34},
        // 4 × 12.50 = 50.00 with 25 %: base 40.00, VAT 10.00.
        {"s PDV-om, bez ostatka", true, {Stavka("A", 4, 12.5, Pdv(25))}, {40.00}, 40.00, 10.00},
    };
    for (const SlucajStope& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        ERacun r = OsnovniRacun();
        r.cijeneSPDV = s.cijeneSPDV;
        r.stavke = s.stavke;
        const IznosiERacuna iz = IznosiERacuna::Izracunaj(r);
        ASSERT_EQ(iz.stavke.size(), s.iznosiStavki.size());
        for (qsizetype i = 0; i < s.iznosiStavki.size(); ++i)
            EXPECT_DOUBLE_EQ(iz.stavke[i].iznos, s.iznosiStavki[i]) << i;
        ASSERT_EQ(iz.raspodjela.size(), 1);
        EXPECT_DOUBLE_EQ(iz.raspodjela[0].oporezivo, s.osnovica);
        EXPECT_DOUBLE_EQ(iz.raspodjela[0].porez, s.pdv);
        EXPECT_DOUBLE_EQ(iz.zbrojStavki, s.osnovica);
        EXPECT_DOUBLE_EQ(iz.sPDV, IznosiERacuna::Zaokruzi(s.osnovica + s.pdv));
    }
}

TEST(IznosiERacuna, DocumentDiscountsCompoundOnEveryRowAndChargesStayOutsideTheVatBase) {
    ERacun r = OsnovniRacun();
    r.stavke = {Stavka("A", 1, 100, Pdv(25)),
                Stavka("B", 1, 4.2, PoreznaKategorija::Za(VrstaKategorije::PovratnaNaknada))};
    r.popusti = {{"Popust 1", 10}, {"Popust 2", 0}, {"Provizija", 2}};
    TrosakZaglavlja pp;
    pp.iznos = 6;
    pp.kategorija = PoreznaKategorija::Za(VrstaKategorije::PorezNaPotrosnju);
    r.troskovi = {pp};
    const IznosiERacuna iz = IznosiERacuna::Izracunaj(r);

    // By hand, row by row, each step to the cent: 25 %: 10 % of 100.00 = 10.00, 2 % of 90.00 =
    // 1.80; the return fee: 10 % of 4.20 = 0.42, 2 % of 3.78 = 0.0756 -> 0.08; the consumption
    // tax: 10 % of 6.00 = 0.60, 2 % of 5.40 = 0.108 -> 0.11.
    const double ocekivano[][2] = {{10.00, 100.00}, {1.80, 90.00}, {0.42, 4.20},
                                   {0.08, 3.78},    {0.60, 6.00},  {0.11, 5.40}};
    ASSERT_EQ(iz.popusti.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(iz.popusti[i].iznos, ocekivano[i][0]) << i;
        EXPECT_DOUBLE_EQ(iz.popusti[i].osnovica, ocekivano[i][1]) << i;
    }
    EXPECT_EQ(iz.popusti[1].kategorija.id, "S");
    EXPECT_EQ(iz.popusti[3].kategorija.idHR, "O");
    EXPECT_DOUBLE_EQ(iz.popustiUkupno, 13.01);
    // 25 % of 88.20 = 22.05.
    EXPECT_DOUBLE_EQ(iz.pdv, 22.05);
    EXPECT_DOUBLE_EQ(iz.troskoviUkupno, 6.00);
    // Outside the VAT base, discounted: the fee 3.70 and the consumption tax 5.29.
    EXPECT_DOUBLE_EQ(iz.izvanOsnovice, 8.99);
    EXPECT_DOUBLE_EQ(iz.zbrojStavki, 104.20);
    EXPECT_DOUBLE_EQ(iz.bezPDV, 97.19);
    EXPECT_DOUBLE_EQ(iz.sPDV, 119.24);
    // The EN breakdown joins the fee and the tax (both exempt, different reasons) in one row.
    ASSERT_EQ(iz.raspodjela.size(), 2);
    EXPECT_EQ(iz.raspodjela[1].kategorija.id, "E");
    EXPECT_DOUBLE_EQ(iz.raspodjela[1].oporezivo, 8.99);
    EXPECT_EQ(iz.raspodjela[1].kategorija.razlog, "Ukupno oslobođenje PDV-a");
    EXPECT_EQ(iz.raspodjelaHR.size(), 3);
}

TEST(IznosiERacuna, PrepaidComesFromReferencesOrTheHeaderAndAnAdvanceIsPaidInFull) {
    const struct {
        const char* naziv;
        QList<ReferencaPrethodnogRacuna> reference;
        double placenoUZaglavlju;
        bool predujam;
        double placeno;
        double zaPlatiti;
    } slucajevi[] = {
        // The invoice: 4 × 12.50 + 25 % = 62.50.
        {"ništa plaćeno", {}, 0, false, 0, 62.50},
        {"predujam u zaglavlju", {}, 20, false, 20, 42.50},
        {"reference, storno se ne broji",
         {{"1-P-1", QDate(2026, 1, 5), {}, 25, false}, {"2-P-1", QDate(2026, 1, 6), {}, 99, true}},
         20,
         false,
         25,
         37.50},
        {"račun za predujam", {}, 0, true, 62.50, 0},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        ERacun r = OsnovniRacun();
        r.reference = s.reference;
        r.placenoUnaprijed = s.placenoUZaglavlju;
        r.racunZaPredujam = s.predujam;
        const IznosiERacuna iz = IznosiERacuna::Izracunaj(r);
        EXPECT_DOUBLE_EQ(iz.placenoUnaprijed, s.placeno);
        EXPECT_DOUBLE_EQ(iz.zaPlatiti, s.zaPlatiti);
    }
}

} // namespace
