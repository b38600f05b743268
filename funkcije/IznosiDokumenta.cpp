/*
 * Computes line amounts, VAT, consumption tax and discounts of a document in whole numbers, so
 * that binary fractions never decide a cent. Values come in as long double, are scaled to
 * integers, multiplied in 128 bits, rounded once per step and handed back as long double. Lines
 * are summed per tax rate, and the taxes are worked out from those sums only when totals are asked
 * for. The discount class takes up to three percentages off a base in sequence and remembers what
 * each one took.
 */
#include "funkcije/IznosiDokumenta.h"

#include "platform/rtl/Currency.h"

#include <cmath>

namespace funkcije {

namespace {

// Wide enough for quantity x price x discount in units of 10^-20.
using Cijeli = rtl::Int128;

// x to n decimals (0 to 18) as a whole number of 10^-n. The powers of ten are exact in a long
// double, so the table gives what the library's power gives, without computing it per amount.
long long skaliraj(long double x, int n) {
    // The index n is not checked, so callers must stay within 0 to 18.
    static constexpr long double kPotencije[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                                 1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                                 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
    // The scaled value must fit 64 bits: at six decimals that allows about 9.2 x 10^12.
    return std::llround(x * kPotencije[n]);
}

// a / b rounded to a whole number, halves away from zero (b > 0).
Cijeli podijeli(Cijeli a, Cijeli b) {
    // Rounding works on the magnitude, since integer division cuts towards zero. For -5 / 2 it
    // takes 5, adds 1, gets 3 and returns -3, the mirror of 5 / 2 = 3.
    const Cijeli q = (a < 0 ? -a : a);
    const Cijeli r = (q + b / 2) / b;
    return a < 0 ? -r : r;
}

long double uIznos(long long centi) {
    return static_cast<long double>(centi) / 100;
}

// round(base x rate / 100): base in cents, rate in hundredths of a percent.
long long pdvNaOsnovicu(long long centi, long long stopa) {
    // Base 10.00 at 25 %: 1000 x 2500 / 10000 = 250, that is 2.50.
    return static_cast<long long>(podijeli(static_cast<Cijeli>(centi) * stopa, 10000));
}

// round(gross / (1 + rate / 100)): gross in cents, rate in hundredths of a percent.
long long osnovicaIzBruta(long long centi, long long stopa) {
    // Gross 125.00 at 25 %: 12500 x 10000 / 12500 = 10000, that is 100.00. The divisor stays
    // positive only for rates above -100 %.
    return static_cast<long long>(podijeli(static_cast<Cijeli>(centi) * 10000, 10000 + stopa));
}

} // namespace

long double IznosiDokumenta::IznosStavke(long double kolicina, long double cijena, long double rabatPosto) {
    // quantity 10^-6 x price 10^-6 x (100 - discount) 10^-6 % = 10^-20 of a unit; a cent is 10^18 of them.
    const Cijeli q = skaliraj(kolicina, 6), c = skaliraj(cijena, 6);
    const Cijeli r = static_cast<Cijeli>(100'000'000) - skaliraj(rabatPosto, 6);
    // The product is kept whole and rounded once, at the end. For 2 x 9.99 less 10 % it is 2000000
    // x 9990000 x 90000000, about 1.8 x 10^21 and beyond 64 bits; divided by 10^18 it gives
    // 1798.2, so 17.98.
    const Cijeli umnozak = q * c * r;
    constexpr Cijeli centUJedinicama = static_cast<Cijeli>(1'000'000'000'000'000'000LL);
    return uIznos(static_cast<long long>(podijeli(umnozak, centUJedinicama)));
}

long double IznosiDokumenta::PdvStavke(bool cijenaSPDVom, long double stopa, long double iznosStavke) {
    const long long centi = skaliraj(iznosStavke, 2), s = skaliraj(stopa, 2);
    // For prices with VAT the tax is what remains after the base, so both parts add up to the
    // gross. A gross of 0.02 at 25 % gives base 0.02 and tax 0.00, whereas the rate on that base
    // would give 0.01 and a total of 0.03.
    return uIznos(cijenaSPDVom ? centi - osnovicaIzBruta(centi, s) : pdvNaOsnovicu(centi, s));
}

long double IznosiDokumenta::IznosStavkeSPopustom(long double kolicina, long double cijena,
                                                  long double popust) {
    // quantity 10^-6 x price 10^-6 = 10^-12 of a unit; the discount to the same scale.
    const Cijeli q = skaliraj(kolicina, 6), c = skaliraj(cijena, 6);
    // Here popust is an amount of money, not a percentage. For 3 x 1.50 less 0.25 the result is
    // 4.25 x 10^12, and at 10^10 per cent that is 425 cents.
    const Cijeli umnozak = q * c - static_cast<Cijeli>(skaliraj(popust, 6)) * 1'000'000;
    return uIznos(static_cast<long long>(podijeli(umnozak, static_cast<Cijeli>(10'000'000'000LL))));
}

long double IznosiDokumenta::OsnovicaIzBruta(long double stopa, long double bruto) {
    return uIznos(osnovicaIzBruta(skaliraj(bruto, 2), skaliraj(stopa, 2)));
}

long double IznosiDokumenta::PdvNaOsnovicu(long double stopa, long double osnovica) {
    return uIznos(pdvNaOsnovicu(skaliraj(osnovica, 2), skaliraj(stopa, 2)));
}

long double IznosiDokumenta::PopustNaRed(long double osnovica, long double posto) {
    // cents x % in 10^-6: a cent of the result is 10^8 of them.
    const Cijeli umnozak = static_cast<Cijeli>(skaliraj(osnovica, 2)) * skaliraj(posto, 6);
    return uIznos(static_cast<long long>(podijeli(umnozak, static_cast<Cijeli>(100'000'000))));
}

// Looks for the base which, with its own rounded VAT, gives back exactly the stored gross. Some
// amounts have none: for 0.07 at 25 % the candidates 6, 5 and 7 cents lead to 8, 6 and 9, so the
// estimate 0.06 is returned.
long double IznosiDokumenta::IznosBezPdva(long double stopa, long double iznosSPdvom) {
    const long long bruto = skaliraj(iznosSPdvom, 2), s = skaliraj(stopa, 2);
    const long long procjena = osnovicaIzBruta(bruto, s);
    for (long long c : {procjena, procjena - 1, procjena + 1})
        if (c + pdvNaOsnovicu(c, s) == bruto)
            return uIznos(c);
    return uIznos(procjena);
}

void IznosiDokumenta::DodajSpremljenu(bool cijenaSPDVom, long double stopa, long double iznosSPdvom) {
    // Dodaj expects amounts as the document prices them, so a stored gross is first brought to its
    // base when prices are without VAT.
    Dodaj(cijenaSPDVom, stopa, cijenaSPDVom ? iznosSPdvom : IznosBezPdva(stopa, iznosSPdvom));
}

void IznosiDokumenta::Dodaj(bool cijenaSPDVom, long double stopa, long double iznosStavke) {
    // The key is the rate in hundredths of a percent, 25 % being 2500, which avoids comparing
    // fractions. The first sum of the pair holds amounts without VAT, the second amounts with it.
    auto& par = centi_[skaliraj(stopa, 2)];
    (cijenaSPDVom ? par.second : par.first) += skaliraj(iznosStavke, 2);
}

long double IznosiDokumenta::DodajStavku(bool cijenaSPDVom, long double stopa, long double kolicina,
                                         long double cijena, long double rabatPosto) {
    // The rounded amount is what gets summed and returned, so a caller showing it agrees with the
    // totals.
    const long double iznos = IznosStavke(kolicina, cijena, rabatPosto);
    Dodaj(cijenaSPDVom, stopa, iznos);
    return iznos;
}

void IznosiDokumenta::DodajSPorezomNaPotrosnju(long double stopa, long double stopaPnp,
                                               long double iznosSPorezima) {
    // The amount contains both taxes and is kept apart from the other lines, by the pair of rates,
    // until it is split.
    centiPnp_[{skaliraj(stopa, 2), skaliraj(stopaPnp, 2)}] += skaliraj(iznosSPorezima, 2);
}

// Both taxes are charged on the same base, so it is found with the sum of the rates, and VAT takes
// the remainder. For 10.00 at 25 % and 3 %: base 7.81, consumption tax 0.23, VAT 1.96, together
// 10.00.
IznosiDokumenta::DioPnp IznosiDokumenta::podijeliPnp(long long stopa, long long stopaPnp, long long bruto) {
    const long long osnovica = osnovicaIzBruta(bruto, stopa + stopaPnp);
    const long long pnp = pdvNaOsnovicu(osnovica, stopaPnp);
    return {osnovica, bruto - osnovica - pnp, pnp};
}

QList<IznosStope> IznosiDokumenta::Stope() const {
    // Base and VAT in cents per rate.
    std::map<long long, std::pair<long long, long long>> poStopi;
    for (const auto& [stopa, par] : centi_) {
        const long long bazaBruta = osnovicaIzBruta(par.second, stopa);
        auto& r = poStopi[stopa];
        r.first += par.first + bazaBruta;
        // Tax on net amounts is taken from the rate's sum, not line by line: two lines of 0.02 at
        // 25 % give 0.01, not 0.02.
        r.second += pdvNaOsnovicu(par.first, stopa) + (par.second - bazaBruta);
    }
    for (const auto& [stope, bruto] : centiPnp_) {
        const DioPnp d = podijeliPnp(stope.first, stope.second, bruto);
        // Lines with the same VAT rate but different consumption tax rates meet in one row. The
        // consumption tax itself is not in that row's base, VAT or total.
        auto& r = poStopi[stope.first];
        r.first += d.osnovica;
        r.second += d.pdv;
    }
    QList<IznosStope> stope;
    // The map keeps the rows in ascending order of rate.
    for (const auto& [stopa, r] : poStopi)
        stope.append({static_cast<long double>(stopa) / 100, uIznos(r.first), uIznos(r.second),
                      uIznos(r.first + r.second)});
    return stope;
}

// This base is already part of the rows of Stope() and so of Osnovica(); adding it to them would
// count it twice.
long double IznosiDokumenta::OsnovicaPnp() const {
    long long z = 0;
    for (const auto& [stope, bruto] : centiPnp_)
        z += podijeliPnp(stope.first, stope.second, bruto).osnovica;
    return uIznos(z);
}

long double IznosiDokumenta::Pnp() const {
    long long z = 0;
    for (const auto& [stope, bruto] : centiPnp_)
        z += podijeliPnp(stope.first, stope.second, bruto).pnp;
    return uIznos(z);
}

// The sums over the rates, added in cents.
long double IznosiDokumenta::Osnovica() const {
    long long z = 0;
    // Scaling back to cents restores the exact whole number, so the addition carries no binary
    // remainder.
    for (const IznosStope& s : Stope())
        z += skaliraj(s.osnovica, 2);
    return uIznos(z);
}

long double IznosiDokumenta::Pdv() const {
    long long z = 0;
    for (const IznosStope& s : Stope())
        z += skaliraj(s.pdv, 2);
    return uIznos(z);
}

long double IznosiDokumenta::Ukupno() const {
    // The consumption tax is added separately because the rows behind Osnovica() and Pdv() leave
    // it out.
    return uIznos(skaliraj(Osnovica(), 2) + skaliraj(Pdv(), 2) + skaliraj(Pnp(), 2));
}

PopustiDokumenta::PopustiDokumenta(long double popust1, long double popust2, long double provizija)
    : posto_{popust1, popust2, provizija} {}

bool PopustiDokumenta::Ima() const {
    return posto_[0] != 0 || posto_[1] != 0 || posto_[2] != 0;
}

// Each percentage applies to what the previous one left: 100.00 with 10 % and 5 % loses 10.00,
// then 4.50, and 85.50 is returned. The amounts taken are added to koraci_ on every call, so
// passing the same row twice doubles the discount totals.
long double PopustiDokumenta::NaRed(long double osnovica) {
    long long ostatak = skaliraj(osnovica, 2);
    for (int i = 0; i < 3; ++i) {
        if (posto_[i] == 0)
            continue;
        const long long iznos = skaliraj(IznosiDokumenta::PopustNaRed(uIznos(ostatak), posto_[i]), 2);
        koraci_[i] = uIznos(skaliraj(koraci_[i], 2) + iznos);
        ostatak -= iznos;
    }
    return uIznos(ostatak);
}

IznosStope PopustiDokumenta::NaStopu(const IznosStope& red) {
    // Without discounts the row keeps its own VAT, which may be a remainder from a gross sum and
    // differ by a cent from the rate applied to the base.
    if (!Ima())
        return red;
    IznosStope s = red;
    s.osnovica = NaRed(red.osnovica);
    // VAT is worked out anew on the reduced base, so the discounts lower the tax as well.
    s.pdv = IznosiDokumenta::PdvNaOsnovicu(red.stopa, s.osnovica);
    s.ukupno = uIznos(skaliraj(s.osnovica, 2) + skaliraj(s.pdv, 2));
    return s;
}

// Covers the discounts of all rows passed through NaRed so far, so it is complete only after the
// last of them.
long double PopustiDokumenta::Ukupno() const {
    return uIznos(skaliraj(koraci_[0], 2) + skaliraj(koraci_[1], 2) + skaliraj(koraci_[2], 2));
}

} // namespace funkcije
