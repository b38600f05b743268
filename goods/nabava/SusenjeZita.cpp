/*
 * Computes the booked and the dried quantity of received grain in place, from percentages.
 */
#include "goods/nabava/SusenjeZita.h"

#include "platform/rtl/Rounding.h"

namespace goods::nabava {

void IzracunajKolicinuZita(KolicinaZita& k, const SusenjeRobe& r) {
    if (r.PostotakOsusenogZita == 0)
        return;
    if (k.IzlaznaKolicina != 0)
        k.UlaznaKolicina = k.IzlaznaKolicina - k.IzlaznaKolicina / 100 * k.UlazniKaloPostotak;
    // Dry matter stays the same: 1000 at 32 % moisture dried to 15 % gives 1000 × 68 / 85 = 800. A
    // 1 % inbound loss leaves 792; 5 % impurities then give 752.4.
    long double q = k.UlaznaKolicina * (100 - k.UlaznaVlagaZitaPosto) / (100 - r.PostotakOsusenogZita);
    if (r.UlazniKaloSusenjaZitaPosto != 0)
        q -= q / 100 * r.UlazniKaloSusenjaZitaPosto;
    long double rez = q;
    if (r.IzlazniKaloSusenjaZitaPosto != 0)
        rez = q - q / 100 * r.IzlazniKaloSusenjaZitaPosto;
    if (k.PostotakPrimjeseZita != 0)
        rez = q - q / 100 * k.PostotakPrimjeseZita;
    k.IzlaznaKolicinaZita = rtl::RoundTo(4, rez);
}

} // namespace goods::nabava
