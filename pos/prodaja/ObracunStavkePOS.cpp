#include "pos/prodaja/ObracunStavkePOS.h"

#include "shell/CommonSql.h"

#include <cmath>

namespace pos::prodaja {

namespace {
using LD = long double;
LD R(int n, LD x) {
    return shell::ZaokruziNa(n, x);
}
} // namespace

double KaoNovac(double v) {
    return static_cast<double>(R(4, v));
}

void ObracunajNovuStavku(IznosiStavke& s) {
    const LD P = s.IzlaznaCijena;
    const LD F = s.PovratnaNaknadaCijena.value_or(0);
    const LD Q = s.IzlaznaKolicina;
    const LD r = s.IzlazniRabatPosto;
    const LD rabatCijena = r * (P - F) / 100;
    s.IzlazniRabatCijena = static_cast<double>(rabatCijena);
    s.IzlazniRabatIznos = static_cast<double>(Q * rabatCijena);
    const LD U = R(2, F + (1 - r / 100) * (P - F));
    s.IzlazniIznos = static_cast<double>(R(2, Q * U));
}

void PreracunajStavku(IznosiStavke& s, PromijenjenaKolona kolona) {
    const LD P = s.IzlaznaCijena;
    const LD F = s.PovratnaNaknadaCijena.value_or(0);
    const LD Q = s.IzlaznaKolicina;
    if (kolona == PromijenjenaKolona::Iznos) {
        // Without a price no quantity can be derived from the amount, and the division must not
        // run. Otherwise an amount of 10 at price 4 gives quantity 2.5.
        if (P != 0) {
            s.IzlaznaKolicina = static_cast<double>(R(4, static_cast<LD>(s.IzlazniIznos) / P));
            return;
        }
        s.IzlaznaKolicina = 0;
        s.IzlazniIznos = 0;
        s.IzlazniRabatPosto = 0;
        s.PopustPostoNaStavku = 0;
        s.Popust1PostoNaRacun = 0;
        s.Popust2PostoNaRacun = 0;
        return;
    }
    const LD r = s.IzlazniRabatPosto;
    s.PovratnaNaknadaIznos = static_cast<double>(Q * F);
    const LD rabatCijena = r * (P - F) / 100;
    s.IzlazniRabatCijena = static_cast<double>(rabatCijena);
    s.IzlazniRabatIznos = static_cast<double>(Q * rabatCijena);
    const LD N = R(4, (1 - r / 100) * (P - F));
    const LD U = R(4, F + N);
    s.IzlazniIznos = static_cast<double>(R(2, Q * U));
    // Guards the division when the price is all fee. Otherwise the percentage is derived from the
    // rounded price: 33.33 % off 0.10 leaves 0.0667, so 33.3 is stored.
    if (P - F != 0) {
        s.IzlazniRabatPosto = static_cast<double>((P - F - (U - F)) / (P - F) * 100);
    } else {
        s.IzlazniRabatPosto = 0;
        s.PopustPostoNaStavku = 0;
        s.Popust1PostoNaRacun = 0;
        s.Popust2PostoNaRacun = 0;
    }
}

} // namespace pos::prodaja
