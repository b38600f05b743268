// The purchase price chain against hand-worked items: each case types its links in order and
// checks the figures worked out on paper, kept to four decimals at every link and the selling
// price with VAT to the unit's selling decimals.
#include "goods/nabava/LanacNabavneCijene.h"
#include "goods/nabava/PravilaNabavnogDokumenta.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

using goods::nabava::CijeneStavke;
using goods::nabava::Currency;
using goods::nabava::Karika;
using goods::nabava::LanacNabavneCijene;
using goods::nabava::Trosak;
using goods::nabava::UvjetiLanca;

// One link typed into the chain. The steps of a case are replayed in the order they stand, so a
// step means what it does only after those before it.
struct Korak {
    Karika karika;
    // Holds an amount of money, a quantity, a percent or an exchange rate, depending on karika.
    // postotna() decides whether it goes in as a plain number or is first turned into Currency.
    double vrijednost;
    // Matters to the cost links, which name Carina explicitly in the table. The other steps leave
    // the default, and it is passed along with them.
    Trosak trosak = Trosak::Transport;
};

// Picks the entry point for a step: links listed here go to UpisiPosto as plain numbers, all
// others to Upisi as Currency. The exchange rate belongs here although it is no percent. A new
// percent link has to be added, or its value would be typed as money.
bool postotna(Karika k) {
    return k == Karika::RabatPosto || k == Karika::UlazniPDVPosto || k == Karika::TrosakPosto ||
           k == Karika::RUCPosto || k == Karika::Tecaj;
}

// Reads one figure of the item by the name used in the expectations, so that a case can list only
// the figures it cares about. Money, percents and cost figures have different types or access
// paths, and all come back as one plain number.
long double vrijednost(const CijeneStavke& c, const std::string& polje) {
    // Pointers to members, not values, so the same table reads whichever item is passed in. It
    // takes Currency members only; a figure of another type needs its own branch below.
    const std::map<std::string, Currency CijeneStavke::*> novac = {
        {"UlaznaCijena", &CijeneStavke::UlaznaCijena},
        {"UlazniRabatCijena", &CijeneStavke::UlazniRabatCijena},
        {"UlazniRabatIznos", &CijeneStavke::UlazniRabatIznos},
        {"UlaznaCijenaBezPDVa", &CijeneStavke::UlaznaCijenaBezPDVa},
        {"UlazniIznosBezPDVa", &CijeneStavke::UlazniIznosBezPDVa},
        {"UlaznaPDVCijena", &CijeneStavke::UlaznaPDVCijena},
        {"UlazniPDVIznos", &CijeneStavke::UlazniPDVIznos},
        {"UlaznaCijenaSPDVom", &CijeneStavke::UlaznaCijenaSPDVom},
        {"UlazniIznosSPDVom", &CijeneStavke::UlazniIznosSPDVom},
        {"UlaznaNabavnaCijena", &CijeneStavke::UlaznaNabavnaCijena},
        {"UlaznaNabavnaCijenaIznos", &CijeneStavke::UlaznaNabavnaCijenaIznos},
        {"RUCCijena", &CijeneStavke::RUCCijena},
        {"RUCIznos", &CijeneStavke::RUCIznos},
        {"ProdajnaCijenaBezPDVa", &CijeneStavke::ProdajnaCijenaBezPDVa},
        {"ProdajniIznosBezPDVa", &CijeneStavke::ProdajniIznosBezPDVa},
        {"ProdajnaCijenaSPDVom", &CijeneStavke::ProdajnaCijenaSPDVom},
        {"ProdajniIznosSPDVom", &CijeneStavke::ProdajniIznosSPDVom},
        {"PovratnaNaknadaIznos", &CijeneStavke::PovratnaNaknadaIznos},
    };
    if (polje == "UlazniRabatPosto")
        return c.UlazniRabatPosto;
    if (polje == "RUCPosto")
        return c.RUCPosto;
    if (polje == "NoviUlazniPDVPosto")
        return c.NoviUlazniPDVPosto;
    // The customs figures sit in a cost entry reached through trosak(), not in a direct member of
    // the item, so a member pointer cannot name them.
    if (polje == "TCarinaCijena")
        return LanacNabavneCijene::Broj(c.trosak(Trosak::Carina).cijena);
    if (polje == "TCarinaIznos")
        return LanacNabavneCijene::Broj(c.trosak(Trosak::Carina).iznos);
    if (polje == "TCarinaPosto")
        return c.trosak(Trosak::Carina).posto;
    const auto i = novac.find(polje);
    // A misspelt name fails the test and prints itself. Without this check the 0 returned below
    // could pass unnoticed for a figure expected to be 0.
    EXPECT_NE(i, novac.end()) << polje;
    // EXPECT_NE reports but does not stop the function, so the end iterator has to be caught again
    // before it is dereferenced.
    return i == novac.end() ? 0 : LanacNabavneCijene::Broj(c.*(i->second));
}

