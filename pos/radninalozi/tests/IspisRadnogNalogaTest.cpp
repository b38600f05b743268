// The work order's slip on the receipt printer, against text laid out by hand: the blocks of
// each copy, the recapitulation of the second copy, the code-page conversion of the lines.
#include "pos/radninalozi/IspisRadnogNaloga.h"

#include <gtest/gtest.h>

namespace {

// The trailing spaces are part of the expected text, since fields are padded to fixed widths and
// the comparison is exact. The letter Č in the unit's line is deliberate: it shows that this line
// went through the second converter and not through `bezKvacica`.
const char* const kGlava[] = {
    "Radiona d.o.o.                          ", "Ilica 1, Zagreb                         ",
    "OIB: 12345678903                        ", "Ziro-racun: HR1210010051863000160       ",
    "E-mail: ured@radiona.hr                 ", "Tel/Fax: 01 2345 678 / 01 2345 679      ",
    "PJ: Radiona Čakovec                     ", " ",
    "Radni nalog br.: 7            ",           "Datum: 14.3.2026.        ",
    "POS blagajna: 3 Smjena: 1               ", "Djelatnik: Ana           ",
};
// The amount is 2 x 62.50 = 125.00. Only the product's line names the currency; its columns are
// narrower than those of the items to make room for it.
const char* const kProizvod[] = {
    "",
    "Proizvod                                ",
    "Mjera     Kolicina     Cijena      Iznos",
    "----------------------------------------",
    "Stol hrastov                            ",
    "kom      2,000      62,50     125,00 EUR",
};
// The last empty string is the blank line that separates the items from whatever follows.
const char* const kStavke[] = {
    "",
    "Naziv                                   ",
    "Mjera     Kolicina     Cijena      Iznos",
    "----------------------------------------",
    "Vijak M8                                ",
    "kom          3,000       2,50       7,50",
    "Ljepilo za drvo                         ",
    "l            2,000       4,00       8,00",
    "",
};
// Worked from the other blocks: 125.00 / 1.25 = 100.00 net and 25.00 VAT. The purchase amount is 3
// x 2.00 + 2 x 1.255 = 8.51, and 100.00 - 8.51 = 91.49.
const char* const kRekapitulacija[] = {
    "----------------------------------------", "Ukupan iznos EUR:            125,00",
    "Ukupan iznos PDV-a:           25,00",      "Ukupan iznos bez PDV-a:      100,00",
    "Ukupan nabavni iznos:          8,51",      "Ukupna razlika u cijeni:      91,49",
    "----------------------------------------", "",
};

// The blocks differ in length, so each arrives as a pointer with its count. They are joined in the
// order given, and a block may be repeated for a second copy.
QStringList linijeIspisa(std::initializer_list<std::pair<const char* const*, std::size_t>> blokovi) {
    QStringList out;
    for (const auto& [b, n] : blokovi)
        for (std::size_t i = 0; i < n; ++i)
            out << QString::fromUtf8(b[i]);
    return out;
}

// std::size needs the array itself, so the count is taken here, before the array turns into a
// pointer.
#define BLOK(b) std::pair<const char* const*, std::size_t>(b, std::size(b))

// Data common to all the tests. Each test sets the product fields and, where it matters, the
// number of copies itself.
pos::radninalozi::PodaciIspisaNaloga radnaOrganizacija() {
    pos::radninalozi::PodaciIspisaNaloga p;
    p.Naziv = "Radiona d.o.o.";
    p.Adresa = "Ilica 1";
    p.Mjesto = "Zagreb";
    p.OIB = "12345678903";
    p.ZiroRacun = "HR1210010051863000160";
    p.Email = "ured@radiona.hr";
    p.Telefon = "01 2345 678";
    p.Telefax = "01 2345 679";
    p.poslovnaJedinica = QString::fromUtf8("Radiona Čakovec");
    p.broj = 7;
    p.datum = "14.3.2026.";
    p.blagajna = 3;
    p.smjena = 1;
    p.djelatnik = "Ana";
    p.valuta = "EUR";
    // The last number of each item is its purchase price. It does not appear on the item's line,
    // only in the recapitulation's purchase amount.
    p.stavke = {{"Vijak M8", "kom", 3, 2.50, 7.50, 2.00}, {"Ljepilo za drvo", "l", 2, 4.00, 8.00, 1.255}};
    return p;
}

// The printer's code page has no Croatian letters; the unit's line is converted for printer 0,
// which keeps them.
QString bezKvacica(const QString& t) {
    QString s = t;
    for (auto [a, b] : {std::pair{u'Ž', u'Z'}, {u'ž', u'z'}, {u'č', u'c'}, {u'Č', u'C'}, {u'ć', u'c'}})
        s.replace(QChar(a), QChar(b));
    return s;
}
// Leaves the text as it is, so a line passed through this converter can be told from one passed
// through `bezKvacica`.
QString isto(const QString& t) {
    return t;
}

TEST(IspisRadnogNaloga, ProductModeTwoCopiesOnlyTheSecondWithTheRecapitulation) {
    pos::radninalozi::PodaciIspisaNaloga p = radnaOrganizacija();
    p.kopija = 2;
    p.proizvod = true;
    p.RNProizvodNaziv = "Stol hrastov";
    p.RNProizvodJedinicaMjere = "kom";
    p.RNKolicina = 2;
    p.RNCijena = 62.50;
    p.RNIznos = 125.00;
    p.pdvPosto = 25;
    // The header, product and items are expected in full for both copies, and the recapitulation
    // once, at the very end.
    const QStringList ocekivano = linijeIspisa({BLOK(kGlava), BLOK(kProizvod), BLOK(kStavke), BLOK(kGlava),
                                                BLOK(kProizvod), BLOK(kStavke), BLOK(kRekapitulacija)});
    const QStringList tekst = pos::radninalozi::TekstRadnogNaloga(p, bezKvacica, isto);
    EXPECT_EQ(tekst, ocekivano) << tekst.join("|\n").toStdString();
    // The paper holds 40 characters in a line. QString counts Č as one character, although it
    // takes two bytes in UTF-8.
    for (const QString& l : tekst)
        EXPECT_LE(l.size(), 40) << l.toStdString();
}

TEST(IspisRadnogNaloga, ChargeOnlyModeOneCopyWithoutProductOrRecapitulation) {
    pos::radninalozi::PodaciIspisaNaloga p = radnaOrganizacija();
    p.kopija = 2; // a second copy without a product still has no recapitulation
    p.proizvod = false;
    EXPECT_EQ(pos::radninalozi::TekstRadnogNaloga(p, bezKvacica, isto),
              linijeIspisa({BLOK(kGlava), BLOK(kStavke), BLOK(kGlava), BLOK(kStavke)}));
    p.kopija = 1;
    EXPECT_EQ(pos::radninalozi::TekstRadnogNaloga(p, bezKvacica, isto),
              linijeIspisa({BLOK(kGlava), BLOK(kStavke)}));
}

TEST(IspisRadnogNaloga, SecondCurrencyUnderTheProduct) {
    pos::radninalozi::PodaciIspisaNaloga p = radnaOrganizacija();
    p.proizvod = true;
    p.RNProizvodNaziv = "Stol hrastov";
    p.RNProizvodJedinicaMjere = "kom";
    p.RNKolicina = 2;
    p.RNCijena = 62.50;
    p.RNIznos = 125.00;
    // The second amount is 125.00 x 7.5345 = 941.8125, given here already rounded to 941.81. The
    // slip prints the rate with five decimals.
    p.drugaValuta = pos::radninalozi::DrugaValutaIspisa{"HRK", 941.81, 7.5345};
    const QStringList tekst = pos::radninalozi::TekstRadnogNaloga(p, isto, isto);
    const int i = tekst.indexOf("kom      2,000      62,50     125,00 EUR");
    // Stops the test when the line is missing; otherwise the index -1 would be carried into the
    // lookups below.
    ASSERT_GE(i, 0);
    EXPECT_EQ(tekst[i + 1], "                              941,81 HRK");
    EXPECT_EQ(tekst[i + 2], "                     (1 EUR=7,53450 HRK)");
}

} // namespace
