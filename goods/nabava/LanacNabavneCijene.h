#pragma once

// The purchase price chain of one purchase item: supplier price (from a foreign price and its
// rate), discount, price without VAT, input VAT, price with VAT, return fee, the eight
// dependent costs, cost price, margin and selling price without and with VAT. The user types
// one link; every other link follows in the fixed order (input prices, dependent costs, cost
// price, selling side). Money and quantities are fixed-point with four decimals, and every value
// a step writes is kept to four decimals before the next step reads it; the selling price with
// VAT is kept to the selling decimals of the business unit. The purchase form, the whole-document
// write and the goods receipt from an e-invoice all call this one class.

#include "platform/rtl/Currency.h"

#include <QString>
#include <array>

namespace goods::nabava {

using rtl::Currency;

// The dependent-cost kinds in the order every computation visits them.
enum class Trosak { Transport, Carina, Osiguranje, Spedicija, Trosarina, Usluge, Interni, Ostali };
constexpr int kBrojTroskova = 8;
// The column prefix of a kind: "TTransport", "TCarina", ...
QString PrefiksTroska(Trosak t);
// The kind's word in the item's captions: "transport", "carina", ...
QString NazivTroska(Trosak t);

// The item's captions of a kind: "T. carina %", "T. carina", "T. carina - iznos".
enum class PoljeTroskaStavke { Posto, Cijena, Iznos };
QString NatpisTroska(Trosak t, PoljeTroskaStavke polje);

struct ZavisniTrosak {
    long double posto = 0;
    Currency cijena;
    Currency iznos;
};

// The values of one item, by their columns in FakturiranjeStavke.
struct CijeneStavke {
    Currency UlaznaKolicina;
    Currency UlaznaCijenaUStranojValuti;
    long double UlaznaCijenaTecaj = 0;
    Currency UlaznaCijena;
    long double UlazniRabatPosto = 0;
    Currency UlazniRabatCijena;
    Currency UlazniRabatIznos;
    Currency UlaznaCijenaBezPDVa;
    Currency UlazniIznosBezPDVa;
    long double NoviUlazniPDVPosto = 25;
    Currency UlaznaPDVCijena;
    Currency UlazniPDVIznos;
    Currency UlaznaCijenaSPDVom;
    Currency UlazniIznosSPDVom;
    Currency PovratnaNaknadaCijena;
    Currency PovratnaNaknadaIznos;
    std::array<ZavisniTrosak, kBrojTroskova> troskovi{};
    Currency UlaznaNabavnaCijena;
    Currency UlaznaNabavnaCijenaIznos;
    long double RUCPosto = 0;
    Currency RUCCijena;
    Currency RUCIznos;
    long double PorezNaDodanuVrijednostPosto = 25; // the selling VAT of the goods item
    long double PorezNaPotrosnjuPosto = 0;         // its consumption tax, in a unit that shows one
    Currency ProdajnaCijenaBezPDVa;
    Currency ProdajniIznosBezPDVa;
    Currency ProdajnaCijenaSPDVom;
    Currency ProdajniIznosSPDVom;

    ZavisniTrosak& trosak(Trosak t) { return troskovi[static_cast<int>(t)]; }
    const ZavisniTrosak& trosak(Trosak t) const { return troskovi[static_cast<int>(t)]; }
    long double TUkupnoPosto() const;
    Currency TUkupnoCijena() const;
    Currency TUkupnoIznos() const;
};

// What the chain reads besides the item.
struct UvjetiLanca {
    bool partnerIzvanPDVa = false;  // the supplier is outside the VAT system (or unknown)
    bool subjektUPDVu = true;       // the business entity is in the VAT system on the document date
    int decimaleProdajne = 2;       // 2 when the unit keeps its selling prices with VAT, else 4
    bool povratnaNaknada = false;   // the unit keeps a return fee: its amount follows the quantity
    bool bezProdajneCijene = false; // raw material on a kind that gives it no selling price
    // The weight rule (the entity's switch, goods with a mass): the supplier price is per mass unit,
    // the price without VAT per piece of this mass. 0 without the rule.
    long double masa = 0;
    bool porezNaPotrosnju = false; // the unit sells with consumption tax in its selling prices
};

// The link the user typed.
enum class Karika {
    Kolicina,
    CijenaUStranojValuti,
    Tecaj,
    Cijena,
    RabatPosto,
    RabatCijena,
    RabatIznos,
    CijenaBezPDVa,
    IznosBezPDVa,
    UlazniPDVPosto,
    CijenaSPDVom,
    IznosSPDVom,
    PovratnaNaknadaCijena,
    PovratnaNaknadaIznos,
    TrosakPosto,
    TrosakCijena,
    TrosakIznos,
    RUCPosto,
    RUCCijena,
    RUCIznos,
    ProdajnaCijenaBezPDVa,
    ProdajniIznosBezPDVa,
    ProdajnaCijenaSPDVom,
    ProdajniIznosSPDVom
};

class LanacNabavneCijene {
public:
    LanacNabavneCijene(CijeneStavke& c, UvjetiLanca u) : c_(c), u_(u) {}

    // A money or quantity link typed (the percents are given through UpisiPosto).
    void Upisi(Karika k, Currency vrijednost, Trosak t = Trosak::Transport);
    // A percent or rate link typed: RabatPosto, UlazniPDVPosto, TrosakPosto, RUCPosto, Tecaj.
    void UpisiPosto(Karika k, long double vrijednost, Trosak t = Trosak::Transport);

    // The whole chain from the price without VAT (the anchor) and the cost percentages.
    void Preracunaj();
    // The four steps, each on its own.
    void IzracunUlaznihCijena();
    void IzracunTransportnihTroskova();
    void IzracunNabavnihCijena();
    void IzracunProdajnihCijena(bool izMarze = false);

    // The save check of the item: empty when it may be written.
    static QString Provjeri(const CijeneStavke& c);
    // The warning for an input VAT rate that is none of 0, 5, 13 and 25 (empty otherwise).
    static QString UpozorenjeStopePDVa(long double posto);
    // A value kept to n decimals (halves away from zero).
    static Currency ZaokruziNa(int n, long double x);
    static long double Broj(Currency c) { return static_cast<long double>(c.raw()) / Currency::kScale; }

private:
    Currency zn4(long double x) const { return ZaokruziNa(4, x); }
    // A supplier price per mass unit as the price of a piece, and back (as it is without the rule).
    Currency poKomadu(Currency c) const { return u_.masa != 0 ? zn4(Broj(c) * u_.masa) : c; }
    // The selling price with VAT over the price without it: VAT and, in a consumption-tax unit, that tax.
    long double prodajniFaktor() const {
        return 1 + c_.PorezNaDodanuVrijednostPosto / 100 +
               (u_.porezNaPotrosnju ? c_.PorezNaPotrosnjuPosto / 100 : 0);
    }
    Currency poMasi(Currency c) const { return u_.masa != 0 ? zn4(Broj(c) / u_.masa) : c; }
    long double ulazniPDV() const { return u_.partnerIzvanPDVa ? 0 : c_.NoviUlazniPDVPosto; }
    void bezPDVaIzSPDVom();
    void rabatIzCijeneRabata();
    void trosakIzPostotka(Trosak t, bool uvijek);
    void prodajnaIzRUCa();
    void nulirajProdajne();

    CijeneStavke& c_;
    UvjetiLanca u_;
};

} // namespace goods::nabava