// One hand-worked case: conditions and selling rate first, then the links to type, then the
// figures that must stand once the last link is in.
struct Slucaj {
    const char* naziv;
    UvjetiLanca uvjeti;
    // Applies to the selling side only. The case of the entity outside the VAT system sells at 0 %
    // and still has 25 % input VAT in its cost: 50 x 1.25 = 62.5.
    long double prodajniPDV;
    // Order changes the result. With 100, 10 % off and then 200, the price without VAT stays at 90
    // and the discount becomes (200 - 90) / 200 = 55 %; typing 200 before the discount would be
    // another case.
    std::vector<Korak> koraci;
    // Only the figures listed are checked. Amounts are not always the unit figure times the
    // quantity: for 100 with VAT on three, the amount without VAT is 3 x 26.6666 = 79.9998 and its
    // VAT 25 % of that, 20.0000, while 3 x 6.6667 would give 20.0001.
    std::vector<std::pair<std::string, double>> ocekivano;
};

// Base conditions that the cases vary by one flag or value at a time. The argument sets how the
// selling price with VAT is rounded: at two decimals 140.625 becomes 140.63, while four decimals
// keep 11 x 1.13 = 12.43 as it is.
UvjetiLanca uPDVu(int decimale = 2) {
    UvjetiLanca u;
    u.decimaleProdajne = decimale;
    return u;
}

