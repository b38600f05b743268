#pragma once

// The figures of a production order item from the one the user changed: price P, quantity Q,
// discount r %, VAT p %, the return fee F per unit, and whether the item's purpose has the VAT in
// the price (T). Every shown box is kept to four decimals as the box writes it back; the amount
// with VAT is the product of the two shown values. The item form and its tests call it alike.

namespace goods::proizvodnja {

struct StavkaNarudzbenice {
    long double kolicina = 0;    // Q, IzlaznaKolicina
    long double cijena = 0;      // P, IzlaznaCijena
    long double rabatPosto = 0;  // r, IzlazniRabatPosto
    long double pdvPosto = 0;    // p, PorezNaDodanuVrijednostPosto
    long double naknada = 0;     // F, PovratnaNaknadaCijena
    bool porezUCijeni = false;   // T
    bool naknadaUnosiva = false; // the unit keeps a return fee (the fee boxes are editable)

    // What the chain writes.
    long double rabatCijena = 0, rabatIznos = 0;       // IzlazniRabatCijena, IzlazniRabatIznos
    long double naknadaIznos = 0;                      // PovratnaNaknadaIznos
    long double cijenaSRabatom = 0, iznosSRabatom = 0; // the "Cijena s rabatom" boxes
    long double pdv = 0, pdvIznos = 0;                 // the "PDV" boxes
    long double cijenaSPDV = 0;                        // "Prodajna cijena s PDV-om"
    long double iznos = 0;                             // IzlazniIznos
};

class LanacStavkeNarudzbenice {
public:
    // x kept to four decimals, as a box shows it and gives it back.
    static long double R4(long double x);

    // Quantity, price or discount changed: every derived figure, the fee's amount included.
    static void Preracunaj(StavkaNarudzbenice& s);
    // The purpose changed (PreracunajIznoseStavke): the price with VAT and the amount without the
    // return fee, the fee's amount untouched.
    static void PreracunajBezNaknade(StavkaNarudzbenice& s);

    // Typed values, in the discount-correction mode (korekcijaRabata: the entity corrects the
    // discount, or the item has one) or not; each ends in Preracunaj when it changed P or r.
    static void UpisanaCijenaSRabatom(StavkaNarudzbenice& s, long double x, bool korekcijaRabata);
    static void UpisanIznosSRabatom(StavkaNarudzbenice& s, long double a, bool korekcijaRabata);
    static void UpisanaCijenaSPDV(StavkaNarudzbenice& s, long double g, bool korekcijaRabata);
    // The amount with VAT typed: only with a quantity; its price per unit to four decimals.
    static void UpisanIznos(StavkaNarudzbenice& s, long double iznos, bool korekcijaRabata);
    static void UpisanRabatCijena(StavkaNarudzbenice& s, long double rabatCijena);
    static void UpisanRabatIznos(StavkaNarudzbenice& s, long double rabatIznos);
    // The fee per unit or its amount typed: the amount, the price with VAT and the amount follow.
    static void UpisanaNaknada(StavkaNarudzbenice& s, long double naknada);
    static void UpisanaNaknadaIznos(StavkaNarudzbenice& s, long double naknadaIznos);

private:
    static void cijenaSPDVIIznos(StavkaNarudzbenice& s, bool sNaknadom);
};

} // namespace goods::proizvodnja
