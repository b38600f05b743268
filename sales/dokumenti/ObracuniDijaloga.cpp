/*
 * Two stateless calculations: a combined discount percent, and the dried quantity of a grain item,
 * written back into that item.
 */
#include "sales/dokumenti/ObracuniDijaloga.h"

#include "platform/rtl/Rounding.h"

namespace sales::dokumenti {

long double UkupniRabat(long double rabat1, long double rabat2) {
    return (1 - (1 - rabat1 / 100) * (1 - rabat2 / 100)) * 100;
}

void IzracunajKolicinuZita(ZitoStavke& s, const ZitoRobe& r) {
    if (r.PostotakOsusenogZita == 0)
        return;
    // Without an input quantity the output quantity already on the item is the starting point.
    if (s.UlaznaKolicina != 0)
        s.IzlaznaKolicina = s.UlaznaKolicina - s.UlaznaKolicina / 100 * s.UlazniKaloPostotak;
    // The dry matter stays constant: 1000 at 20 percent moisture brought to 14 gives 80 / 86 x
    // 1000 = 930,2326.
    long double q = (100 - s.UlaznaVlagaZitaPosto) / (100 - r.PostotakOsusenogZita) * s.IzlaznaKolicina;
    if (r.UlazniKaloSusenjaZitaPosto != 0)
        q -= q / 100 * r.UlazniKaloSusenjaZitaPosto;
    long double rezultat = q;
    // Both reductions start from q: with both set only the admixture counts.
    if (r.IzlazniKaloSusenjaZitaPosto != 0)
        rezultat = q - q / 100 * r.IzlazniKaloSusenjaZitaPosto;
    if (s.PostotakPrimjeseZita != 0)
        rezultat = q - q / 100 * s.PostotakPrimjeseZita;
    s.IzlaznaKolicinaZita = rtl::RoundTo(4, rezultat);
}

} // namespace sales::dokumenti