// The hand-worked chains: the conditions of the unit and the partner, the selling VAT rate, the links
// typed in order and the figures worked out on paper.
std::vector<Slucaj> rucnoIzracunatiLanci() {
    // Input VAT drops out altogether: the rate itself reads 0, and 50 stays 50 with VAT and in the
    // cost.
    UvjetiLanca partnerIzvan = uPDVu();
    partnerIzvan.partnerIzvanPDVa = true;
    // Here input VAT is still charged but becomes part of the cost, so 50 costs 62.5 and two
    // pieces 125.
    UvjetiLanca subjektIzvan = uPDVu();
    subjektIzvan.subjektUPDVu = false;
    // The return fee is added after VAT and stays out of the margin: 80 + 20 = 100, x 1.25 = 125,
    // + 0.10 = 125.10.
    UvjetiLanca povratna = uPDVu();
    povratna.povratnaNaknada = true;
    // The whole selling side stays at 0, and even the typed margin percent reads back as 0 instead
    // of 30.
    UvjetiLanca repromaterijal = uPDVu();
    repromaterijal.bezProdajneCijene = true;
    // The supplier's price and the discount per unit are per kilo, while the price without VAT,
    // the cost and the quantity are per piece. The mass therefore multiplies on the way down the
    // chain and divides on the way back up.
    UvjetiLanca poMasi = uPDVu();
    poMasi.masa = 2.5;
    // Both rates are added on the same base, 25 + 3 = 28 %, not charged one on the other: 12 x
    // 1.28 = 15.36, where 12 x 1.25 x 1.03 would give 15.45.
    UvjetiLanca pnp = uPDVu();
    pnp.porezNaPotrosnju = true;

    // The first price typed also sets the selling price, 100 x 1.25 = 125, and a later discount
    // leaves it alone: the cost falls to 90 and the margin becomes 10, or 11.1111 %. A typed
    // margin is worked back from the rounded price: 90 x 1.25 = 112.5, with VAT 140.625, rounded
    // to 140.63, then 140.63 / 1.25 = 112.504, so the margin ends at 22.504 and 25.0044 %. For the
    // same reason a margin amount of 10 on three ends as 10.008. A zero cost gives a margin
    // percent of 0, as there is nothing to divide by.
    return {
        {"discount 10 % of 100, three pieces: the selling price of the first price stays, the margin follows",
         uPDVu(),
         25,
         {{Karika::Kolicina, 3}, {Karika::Cijena, 100}, {Karika::RabatPosto, 10}},
         {{"UlazniRabatCijena", 10},
          {"UlazniRabatIznos", 30},
          {"UlaznaCijenaBezPDVa", 90},
          {"UlazniIznosBezPDVa", 270},
          {"UlaznaPDVCijena", 22.5},
          {"UlazniPDVIznos", 67.5},
          {"UlaznaCijenaSPDVom", 112.5},
          {"UlazniIznosSPDVom", 337.5},
          {"UlaznaNabavnaCijena", 90},
          {"UlaznaNabavnaCijenaIznos", 270},
          {"RUCCijena", 10},
          {"RUCPosto", 11.1111},
          {"RUCIznos", 30},
          {"ProdajnaCijenaSPDVom", 125},
          {"ProdajnaCijenaBezPDVa", 100}}},
        {"the same with a margin of 25 %: the price with VAT to the cent, the margin after it",
         uPDVu(),
         25,
         {{Karika::Kolicina, 3}, {Karika::Cijena, 100}, {Karika::RabatPosto, 10}, {Karika::RUCPosto, 25}},
         {{"ProdajnaCijenaSPDVom", 140.63},
          {"ProdajnaCijenaBezPDVa", 112.504},
          {"RUCCijena", 22.504},
          {"RUCPosto", 25.0044},
          {"ProdajniIznosBezPDVa", 337.512},
          {"RUCIznos", 67.512},
          {"ProdajniIznosSPDVom", 421.89}}},
        {"a new supplier price keeps the price without VAT and moves the discount",
         uPDVu(),
         25,
         {{Karika::Kolicina, 1}, {Karika::Cijena, 100}, {Karika::RabatPosto, 10}, {Karika::Cijena, 200}},
         {{"UlaznaCijenaBezPDVa", 90},
          {"UlazniRabatPosto", 55},
          {"UlazniRabatCijena", 110},
          {"UlaznaCijenaSPDVom", 112.5}}},
        {"the price with VAT 125 typed at 25 %",
         uPDVu(),
         25,
         {{Karika::Kolicina, 1}, {Karika::Cijena, 80}, {Karika::RabatPosto, 5}, {Karika::CijenaSPDVom, 125}},
         {{"UlaznaCijenaBezPDVa", 100},
          {"UlaznaCijena", 100},
          {"UlazniRabatPosto", 0},
          {"UlaznaPDVCijena", 25},
          {"UlaznaNabavnaCijena", 100}}},
        {"a supplier outside the VAT system: no input VAT",
         partnerIzvan,
         25,
         {{Karika::Kolicina, 2}, {Karika::Cijena, 50}},
         {{"NoviUlazniPDVPosto", 0},
          {"UlaznaPDVCijena", 0},
          {"UlazniPDVIznos", 0},
          {"UlaznaCijenaSPDVom", 50},
          {"UlazniIznosSPDVom", 100},
          {"UlaznaNabavnaCijena", 50}}},
        {"the entity outside the VAT system pays the VAT into the cost, selling at 0 %",
         subjektIzvan,
         0,
         {{Karika::Kolicina, 2}, {Karika::Cijena, 50}},
         {{"UlaznaCijenaSPDVom", 62.5},
          {"UlaznaNabavnaCijena", 62.5},
          {"UlaznaNabavnaCijenaIznos", 125},
          {"ProdajnaCijenaSPDVom", 62.5},
          {"ProdajnaCijenaBezPDVa", 62.5},
          {"RUCCijena", 0}}},
        {"a discount of 100 %: nothing to pay, nothing in the cost",
         uPDVu(),
         25,
         {{Karika::Kolicina, 4}, {Karika::Cijena, 12.5}, {Karika::RabatPosto, 100}},
         {{"UlazniRabatCijena", 12.5},
          {"UlazniRabatIznos", 50},
          {"UlaznaCijenaBezPDVa", 0},
          {"UlazniIznosBezPDVa", 0},
          {"UlaznaPDVCijena", 0},
          {"UlaznaCijenaSPDVom", 0},
          {"UlaznaNabavnaCijena", 0},
          {"UlazniRabatPosto", 100},
          {"ProdajnaCijenaSPDVom", 15.63},
          {"ProdajnaCijenaBezPDVa", 12.504},
          {"RUCCijena", 12.504},
          {"RUCPosto", 0},
          {"RUCIznos", 50.016}}},
        {"a free item given a selling price: margin is all of it, no percent of a zero cost",
         uPDVu(),
         25,
         {{Karika::Kolicina, 4},
          {Karika::Cijena, 12.5},
          {Karika::RabatPosto, 100},
          {Karika::ProdajnaCijenaSPDVom, 10}},
         {{"ProdajnaCijenaBezPDVa", 8},
          {"RUCCijena", 8},
          {"RUCPosto", 0},
          {"RUCIznos", 32},
          {"ProdajniIznosSPDVom", 40}}},
        {"input VAT 0 %",
         uPDVu(),
         25,
         {{Karika::Kolicina, 10}, {Karika::UlazniPDVPosto, 0}, {Karika::Cijena, 3.3333}},
         {{"UlaznaCijenaBezPDVa", 3.3333},
          {"UlazniIznosBezPDVa", 33.333},
          {"UlaznaPDVCijena", 0},
          {"UlaznaCijenaSPDVom", 3.3333},
          {"UlazniIznosSPDVom", 33.333}}},
        {"rounding at each link: 12.5 % off 0.3333, the selling price of 0.42 kept",
         uPDVu(),
         25,
         {{Karika::Kolicina, 3}, {Karika::Cijena, 0.3333}, {Karika::RabatPosto, 12.5}},
         {{"UlazniRabatCijena", 0.0417},
          {"UlazniRabatIznos", 0.1251},
          {"UlaznaCijenaBezPDVa", 0.2916},
          {"UlazniIznosBezPDVa", 0.8748},
          {"UlaznaPDVCijena", 0.0729},
          {"UlazniPDVIznos", 0.2187},
          {"UlaznaCijenaSPDVom", 0.3645},
          {"UlazniIznosSPDVom", 1.0935},
          {"ProdajnaCijenaSPDVom", 0.42},
          {"ProdajnaCijenaBezPDVa", 0.336},
          {"RUCCijena", 0.0444},
          {"RUCPosto", 15.2263},
          {"RUCIznos", 0.1332}}},
        {"customs 5 % of 200 for three",
         uPDVu(),
         25,
         {{Karika::Kolicina, 3}, {Karika::CijenaBezPDVa, 200}, {Karika::TrosakPosto, 5, Trosak::Carina}},
         {{"TCarinaCijena", 10},
          {"TCarinaIznos", 30},
          {"UlaznaNabavnaCijena", 210},
          {"UlaznaNabavnaCijenaIznos", 630},
          {"UlaznaCijena", 200}}},
        {"the percent stays when the price falls to 100",
         uPDVu(),
         25,
         {{Karika::Kolicina, 3},
          {Karika::CijenaBezPDVa, 200},
          {Karika::TrosakPosto, 5, Trosak::Carina},
          {Karika::CijenaBezPDVa, 100}},
         {{"TCarinaCijena", 5}, {"TCarinaIznos", 15}, {"UlaznaNabavnaCijena", 105}}},
        {"a customs amount of 31 typed on 200 for three",
         uPDVu(),
         25,
         {{Karika::Kolicina, 3}, {Karika::CijenaBezPDVa, 200}, {Karika::TrosakIznos, 31, Trosak::Carina}},
         {{"TCarinaCijena", 10.3333},
          {"TCarinaPosto", 5.1667},
          {"UlaznaNabavnaCijena", 210.3333},
          {"UlaznaNabavnaCijenaIznos", 631}}},
        {"margin 25 % on a cost of 80 with a return fee of 0.10",
         povratna,
         25,
         {{Karika::Kolicina, 1},
          {Karika::Cijena, 80},
          {Karika::PovratnaNaknadaCijena, 0.1},
          {Karika::RUCPosto, 25}},
         {{"RUCCijena", 20},
          {"ProdajnaCijenaBezPDVa", 100},
          {"ProdajnaCijenaSPDVom", 125.1},
          {"PovratnaNaknadaIznos", 0.1}}},
        {"a foreign price of 10 at 7.5345",
         uPDVu(),
         25,
         {{Karika::Kolicina, 1}, {Karika::Tecaj, 7.5345}, {Karika::CijenaUStranojValuti, 10}},
         {{"UlaznaCijena", 75.345},
          {"UlaznaCijenaBezPDVa", 75.345},
          {"UlaznaPDVCijena", 18.8363},
          {"UlaznaCijenaSPDVom", 94.1813}}},
        {"an amount with VAT of 100 for three",
         uPDVu(),
         25,
         {{Karika::Kolicina, 3}, {Karika::IznosSPDVom, 100}},
         {{"UlaznaCijenaBezPDVa", 26.6666},
          {"UlazniIznosBezPDVa", 79.9998},
          {"UlaznaPDVCijena", 6.6667},
          {"UlazniPDVIznos", 20},
          {"UlaznaCijenaSPDVom", 33.3333},
          {"UlazniIznosSPDVom", 99.9998}}},
        {"a selling price with VAT of 99.99 typed on a cost of 70",
         uPDVu(),
         25,
         {{Karika::Kolicina, 2}, {Karika::Cijena, 70}, {Karika::ProdajnaCijenaSPDVom, 99.99}},
         {{"ProdajnaCijenaBezPDVa", 79.992},
          {"RUCCijena", 9.992},
          {"RUCPosto", 14.2743},
          {"ProdajniIznosSPDVom", 199.98},
          {"RUCIznos", 19.984}}},
        {"selling VAT 13 % kept to four decimals",
         uPDVu(4),
         13,
         {{Karika::Kolicina, 1}, {Karika::Cijena, 10}, {Karika::RUCPosto, 10}},
         {{"ProdajnaCijenaSPDVom", 12.43},
          {"ProdajnaCijenaBezPDVa", 11},
          {"RUCCijena", 1},
          {"RUCPosto", 10}}},
        {"selling VAT 5 %, margin 30 % of 0.95 for seven",
         uPDVu(),
         5,
         {{Karika::Kolicina, 7}, {Karika::Cijena, 0.95}, {Karika::RUCPosto, 30}},
         {{"ProdajnaCijenaSPDVom", 1.3},
          {"ProdajnaCijenaBezPDVa", 1.2381},
          {"RUCCijena", 0.2881},
          {"RUCPosto", 30.3263},
          {"ProdajniIznosBezPDVa", 8.6667},
          {"RUCIznos", 2.0167},
          {"ProdajniIznosSPDVom", 9.1}}},
        {"a discount per unit of 6 on 40 for five",
         uPDVu(),
         25,
         {{Karika::Kolicina, 5}, {Karika::Cijena, 40}, {Karika::RabatCijena, 6}},
         {{"UlazniRabatPosto", 15},
          {"UlaznaCijenaBezPDVa", 34},
          {"UlazniRabatIznos", 30},
          {"UlazniIznosBezPDVa", 170}}},
        {"a margin amount of 10 on three at a cost of 20",
         uPDVu(),
         25,
         {{Karika::Kolicina, 3}, {Karika::Cijena, 20}, {Karika::RUCIznos, 10}},
         {{"RUCCijena", 3.336},
          {"ProdajnaCijenaBezPDVa", 23.336},
          {"ProdajnaCijenaSPDVom", 29.17},
          {"RUCIznos", 10.008},
          {"RUCPosto", 16.68}}},
        {"raw material without a selling price: a margin typed changes nothing",
         repromaterijal,
         25,
         {{Karika::Kolicina, 2}, {Karika::Cijena, 10}, {Karika::RUCPosto, 30}},
         {{"UlaznaNabavnaCijena", 10},
          {"RUCPosto", 0},
          {"RUCCijena", 0},
          {"ProdajnaCijenaBezPDVa", 0},
          {"ProdajnaCijenaSPDVom", 0},
          {"ProdajniIznosSPDVom", 0}}},
        {"the weight rule: 4 a kilo for pieces of 2,5 kg is 10 a piece",
         poMasi,
         25,
         {{Karika::Kolicina, 3}, {Karika::Cijena, 4}},
         {{"UlaznaCijena", 4},
          {"UlaznaCijenaBezPDVa", 10},
          {"UlazniIznosBezPDVa", 30},
          {"UlaznaPDVCijena", 2.5},
          {"UlaznaCijenaSPDVom", 12.5},
          {"UlaznaNabavnaCijena", 10},
          {"UlaznaNabavnaCijenaIznos", 30}}},
        {"the weight rule with 10 % off: (4 - 0,40) x 2,5 = 9 a piece, a new quantity keeps the discount",
         poMasi,
         25,
         {{Karika::Kolicina, 1}, {Karika::Cijena, 4}, {Karika::RabatPosto, 10}, {Karika::Kolicina, 4}},
         {{"UlazniRabatPosto", 10},
          {"UlazniRabatCijena", 0.4},
          {"UlaznaCijenaBezPDVa", 9},
          {"UlazniIznosBezPDVa", 36},
          {"UlaznaNabavnaCijenaIznos", 36}}},
        {"the weight rule from a price without VAT: 10 a piece of 2,5 kg is 4 a kilo",
         poMasi,
         25,
         {{Karika::Kolicina, 1}, {Karika::CijenaBezPDVa, 10}},
         {{"UlaznaCijena", 4}, {"UlaznaCijenaBezPDVa", 10}, {"UlaznaNabavnaCijena", 10}}},
        {"a consumption-tax unit: 10 at a margin of 20 % is 12, with 25 % VAT and 3 % tax 12 x 1,28 = 15,36",
         pnp,
         25,
         {{Karika::Kolicina, 2}, {Karika::Cijena, 10}, {Karika::RUCPosto, 20}},
         {{"RUCCijena", 2},
          {"ProdajnaCijenaBezPDVa", 12},
          {"ProdajnaCijenaSPDVom", 15.36},
          {"ProdajniIznosSPDVom", 30.72},
          {"ProdajniIznosBezPDVa", 24}}},
        {"a consumption-tax unit from the price with VAT: 16,00 / 1,28 = 12,50, the margin 2,50",
         pnp,
         25,
         {{Karika::Kolicina, 1}, {Karika::Cijena, 10}, {Karika::ProdajnaCijenaSPDVom, 16}},
         {{"ProdajnaCijenaBezPDVa", 12.5}, {"RUCCijena", 2.5}, {"RUCPosto", 25}}},
    };
}

