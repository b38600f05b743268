#pragma once

// Amounts of one receipt item: unit price with VAT and return fee, rebate, line amount.
// The rebate applies to the price without the return fee. Arithmetic in extended precision,
// rounded with ZaokruziNa where the till rounds.

#include <optional>

namespace pos::prodaja {

struct IznosiStavke {
    double IzlaznaKolicina = 0;
    double IzlaznaCijena = 0;                    // P: unit price with VAT and the fee
    std::optional<double> PovratnaNaknadaCijena; // F: fee per unit (none counts 0)
    std::optional<double> PovratnaNaknadaIznos;
    double IzlazniRabatPosto = 0; // r
    double IzlazniRabatCijena = 0;
    double IzlazniRabatIznos = 0;
    double IzlazniIznos = 0;
    double PopustPostoNaStavku = 0;
    double Popust1PostoNaRacun = 0;
    double Popust2PostoNaRacun = 0;
};

// The column the cashier changed on an item already written.
enum class PromijenjenaKolona { Kolicina, Cijena, Rabat, Iznos };

// A new item: rebate per unit and of the line, unit price after rebate to the cent, amount.
void ObracunajNovuStavku(IznosiStavke& s);
// A changed item. Quantity, price or rebate: the net price after rebate to 4 decimals and the
// rebate taken back from it; with no price beyond the fee every rebate and discount is 0.
// Amount: the quantity follows from it (a price of 0 empties the line).
void PreracunajStavku(IznosiStavke& s, PromijenjenaKolona kolona);

// The value as a money column keeps it (4 decimals).
double KaoNovac(double v);

} // namespace pos::prodaja
