#pragma once

// The input side of a stock document line as a small calculator: the user types the supplier
// price, a discount, the net or gross price, a net or gross amount or a discount per unit or
// for the quantity, and every other figure of the line follows. Each price and amount is kept
// to four decimals as the line's columns store it, and later steps read the kept value back.

namespace goods::skladiste {

struct VrijednostiPrimke {
    long double P = 0; // the typed supplier price (edtCijena), six decimals
    long double Q = 0; // UlaznaKolicina
    long double r = 0; // UlazniRabatPosto
    long double v = 0; // PorezNaDodanuVrijednostPosto
    long double UlaznaCijena = 0;
    long double UlazniRabatCijena = 0;
    long double UlazniRabatIznos = 0;
    long double UlaznaCijenaBezPDVa = 0;
    long double UlazniIznosBezPDVa = 0;
    long double UlaznaPDVCijena = 0;
    long double UlazniPDVIznos = 0;
    long double UlaznaCijenaSPDVom = 0;
    long double UlazniIznosSPDVom = 0;
    long double UlaznaNabavnaCijena = 0;
    long double UlaznaNabavnaCijenaIznos = 0;
};

class ObracunPrimke {
public:
    // partnerIzvanPDVa: the header's partner is outside the VAT system (or there is none);
    // subjektUPDVu: the business entity is in the VAT system on the header date.
    ObracunPrimke(VrijednostiPrimke& v, bool partnerIzvanPDVa, bool subjektUPDVu)
        : v_(v), izvanPDVa_(partnerIzvanPDVa), uPDVu_(subjektUPDVu) {}

    // The effective VAT rate: 0 with a partner outside the VAT system.
    long double e() const { return izvanPDVa_ ? 0 : v_.v; }

    // Quantity, supplier price or discount % changed, or the price typed: from the price.
    void IzCijene();
    void IzCijeneBezPDVa();
    void IzCijeneSPDVom();
    void IzIznosaBezPDVa();
    void IzIznosaSPDVom();
    void IzRabataPoJedinici();
    void IzIznosaRabata();
    void IzStopePDVa();

    // A value rounded to n decimals, halves away from zero.
    static long double Zaokruzi(long double x, int n);
    // The three successive discounts combined, four decimals.
    static long double UkupniRabat(long double d1, long double d2, long double d3);

private:
    long double d4(long double x) const { return Zaokruzi(x, 4); }
    void pdvIzNeta();
    void trosak();
    void rabatPratiNeto();
    void izBruto();  // steps 2 to 5 of the gross price
    void izRabata(); // steps 3 to 6 of the discount per unit

    VrijednostiPrimke& v_;
    bool izvanPDVa_;
    bool uPDVu_;
};

} // namespace goods::skladiste