// Replays each case through the chain and then reads the figures from the item, which the chain
// writes into directly.
TEST(LanacNabavneCijene, HandWorkedChains) {
    for (const Slucaj& s : rucnoIzracunatiLanci()) {
        // All cases share the same assertion, so the case name in the failure message is what
        // tells them apart.
        SCOPED_TRACE(s.naziv);
        // A new item for each case, so nothing typed in one chain reaches the next.
        CijeneStavke c;
        // Must be in place before the first link, because typing a purchase price already works
        // out a selling price from this rate.
        c.PorezNaDodanuVrijednostPosto = s.prodajniPDV;
        // Set in every case on purpose: outside a consumption-tax unit 100 must still sell at 125,
        // not 128.
        c.PorezNaPotrosnjuPosto = 3; // counted only in a consumption-tax unit
        LanacNabavneCijene lanac(c, s.uvjeti);
        for (const Korak& k : s.koraci) {
            if (postotna(k.karika))
                lanac.UpisiPosto(k.karika, k.vrijednost, k.trosak);
            else
                lanac.Upisi(k.karika, Currency::fromDouble(k.vrijednost), k.trosak);
        }
        // Figures are checked only after the last step. The tolerance is half a unit of the fourth
        // decimal, so a result off by 0.0001 fails.
        for (const auto& [polje, ocekivana] : s.ocekivano)
            EXPECT_NEAR(double(vrijednost(c, polje)), ocekivana, 0.00005) << polje;
    }
}

