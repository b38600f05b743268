/*
 * Recalculates a receipt line in place from the one figure that was changed. The caller stores
 * that figure in the shared values first and then calls the matching Iz method. The net side leads
 * to VAT and gross, or the gross side leads back through VAT to net, and the cost is copied at the
 * end. Steps read what earlier steps rounded and stored, so their order affects the result.
 */
#include "goods/skladiste/ObracunPrimke.h"

#include <cmath>

namespace goods::skladiste {

long double ObracunPrimke::Zaokruzi(long double x, int n) {
    const long double f = std::pow(10.0L, n);
    // Noise of the binary form below the decimals kept does not decide a half.
    const long double y = x * f;
    // The nudge points away from zero, so negative values mirror positive ones. With n = 4,
    // 1.00005 may scale to just under 10000.5; the nudge lifts it over the half and gives 1.0001.
    const long double pomak = x >= 0 ? 1e-7L : -1e-7L;
    return std::round(y + pomak) / f;
}

// Each discount applies to what the previous ones left: 10, 10 and 10 give 19 after the second and
// 27.1 after the third, not 30.
long double ObracunPrimke::UkupniRabat(long double d1, long double d2, long double d3) {
    const long double nakonDrugog = d1 + d2 * (100 - d1) / 100;
    return Zaokruzi(nakonDrugog + (100 - nakonDrugog) * d3 / 100, 4);
}

// Needs the net price already set. The VAT amount comes from the rounded unit VAT: net 0.3333 at
// 25 % gives 0.0833, and 83.3 for 1000 pieces.
void ObracunPrimke::pdvIzNeta() {
    v_.UlaznaPDVCijena = d4(e() / 100 * v_.UlaznaCijenaBezPDVa);
    v_.UlazniPDVIznos = d4(v_.Q * v_.UlaznaPDVCijena);
}

// Must follow the last change of net and gross, because it copies them: net for an entity in the
// VAT system, gross otherwise.
void ObracunPrimke::trosak() {
    if (uPDVu_) {
        v_.UlaznaNabavnaCijena = v_.UlaznaCijenaBezPDVa;
        v_.UlaznaNabavnaCijenaIznos = v_.UlazniIznosBezPDVa;
    } else {
        v_.UlaznaNabavnaCijena = v_.UlaznaCijenaSPDVom;
        v_.UlaznaNabavnaCijenaIznos = v_.UlazniIznosSPDVom;
    }
}

// With a discount the supplier price stays and the percentage gives way: price 100 and net 80 make
// it 20. Without one the supplier price itself follows the net price.
void ObracunPrimke::rabatPratiNeto() {
    if (v_.r != 0) {
        v_.r = v_.P != 0 ? (1 - v_.UlaznaCijenaBezPDVa / v_.P) * 100 : 0;
        v_.UlazniRabatCijena = d4(v_.P * v_.r / 100);
        v_.UlazniRabatIznos = d4(v_.Q * v_.UlazniRabatCijena);
    } else {
        v_.UlaznaCijena = v_.UlaznaCijenaBezPDVa;
        v_.P = v_.UlaznaCijenaBezPDVa;
    }
}

void ObracunPrimke::IzCijene() {
    v_.P = Zaokruzi(v_.P, 6);
    v_.UlazniRabatCijena = d4(v_.P * v_.r / 100);
    v_.UlazniRabatIznos = d4(v_.Q * v_.UlazniRabatCijena);
    // Kept unrounded so that amounts don't multiply a rounding error: 0.333333 for 1000 pieces
    // without discount gives a net amount of 333.333, while the stored net price is 0.3333.
    const long double n = (1 - v_.r / 100) * v_.P;
    v_.UlaznaCijenaBezPDVa = d4(n);
    v_.UlazniIznosBezPDVa = d4(v_.Q * n);
    pdvIzNeta();
    v_.UlaznaCijenaSPDVom = d4(n + v_.UlaznaPDVCijena);
    v_.UlazniIznosSPDVom = Zaokruzi(n * v_.Q * (1 + e() / 100), 2);
    trosak();
}

void ObracunPrimke::IzCijeneBezPDVa() {
    v_.UlazniIznosBezPDVa = d4(v_.UlaznaCijenaBezPDVa * v_.Q);
    rabatPratiNeto();
    pdvIzNeta();
    v_.UlaznaCijenaSPDVom = d4(v_.UlaznaCijenaBezPDVa + v_.UlaznaPDVCijena);
    v_.UlazniIznosSPDVom = d4(v_.Q * v_.UlaznaCijenaSPDVom);
    trosak();
}

void ObracunPrimke::izBruto() {
    // Takes the VAT out of the gross price: 125 at 25 % holds 25. Net is then the difference, so
    // net and VAT add up to the gross price.
    v_.UlaznaPDVCijena = d4((1 - 1 / (e() / 100 + 1)) * v_.UlaznaCijenaSPDVom);
    v_.UlazniPDVIznos = d4(v_.Q * v_.UlaznaPDVCijena);
    v_.UlaznaCijenaBezPDVa = d4(v_.UlaznaCijenaSPDVom - v_.UlaznaPDVCijena);
    v_.UlazniIznosBezPDVa = d4(v_.Q * v_.UlaznaCijenaBezPDVa);
    rabatPratiNeto();
    trosak();
}

void ObracunPrimke::IzCijeneSPDVom() {
    v_.UlazniIznosSPDVom = d4(v_.UlaznaCijenaSPDVom * v_.Q);
    izBruto();
}

void ObracunPrimke::IzIznosaBezPDVa() {
    // With no quantity the derived price stays as it was.
    if (v_.Q != 0)
        v_.UlaznaCijenaBezPDVa = d4(v_.UlazniIznosBezPDVa / v_.Q);
    rabatPratiNeto();
    pdvIzNeta();
    v_.UlaznaCijenaSPDVom = d4(v_.UlaznaCijenaBezPDVa + v_.UlaznaPDVCijena);
    v_.UlazniIznosSPDVom = d4(v_.Q * v_.UlaznaCijenaSPDVom);
    trosak();
}

// The typed amount is left as entered even when the price doesn't divide evenly: 100 for 3 pieces
// gives 33.3333 and the amount stays 100.
void ObracunPrimke::IzIznosaSPDVom() {
    if (v_.Q != 0)
        v_.UlaznaCijenaSPDVom = d4(v_.UlazniIznosSPDVom / v_.Q);
    izBruto();
}

void ObracunPrimke::izRabata() {
    v_.UlaznaCijenaBezPDVa = d4((1 - v_.r / 100) * v_.P);
    v_.UlazniIznosBezPDVa = d4(v_.Q * v_.UlaznaCijenaBezPDVa);
    pdvIzNeta();
    v_.UlaznaCijenaSPDVom = d4(v_.UlaznaCijenaBezPDVa + v_.UlaznaPDVCijena);
    v_.UlazniIznosSPDVom = d4(v_.Q * v_.UlaznaCijenaSPDVom);
    trosak();
}

void ObracunPrimke::IzRabataPoJedinici() {
    // The percentage stays unrounded because izRabata computes the net price from it: 1 off 3
    // gives exactly 2, whereas 33.33 % would give 2.0001.
    v_.r = v_.P != 0 ? v_.UlazniRabatCijena / v_.P * 100 : 0;
    v_.UlazniRabatIznos = d4(v_.Q * v_.UlazniRabatCijena);
    izRabata();
}

void ObracunPrimke::IzIznosaRabata() {
    if (v_.Q != 0)
        v_.UlazniRabatCijena = d4(v_.UlazniRabatIznos / v_.Q);
    v_.r = v_.P != 0 ? v_.UlazniRabatCijena / v_.P * 100 : 0;
    izRabata();
}

// The gross price and amount must be stored before the two closing calls, which read them and
// derive VAT, net, discount and cost again.
void ObracunPrimke::IzStopePDVa() {
    v_.UlaznaPDVCijena = d4(e() * v_.UlaznaCijenaBezPDVa / 100);
    v_.UlazniPDVIznos = d4(v_.Q * v_.UlaznaPDVCijena);
    v_.UlaznaCijenaSPDVom = d4((e() / 100 + 1) * v_.UlaznaCijenaBezPDVa);
    v_.UlazniIznosSPDVom = d4(v_.Q * v_.UlaznaCijenaSPDVom);
    trosak();
    // Writing the gross price and then the gross amount runs those two in turn.
    IzCijeneSPDVom();
    IzIznosaSPDVom();
}

} // namespace goods::skladiste
