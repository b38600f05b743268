#pragma once

#include <QList>
#include <map>
#include <utility>

namespace funkcije {

// The VAT figures of one rate of a document, to the cent.
struct IznosStope {
    long double stopa = 0;    // VAT %
    long double osnovica = 0; // base
    long double pdv = 0;      // VAT
    long double ukupno = 0;   // base + VAT
};

// The amounts of a sales document to the cent, worked in exact decimals (whole cents, never a
// binary fraction at a rounding step), so that the item panel, the header total, the printed
// page and the e-invoice show the same figures.
// - Line amount: round(quantity x price x (1 - discount % / 100), 2), halves away from zero; the
//   price is the net price on a line priced without VAT and the gross price on one with VAT.
// - Priced without VAT: the base of a rate is the sum of its line amounts and its VAT
//   round(base x rate / 100, 2).
// - Priced with VAT (retail): the gross of a rate is the sum of its line amounts, its base
//   round(gross / (1 + rate / 100), 2) and its VAT gross - base.
// - With a consumption tax (its amount holds VAT and the consumption tax, both on one base): the
//   gross of a pair of VAT % and tax % is the sum of its line amounts, its base
//   round(gross / (1 + (VAT % + tax %) / 100), 2), its consumption tax round(base x tax % / 100, 2)
//   and its VAT the rest; base and VAT join the VAT rate's.
// A document may hold lines of every kind; each kind is summed per rate on its own and they are
// added per rate.
class IznosiDokumenta {
public:
    // A value's decimals beyond these are dropped as noise of its binary form: quantity and price 6,
    // discount % 6, VAT % 4.
    static long double IznosStavke(long double kolicina, long double cijena, long double rabatPosto);
    // The VAT of one line on its own, as the item panel shows it.
    static long double PdvStavke(bool cijenaSPDVom, long double stopa, long double iznosStavke);
    // round(quantity x price - discount amount, 2), the line of a document whose discounts are
    // amounts (the e-invoice).
    static long double IznosStavkeSPopustom(long double kolicina, long double cijena, long double popust);
    // round(gross / (1 + rate / 100), 2): the base of an amount with VAT.
    static long double OsnovicaIzBruta(long double stopa, long double bruto);
    // round(base x rate / 100, 2).
    static long double PdvNaOsnovicu(long double stopa, long double osnovica);
    // One step of a document discount on one row of the VAT breakdown: round(base x % / 100, 2),
    // the base rounded to the cent and the % to 6 decimals. The steps (discount 1, discount 2,
    // commission) compound, each on what the previous left of the row; the page and the e-invoice
    // both discount row by row, so they agree to the cent.
    static long double PopustNaRed(long double osnovica, long double posto);
    // A stored line priced without VAT holds its amount with the VAT of its own: the amount
    // without VAT it was made from (the cents c with c + round(c x rate) = the amount).
    static long double IznosBezPdva(long double stopa, long double iznosSPdvom);

    // Adds a line amount (already rounded to the cent) of the rate.
    void Dodaj(bool cijenaSPDVom, long double stopa, long double iznosStavke);
    // Adds the line computed from its values and answers its amount.
    long double DodajStavku(bool cijenaSPDVom, long double stopa, long double kolicina, long double cijena,
                            long double rabatPosto);

    // Adds a stored line by its amount with VAT: as it stands when priced with VAT, else its
    // amount without VAT.
    void DodajSpremljenu(bool cijenaSPDVom, long double stopa, long double iznosSPdvom);

    // Adds a stored line with a consumption tax by its amount with both taxes.
    void DodajSPorezomNaPotrosnju(long double stopa, long double stopaPnp, long double iznosSPorezima);

    // Per rate, ascending.
    QList<IznosStope> Stope() const;
    long double Osnovica() const;
    long double Pdv() const;
    // Base, VAT and consumption tax together.
    long double Ukupno() const;
    // The consumption tax: the bases of its lines and the tax.
    long double OsnovicaPnp() const;
    long double Pnp() const;

private:
    // Per VAT % in hundredths of a percent: the cents of the lines without VAT and with VAT.
    std::map<long long, std::pair<long long, long long>> centi_;
    // Per VAT % and consumption-tax % (hundredths of a percent): the cents of the lines' amounts.
    std::map<std::pair<long long, long long>, long long> centiPnp_;
    struct DioPnp {
        long long osnovica, pdv, pnp;
    };
    static DioPnp podijeliPnp(long long stopa, long long stopaPnp, long long bruto);
};

// The document discounts of a sales document (discount 1, discount 2 and the commission, in %)
// on the rows of its VAT breakdown, the one rule the printed page, the e-invoice, the header
// total and the fiscal request share: on each row the steps compound, each
// `IznosiDokumenta::PopustNaRed` of what the previous one left (the row rounded to the cent
// first); a discounted rate's VAT is round(base after the discounts x rate / 100, 2).
class PopustiDokumenta {
public:
    PopustiDokumenta(long double popust1, long double popust2, long double provizija);
    bool Ima() const;
    // The row after the discounts; each step's amount is added to its sum.
    long double NaRed(long double osnovica);
    // A rate's row after the discounts; without discounts as it stands.
    IznosStope NaStopu(const IznosStope& red);
    // The amounts of the steps so far (0 discount 1, 1 discount 2, 2 commission) and their sum.
    long double Korak(int i) const { return koraci_[i]; }
    long double Ukupno() const;

private:
    long double posto_[3];
    long double koraci_[3] = {0, 0, 0};
};

} // namespace funkcije