// Covers the two sides of a missing quantity: the chain must get through typed links without
// dividing by it, and Provjeri must then return a message for the item.
TEST(LanacNabavneCijene, ZeroQuantityIsRefusedAndDividesNothing) {
    CijeneStavke c;
    LanacNabavneCijene lanac(c, uPDVu());
    // A price can be typed before any quantity; the unit price stands and the amount stays at 0.
    lanac.Upisi(Karika::Cijena, Currency::fromInt(10));
    // With no quantity an amount typed leaves the unit price as it was.
    lanac.Upisi(Karika::IznosBezPDVa, Currency::fromInt(50));
    EXPECT_EQ(c.UlaznaCijenaBezPDVa, Currency::fromInt(10));
    // The typed 50 is not kept either: the amount follows the unit price and the quantity, 10 x 0
    // = 0.
    EXPECT_EQ(c.UlazniIznosBezPDVa, Currency());
    EXPECT_EQ(LanacNabavneCijene::Provjeri(c), QStringLiteral("Količina ne može biti 0."));
    // Written straight into the item, past the chain, since Provjeri is static and judges the item
    // alone. Zero and negative quantities have separate messages, compared here word for word.
    c.UlaznaKolicina = Currency::fromInt(-1);
    EXPECT_EQ(LanacNabavneCijene::Provjeri(c), QStringLiteral("Količina ne može biti negativna."));
    c.UlaznaKolicina = Currency::fromInt(1);
    // An empty text means the item is accepted.
    EXPECT_TRUE(LanacNabavneCijene::Provjeri(c).isEmpty());
}

