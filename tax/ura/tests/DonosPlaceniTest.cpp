// The craftsmen's paid carry-forward of January and February, as the craftsmen's received-invoice
// book asks for it when its period starts on 1 March, against a table worked by hand: an invoice
// of 10,00 paid in three parts (each share rounded before it is summed), one of 100,00 paid half,
// and what does not count: a payment on the period's first day, a payment through the "TEM"
// book, an invoice of the year before, an invoice of an EU book, an invoice with no total.
#include "tax/ura/DonosPlaceni.h"
#include "KnjigaURAFixture.h"

using namespace uratest;

namespace {

class DonosPlacenih : public KnjigaURA {
protected:
    void SetUp() override {
        KnjigaURA::SetUp();
        knjigovodstvo = "Obrtnici";
    }
};

TEST_F(DonosPlacenih, PlacenoDoPocetkaRazdoblja) {
    const PodaciSuite& s = suite();
    const QString p = partner("Delta", s.hr, "69435151530");
    const QString male = racun({2026, 1, 5}, s.uraHR, p, "D-1",
                               {{"Osnovica25", "8"}, {"Pretporez25MSO", "2"}, {"UkupniIznos", "10"}});
    for (const char* dio : {"3.33", "3.33", "3.34"})
        placanje({2026, 1, 20}, male, dio, 1, s.kpi);
    placanje({2026, 1, 21}, male, "5", 1, s.tem);
    const QString velika =
        racun({2026, 2, 1}, s.uraUvoz, p, "D-2",
              {{"Neoporezivo", "0"}, {"Osnovica25", "80"}, {"Pretporez25MSO", "20"}, {"UkupniIznos", "100"}});
    placanje({2026, 1, 1}, velika, "50", 1, s.kpi);
    placanje({2026, 3, 1}, velika, "50", 1, s.kpi);
    const QString lani = racun({2025, 12, 20}, s.uraHR, p, "D-3",
                               {{"Osnovica25", "800"}, {"Pretporez25MSO", "200"}, {"UkupniIznos", "1000"}});
    placanje({2026, 2, 10}, lani, "1000", 1, s.kpi);
    const QString eu = racun({2026, 1, 7}, s.uraEU, p, "D-4",
                             {{"Osnovica25", "400"}, {"Pretporez25MSO", "100"}, {"UkupniIznos", "500"}});
    placanje({2026, 1, 8}, eu, "500", 1, s.kpi);
    const QString nula = racun({2026, 1, 9}, s.uraHR, p, "D-5", {{"Osnovica25", "40"}, {"UkupniIznos", "0"}});
    placanje({2026, 1, 10}, nula, "40", 1, s.kpi);

    tax::ura::recDonosPlaceni d = tax::ura::DonosPlaceni(korisnik, ro, {}, {2026, 1, 1}, {2026, 2, 28});
    using namespace tax::ura;
    EXPECT_EQ(IznosKnjige(d[Osnovica25]), "47,99");     // 2,66 + 2,66 + 2,67 + 40,00
    EXPECT_EQ(IznosKnjige(d[Pretporez25MSO]), "12,01"); // 0,67 × 3 + 10,00
    EXPECT_EQ(IznosKnjige(d[UkupniIznos]), "60,00");    // 10,00 + 50,00
    for (Stupac c : {Neoporezivo, Osnovica0, Osnovica5, Pretporez25NMSO, Osnovica13, Osnovica22})
        EXPECT_EQ(IznosKnjige(d[c]), "0,00") << NazivStupca(c).toStdString();

    // One book: the first invoice's book alone.
    d = DonosPlaceni(korisnik, ro, s.uraHR, {2026, 1, 1}, {2026, 2, 28});
    EXPECT_EQ(IznosKnjige(d[Osnovica25]), "7,99");
    EXPECT_EQ(IznosKnjige(d[UkupniIznos]), "10,00");
    // Nothing paid in the range.
    d = DonosPlaceni(korisnik, ro, {}, {2026, 1, 22}, {2026, 1, 31});
    EXPECT_EQ(IznosKnjige(d[UkupniIznos]), "0,00");
    // The payment of 1 March belongs to a carry-forward that reaches it.
    d = DonosPlaceni(korisnik, ro, s.uraUvoz, {2026, 1, 1}, {2026, 3, 31});
    EXPECT_EQ(IznosKnjige(d[Osnovica25]), "80,00");
}

} // namespace
