#pragma once

// The figures of an item of a receipt at selling price from the one the user changed: the
// entered price, the quantity and discount, the net or gross selling price or amount, and the
// consumption-tax rate. Gross prices are rounded to 2 decimals, net prices and amounts to 4; the
// quantity and discount rule leaves its products unrounded. The discount never enters the
// selling prices. The receipt form, its tests and the print's recapitulation read these rules.

#include <QString>

namespace goods::nabava {

struct StavkaPoProdajnojCijeni {
    long double q = 0;  // UlaznaKolicina
    long double C = 0;  // UlaznaCijena, the entered price
    long double r = 0;  // UlazniRabatPosto
    long double RC = 0; // UlazniRabatCijena
    long double RI = 0; // UlazniRabatIznos
    long double N = 0;  // ProdajnaCijenaBezPDVa
    long double IN = 0; // ProdajniIznosBezPDVa
    long double G = 0;  // ProdajnaCijenaSPDVom
    long double IG = 0; // ProdajniIznosSPDVom
    long double v = 0;  // PorezNaDodanuVrijednostPosto
    long double p = 0;  // PorezNaPotrosnjuPosto
    long double F = 0;  // PovratnaNaknadaCijena
    long double IF = 0; // PovratnaNaknadaIznos
};

// How the receiving unit keeps its prices.
struct NacinCijenaJedinice {
    bool porezNaPotrosnju = false; // the consumption-tax mode, else the return-fee mode
    bool poCijeniSaPDVom = false;  // the entered price is the gross one
    bool povratnaNaknada = false;  // the return fee is charged (editable)
};

class ObracunPrimkePoProdajnojCijeni {
public:
    ObracunPrimkePoProdajnojCijeni(StavkaPoProdajnojCijeni& s, const NacinCijenaJedinice& n) : s_(s), n_(n) {}

    // Each rule returns an empty text, or the reason the input cannot be worked (a division by a
    // zero quantity or price), leaving the item as it was.
    QString IzUlazneCijene();
    QString IzKolicineIliRabata();
    QString IzRabataPoJedinici();
    QString IzIznosaRabata();
    QString IzCijeneBezPDVa();
    QString IzCijeneSPDVom();
    QString IzIznosaBezPDVa();
    QString IzIznosaSPDVom();
    QString IzStopePNP();

    // The two shared steps.
    void BrutoIzNeta();
    void NetoIzBruta();

    // Shown, never stored: VAT and consumption tax per unit and in total.
    struct Prikaz {
        long double PDV = 0, PDVIznos = 0, PNP = 0, PNPIznos = 0;
    };
    static Prikaz Izracunaj(const StavkaPoProdajnojCijeni& s, bool porezNaPotrosnju);

    static long double R2(long double x);
    static long double R4(long double x);

private:
    StavkaPoProdajnojCijeni& s_;
    const NacinCijenaJedinice n_;
};

} // namespace goods::nabava