TEST(LanacNabavneCijene, InputVatRateWarning) {
    // The rates 0, 5, 13 and 25 pass in silence. The fractions fix how a rate is matched: 25.4
    // passes as 25 and 24.5 warns as 24, so the fraction is dropped. Rounding half up would turn
    // 24.5 into 25 and lose the warning.
    const struct {
        double posto;
        bool upozorenje;
    } slucajevi[] = {{0, false},    {5, false},   {13, false}, {25, false},
                     {25.4, false}, {24.5, true}, {22, true},  {10, true}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(!LanacNabavneCijene::UpozorenjeStopePDVa(s.posto).isEmpty(), s.upozorenje) << s.posto;
}

// A home-currency value in the display currency, to four decimals (hand-worked).
TEST(LanacNabavneCijene, ValueInTheDisplayCurrency) {
    // The operator says whether the rate divides or multiplies: 75.345 / 7.5345 = 10, and 10 x
    // 7.5345 = 75.345. A zero rate under division and an unknown operator both give 0, and a
    // negative value keeps its sign.
    const struct {
        const char* vrijednost;
        double tecaj;
        const char* oper;
        const char* ocekivano;
    } slucajevi[] = {{"75.345", 7.5345, "/", "10.0000"}, {"10", 7.5345, "*", "75.3450"},
                     {"1", 7.5345, "/", "0.1327"},       {"100", 0, "/", "0.0000"},
                     {"100", 7.5345, "+", "0.0000"},     {"-75.345", 7.5345, "/", "-10.0000"}};
    // Compared as text, so the result must match to the last of four decimals with no tolerance: 1
    // / 7.5345 = 0.13272 has to read 0.1327. The parse result is dereferenced unchecked, so each
    // value in the table has to be a valid number.
    for (const auto& c : slucajevi)
        EXPECT_EQ(goods::nabava::UDrugojValuti(*Currency::parse(c.vrijednost), c.tecaj, c.oper).toSqlString(),
                  c.ocekivano)
            << c.vrijednost << c.oper;
}

} // namespace
