#pragma once

// The arithmetic of a work order, without the database: the product's amount, an item
// recalculated after a later entry, a receipt line's purchase and sale values, the line of
// the charge document, the recapitulation of the print and the serial-number count. Rounding
// is the till's (ZaokruziNa).

#include "pos/prodaja/ObracunStavkePOS.h"

#include <QString>
#include <optional>

namespace pos::radninalozi {

// The work order's product.
struct ProizvodNaloga {
    double RNKolicina = 0;
    double RNCijena = 0;
    double RNIznos = 0;
    std::optional<double> PovratnaNaknadaCijena;
    std::optional<double> PovratnaNaknadaIznos;
};
// A product chosen: quantity 1 at the price of the price mode; the return fee only when the
// unit charges it (`naknada`).
ProizvodNaloga IzaberiProizvod(double cijena, std::optional<double> naknada);
void PromijeniKolicinuProizvoda(ProizvodNaloga& p, double kolicina);
void PromijeniCijenuProizvoda(ProizvodNaloga& p, double cijena);

// An item after a later entry of quantity, price or rebate: the net price after rebate to 4
// decimals, the unit price after rebate to the cent, the rebate taken back from it. Amount:
// the quantity follows (a price of 0 empties the line).
void PreracunajStavkuNaloga(prodaja::IznosiStavke& s, prodaja::PromijenjenaKolona kolona);

// A receipt line (purchase side) as entered: quantity 1 at the goods' price.
struct PrimkaStavke {
    double UlaznaKolicina = 1;
    double UlaznaCijena = 0;
    std::optional<double> PovratnaNaknadaCijena;
    std::optional<double> PovratnaNaknadaIznos;
    std::optional<double> ProdajnaCijenaSPDVom, ProdajniIznosSPDVom;
    std::optional<double> ProdajnaCijenaBezPDVa, ProdajniIznosBezPDVa;
};
// `cijenaSPDVom`: the unit keeps prices with VAT (the price is then the goods' price with
// VAT); `pnp`: consumption tax rate when the unit charges it.
PrimkaStavke NovaPrimkaStavke(double cijena, bool cijenaSPDVom, double pdv, std::optional<double> pnp,
                              std::optional<double> naknada);

// The purchase amount of a receipt line while quantity and price are entered: none unless
// both are non-zero.
std::optional<double> IznosPrimke(double kolicina, double nabavnaCijena);
// Why the receipt line may not be confirmed ("" when it is confirmed; a line without
// quantity or price is neither confirmed nor explained).
enum class OdlukaPrimke { Potvrdi, Vrati };
OdlukaPrimke ProvjeriPrimku(double kolicina, double nabavnaCijena, bool unosUDecimalama, bool bezMinusa,
                            QString& poruka);

// A line of the charge document: the sale side given, the purchase side from the material
// cost V of quantity q (none when V or q is 0).
struct LinijaZaduzenja {
    double UlaznaKolicina = 0;
    double UlaznaCijena = 0;
    double UlazniIznos = 0;
    double ProdajnaCijenaSPDVom = 0, ProdajniIznosSPDVom = 0;
    double PorezNaDodanuVrijednostPosto = 0;
    double PovratnaNaknadaIznos = 0;
    double ProdajniIznosBezPDVa = 0, ProdajnaCijenaBezPDVa = 0;
    bool nabava = false; // the purchase side and the margin below are set
    double UlaznaNabavnaCijena = 0, UlaznaNabavnaCijenaIznos = 0;
    double UlaznaCijenaBezPDVa = 0, UlazniIznosBezPDVa = 0;
    double UlaznaCijenaSPDVom = 0, UlazniIznosSPDVom = 0;
    double RUCCijena = 0, RUCIznos = 0, RUCPosto = 0;
};
LinijaZaduzenja ObracunajLinijuZaduzenja(double kolicina, double cijena, double iznos, double pdv,
                                         double naknadaIznos, double V, double q);

// The purchase value of an item (quantity x last purchase price, to the cent).
double NabavniIznos(double kolicina, double zadnjaNabavnaCijena);

// The recapitulation of the print's second copy.
struct RekapitulacijaNaloga {
    double osnovica = 0, pdv = 0, bezPdva = 0, razlika = 0;
};
RekapitulacijaNaloga Rekapituliraj(double RNIznos, double naknadaIznos, double pdvPosto, double pnpPosto,
                                   double nabavniIznos);

// The serial numbers entered against the item's quantity: the question to ask before the
// dialog closes, none when it closes at once. A quantity that is no whole number counts 0
// and `greska` gets the conversion error.
std::optional<QString> PitanjeSerijskihBrojeva(int upisano, double kolicina, QString& greska);

} // namespace pos::radninalozi
