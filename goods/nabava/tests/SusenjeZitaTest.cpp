// The grain quantities and the sales-discount calculator against the worked examples.
#include "goods/nabava/SusenjeZita.h"
#include "goods/nabava/ProdajniRabat.h"

#include <gtest/gtest.h>

namespace {

using goods::nabava::KolicinaZita;
using goods::nabava::SusenjeRobe;

// Checks two calculations without a database or a form: the first test runs a table of grain cases
// through IzracunajKolicinuZita, the second takes ProdajniRabat from price to discounted price and
// back.
TEST(SusenjeZita, BookedAndDriedQuantities) {
    // Drying keeps the dry matter: 9800 × (100 − 18) / (100 − 14) = 9344.186, and 3 % of
    // impurities leave × 0.97 = 9063.8605. With nothing weighed, the booked 9800 stays as given.
    const struct {
        const char* slucaj;
        KolicinaZita ulaz;
        SusenjeRobe roba;
        double kolicina, osuseno;
    } slucajevi[] = {
        {"weighed 10 000 less 2 %", {10000, 2, 0, 14, 0, 0}, {14, 0, 0}, 9800, 9800},
        {"moisture 18 % dried to 14 %", {0, 0, 9800, 18, 0, 0}, {14, 0, 0}, 9800, 9344.186},
        {"impurities 3 %", {0, 0, 9800, 18, 3, 0}, {14, 0, 0}, 9800, 9063.8605},
        {"impurities win over the outbound drying loss", {0, 0, 9800, 18, 3, 0}, {14, 0, 1}, 9800, 9063.8605},
        {"outbound drying loss 1 % alone", {0, 0, 9800, 18, 0, 0}, {14, 0, 1}, 9800, 9250.7442},
        {"inbound drying loss 2 %", {0, 0, 9800, 18, 0, 0}, {14, 2, 0}, 9800, 9157.3023},
        {"goods without a dried moisture: nothing", {10000, 2, 5, 18, 3, 7}, {0, 0, 0}, 5, 7},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        KolicinaZita k = s.ulaz;
        goods::nabava::IzracunajKolicinuZita(k, s.roba);
        // The tolerance is half a unit of the fourth decimal.
        EXPECT_NEAR(double(k.UlaznaKolicina), s.kolicina, 0.00005);
        EXPECT_NEAR(double(k.IzlaznaKolicinaZita), s.osuseno, 0.00005);
    }
}

// The way back overwrites the starting price: 81 / 0.9 = 90 replaces 100.
TEST(ProdajniRabat, PriceAfterDiscountAndBack) {
    goods::nabava::ProdajniRabat r{100, 10, 0};
    r.IzRabata();
    EXPECT_DOUBLE_EQ(double(r.cijenaSRabatom), 90);
    r.cijenaSRabatom = 81;
    r.IzCijeneSRabatom();
    EXPECT_DOUBLE_EQ(double(r.cijenaSPDVom), 90);
    // A third off 10,00 to the cent, and nothing to go back from at 100 %.
    goods::nabava::ProdajniRabat t{10, 33.3333, 0};
    t.IzRabata();
    EXPECT_DOUBLE_EQ(double(t.cijenaSRabatom), 6.67);
    goods::nabava::ProdajniRabat s{20, 100, 0};
    s.IzRabata();
    EXPECT_DOUBLE_EQ(double(s.cijenaSRabatom), 0);
    // At 100 % the divisor would be 0, so the price stays 20.
    s.IzCijeneSRabatom();
    EXPECT_DOUBLE_EQ(double(s.cijenaSPDVom), 20);
}

} // namespace
