#pragma once

// Grain received by weight: the booked quantity from the weighbridge quantity less the inbound
// loss, and the quantity of dried grain from the moisture, the goods' drying parameters and the
// impurities.

namespace goods::nabava {

struct KolicinaZita {
    long double IzlaznaKolicina = 0;      // weighed ("Ulazna količina:")
    long double UlazniKaloPostotak = 0;   // inbound loss %
    long double UlaznaKolicina = 0;       // booked quantity
    long double UlaznaVlagaZitaPosto = 0; // moisture of the received grain %
    long double PostotakPrimjeseZita = 0; // impurities %
    long double IzlaznaKolicinaZita = 0;  // dried grain, computed
};

struct SusenjeRobe {
    long double PostotakOsusenogZita = 0; // moisture of dried grain %
    long double UlazniKaloSusenjaZitaPosto = 0;
    long double IzlazniKaloSusenjaZitaPosto = 0;
};

// Nothing is computed for goods without a dried-grain moisture. When impurities are given they
// are deducted instead of the outbound drying loss, both from the quantity after the inbound one.
void IzracunajKolicinuZita(KolicinaZita& k, const SusenjeRobe& r);

} // namespace goods::nabava
