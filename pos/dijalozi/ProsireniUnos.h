#pragma once

// The figures of the extended item entry: the item's price broken down into purchase price,
// margin, price without VAT and VAT, once as stored (old price) and once for the price after
// the discount typed (new price). Every change of one of the seven editable values recomputes
// the rest. Amounts of a row are worked to the cent; a zero purchase amount gives a margin
// percentage of 0 and a zero quantity per-unit figures of 0.

#include <QString>

namespace pos::dijalozi {

// One price column: margin (% per unit, amount), price without VAT, VAT and price with VAT.
struct StupacCijene {
    double rucPosto = 0, rucCijena = 0, rucIznos = 0;
    double bezPDVaCijena = 0, bezPDVaIznos = 0;
    double pdvCijena = 0, pdvIznos = 0;
    double sPDVomCijena = 0, sPDVomIznos = 0;
};

// The item as the dialog receives it.
struct StavkaProsirenogUnosa {
    double kolicina = 0;              // Q
    double nabavnaCijena = 0;         // NC, per unit
    double nabavniIznos = 0;          // NI
    double pdvPosto = 0;              // P
    double cijena = 0;                // C, price with VAT per unit
    double povratnaNaknadaCijena = 0; // deposit per unit, without VAT
    double rabatPosto = 0, rabatCijena = 0, rabatIznos = 0;
};

// The editable value that was left.
enum class PoljeProsirenogUnosa {
    RabatPosto,
    RabatCijena,
    RabatIznos,
    Cijena,       // discounted price per unit
    Iznos,        // discounted amount
    CijenaCjenik, // list price per unit
    IznosCjenik,  // list amount
};

class ProsireniUnos {
public:
    // The figures at showing.
    void Iniciraj(const StavkaProsirenogUnosa& s);
    // The figures after one editable value was left with that value.
    void Izracunaj(PoljeProsirenogUnosa polje, double vrijednost);

    StavkaProsirenogUnosa stavka;
    StupacCijene stara, nova;
    // Lower panel: list price and amount, discount (%, per unit, amount), discounted price and
    // amount.
    double cijenaCjenik = 0, iznosCjenik = 0;
    double rabatPosto = 0, rabatCijena = 0, rabatIznos = 0;
    double cijenaSPopustom = 0, iznosSPopustom = 0;
    // What the caller applies after OK: the discount percentage as computed and the list price.
    double retIzlazniRabatPosto = 0;
    double retIzlaznaCijenaSPDVom = 0;

private:
    void noviStupac();
};

} // namespace pos::dijalozi
