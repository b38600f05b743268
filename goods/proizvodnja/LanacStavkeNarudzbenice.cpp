/*
 * Recomputes an order item after one of its values was typed over. Most entry methods turn the
 * typed value back into the discount percent or the price, and the full recalculation then derives
 * the other figures from those; the two fee methods refresh only the fee, the price with VAT and
 * the amount. All state lives in the caller's item. Where a divisor would be zero, the method
 * returns and leaves the item unchanged.
 */
#include "goods/proizvodnja/LanacStavkeNarudzbenice.h"

#include "shell/CommonSql.h"

namespace goods::proizvodnja {

long double LanacStavkeNarudzbenice::R4(long double x) {
    return shell::ZaokruziNa(4, x);
}

// Needs cijenaSRabatom already worked out. The fee is added after the VAT, so it carries none: 90
// at 25 % with a fee of 0.5 gives 113, or 90.5 when the price already holds the VAT.
void LanacStavkeNarudzbenice::cijenaSPDVIIznos(StavkaNarudzbenice& s, bool sNaknadom) {
    const long double f = sNaknadom ? s.naknada : 0;
    s.cijenaSPDV =
        s.porezUCijeni ? R4(s.cijenaSRabatom + f) : R4(s.cijenaSRabatom * (1 + s.pdvPosto / 100) + f);
    s.iznos = s.cijenaSPDV * s.kolicina;
}

void LanacStavkeNarudzbenice::Preracunaj(StavkaNarudzbenice& s) {
    s.rabatCijena = s.rabatPosto * s.cijena / 100;
    s.rabatIznos = s.kolicina * s.rabatCijena;
    if (s.naknadaUnosiva)
        s.naknadaIznos = s.kolicina * s.naknada;
    s.cijenaSRabatom = R4(s.cijena * (1 - s.rabatPosto / 100));
    s.iznosSRabatom = R4(s.cijenaSRabatom * s.kolicina);
    // With the VAT in the price it is taken out of it, so 90 at 25 % holds 18; otherwise it is
    // reckoned on top, 22.5.
    s.pdv = s.porezUCijeni ? R4(s.cijenaSRabatom * (1 - 1 / (1 + s.pdvPosto / 100)))
                           : R4(s.cijenaSRabatom * s.pdvPosto / 100);
    s.pdvIznos = R4(s.pdv * s.kolicina);
    cijenaSPDVIIznos(s, true);
}

void LanacStavkeNarudzbenice::PreracunajBezNaknade(StavkaNarudzbenice& s) {
    s.rabatCijena = s.rabatPosto * s.cijena / 100;
    s.rabatIznos = s.kolicina * s.rabatCijena;
    s.cijenaSRabatom = R4(s.cijena * (1 - s.rabatPosto / 100));
    s.iznosSRabatom = R4(s.cijenaSRabatom * s.kolicina);
    s.pdv = s.porezUCijeni ? R4(s.cijenaSRabatom * (1 - 1 / (1 + s.pdvPosto / 100)))
                           : R4(s.cijenaSRabatom * s.pdvPosto / 100);
    s.pdvIznos = R4(s.pdv * s.kolicina);
    cijenaSPDVIIznos(s, false);
}

void LanacStavkeNarudzbenice::UpisanaCijenaSRabatom(StavkaNarudzbenice& s, long double x, bool m) {
    if (m) {
        if (s.cijena == 0)
            return;
        s.rabatPosto = (s.cijena - x) / s.cijena * 100;
    } else {
        s.cijena = x;
    }
    Preracunaj(s);
}

void LanacStavkeNarudzbenice::UpisanIznosSRabatom(StavkaNarudzbenice& s, long double a, bool m) {
    if (m) {
        if (s.kolicina * s.cijena == 0)
            return;
        s.rabatPosto = (s.cijena - a / s.kolicina) / s.cijena * 100;
    } else {
        if (s.kolicina == 0)
            return;
        s.cijena = a / s.kolicina;
    }
    Preracunaj(s);
}

void LanacStavkeNarudzbenice::UpisanaCijenaSPDV(StavkaNarudzbenice& s, long double g, bool m) {
    // Undoes cijenaSPDVIIznos in reverse order, fee first and VAT second: 113 less 0.5 is 112.5,
    // and 112.5 / 1.25 is 90; against P 100 that is r 10.
    const long double bezNaknade = g - s.naknada;
    const long double bezPDVa = s.porezUCijeni ? bezNaknade : bezNaknade / (1 + s.pdvPosto / 100);
    if (m) {
        if (s.cijena == 0)
            return;
        s.rabatPosto = (s.cijena - bezPDVa) / s.cijena * 100;
    } else {
        s.rabatPosto = 0;
        s.cijena = bezPDVa;
    }
    Preracunaj(s);
}

void LanacStavkeNarudzbenice::UpisanIznos(StavkaNarudzbenice& s, long double iznos, bool m) {
    if (s.kolicina == 0)
        return;
    // Without VAT and fee, Q 3 and a typed 100 give 33.3333 each, so the recalculated amount comes
    // back as 99.9999.
    UpisanaCijenaSPDV(s, shell::ZaokruziNa(4, iznos / s.kolicina), m);
}

void LanacStavkeNarudzbenice::UpisanRabatCijena(StavkaNarudzbenice& s, long double rabatCijena) {
    const long double p = R4(s.cijena);
    if (p == 0)
        return;
    s.rabatPosto = R4(rabatCijena) / p * 100;
    Preracunaj(s);
}

void LanacStavkeNarudzbenice::UpisanRabatIznos(StavkaNarudzbenice& s, long double rabatIznos) {
    if (s.cijena * s.kolicina == 0)
        return;
    s.rabatPosto = R4(rabatIznos) / (R4(s.cijena) * R4(s.kolicina)) * 100;
    Preracunaj(s);
}

void LanacStavkeNarudzbenice::UpisanaNaknada(StavkaNarudzbenice& s, long double naknada) {
    s.naknada = naknada;
    if (s.naknadaUnosiva)
        s.naknadaIznos = s.naknada * s.kolicina;
    // The discount and the VAT do not depend on the fee, so no full recalculation is needed;
    // cijenaSRabatom must stand from an earlier one.
    cijenaSPDVIIznos(s, true);
}

void LanacStavkeNarudzbenice::UpisanaNaknadaIznos(StavkaNarudzbenice& s, long double naknadaIznos) {
    if (s.kolicina == 0)
        return;
    s.naknadaIznos = naknadaIznos;
    if (s.naknadaUnosiva)
        s.naknada = naknadaIznos / s.kolicina;
    cijenaSPDVIIznos(s, true);
}

} // namespace goods::proizvodnja
