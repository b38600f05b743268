#pragma once

namespace sales::dokumenti {

// The item discount of discounts 1 and 2 applied one after the other, unrounded (10 and 5
// give 14.5).
long double UkupniRabat(long double rabat1, long double rabat2);

// The grain-drying values of an item.
struct ZitoStavke {
    long double UlaznaKolicina = 0;
    long double UlazniKaloPostotak = 0;
    long double IzlaznaKolicina = 0;
    long double UlaznaVlagaZitaPosto = 0;
    long double PostotakPrimjeseZita = 0;
    long double IzlaznaKolicinaZita = 0;
};

// The drying percentages of the goods.
struct ZitoRobe {
    long double PostotakOsusenogZita = 0;        // moisture of dried grain
    long double UlazniKaloSusenjaZitaPosto = 0;  // input drying loss
    long double IzlazniKaloSusenjaZitaPosto = 0; // output drying loss
};

// The dried quantity: the input quantity less its loss, brought from the input moisture to
// the dried moisture, less the input drying loss, then less the output loss or (instead of
// it, when set) the admixture; 4 decimals. Goods without a dried moisture change nothing.
void IzracunajKolicinuZita(ZitoStavke& stavka, const ZitoRobe& roba);

} // namespace sales::dokumenti
