#pragma once

namespace sales::dokumenti {

// How an item of a sales document is computed: from the item's VAT purpose, the business
// unit and the business entity.
struct NacinObracunaStavke {
    // The VAT purpose puts the taxes into the price (FakturiranjeNamjene.PorezUCijeni).
    bool porezUCijeni = false;
    // The unit charges consumption tax (PorezNaPotrosnju): the consumption tax takes part,
    // the return fee does not. Otherwise the item is in return-fee mode.
    bool porezNaPotrosnju = false;
    // The unit keeps sale prices with VAT (PoCijeniSaPDVom): the gross price has 2 decimals.
    bool cijeneSPDVom = false;
    // The unit's OsnovnaCijenaNaDvijeDecimale: the item amount keeps 4 decimals, else 2.
    bool iznosNaCetiriDecimale = false;
    // The entity's ProdajaKorekcijaNaRabatu: a typed price or amount adjusts the discount.
    bool korekcijaNaRabatu = false;
    // The return fee fields may be written (the unit's PovratnaNaknada).
    bool naknadaUpisiva = true;
};

// The stored values of an item (FakturiranjeStavke).
struct VrijednostiStavke {
    long double Q = 0;  // IzlaznaKolicina
    long double C = 0;  // IzlaznaCijena: price per unit before discount
    long double R = 0;  // IzlazniRabatPosto
    long double RC = 0; // IzlazniRabatCijena: discount per unit
    long double RI = 0; // IzlazniRabatIznos: whole difference to the undiscounted amount
    long double V = 0;  // PorezNaDodanuVrijednostPosto
    long double P = 0;  // PorezNaPotrosnjuPosto
    long double N = 0;  // PovratnaNaknadaCijena: return fee per unit
    long double NI = 0; // PovratnaNaknadaIznos
    long double I = 0;  // IzlazniIznos: item amount with taxes
};

// The values shown beside an item and never stored, each as rounded as its text shows it:
// a rule that reads a shown value reads this rounded number.
struct PrikazStavke {
    long double S = 0;  // price after discount (6 decimals)
    long double SA = 0; // amount after discount (6)
    long double VU = 0; // VAT per unit (4)
    long double VA = 0; // VAT amount (4)
    long double PU = 0; // consumption tax per unit (4)
    long double PA = 0; // consumption tax amount (4)
    long double G = 0;  // gross price per unit (2 for a unit with prices with VAT, else 6)
};

// The price, discount and amount rules of a sales document item. Every value the user types
// (quantity, price, discount, amount, gross price, price or amount after discount, discount
// per unit or in total, return fee, foreign price) is turned into the full set of item values:
// forward from the price, or backward to a new price or discount, which then runs forward.
// The shown values are rounded as their texts are, and later steps compute with them as shown.
// Used alike by the document screens, the POS and the generators; no screen is needed.
class ObracunStavke {
public:
    ObracunStavke(NacinObracunaStavke nacin, VrijednostiStavke vrijednosti);
    virtual ~ObracunStavke() = default;

    NacinObracunaStavke nacin;
    VrijednostiStavke s;
    PrikazStavke prikaz;

    // Quantity, price or discount percent written: everything from the price on.
    virtual void Naprijed();
    // The item amount typed (with Q = 0 nothing happens).
    virtual void IzIznosa(long double iznos);
    // The gross price per unit typed.
    virtual void IzBrutoCijene(long double g);
    // The price after discount typed.
    virtual void IzCijeneSRabatom(long double cijena);
    // The amount after discount typed.
    virtual void IzIznosaSRabatom(long double iznos);
    // The discount per unit typed.
    void IzRabataPoJedinici(long double rc);
    // The discount amount typed on a new item (an item being edited keeps the typed value
    // until the next forward computation; the caller then does not call this).
    void IzRabatnogIznosa(long double ri);
    // The return fee per unit, or its amount, typed.
    virtual void IzNaknade(long double n);
    virtual void IzNaknadeIznosa(long double ni);
    // The price in a foreign currency or its rate written: C := F x T.
    void IzStraneCijene(long double f, long double tecaj);
    // The VAT purpose changed to one with (true) or without the taxes in the price: the price
    // is converted so that the amount stays right.
    virtual void PromjenaNamjene(bool porezUCijeni);

    // Margin per unit against the purchase price, and as a percent of it (2 decimals; 0 when
    // the purchase price is 0).
    long double RucProdajni(long double nabavnaCijena) const;
    long double RucPosto(long double nabavnaCijena) const;

    // The decimals the item's columns keep: the quantity, and the price and discount percent.
    static constexpr int kDecimaleKolicine = 4;
    static constexpr int kDecimaleCijene = 6;

    // The amount decimals of the item (4 or 2).
    int DecimaleIznosa() const { return nacin.iznosNaCetiriDecimale ? 4 : 2; }

    // The line amount follows the document amounts rule (IznosiDokumenta): neither consumption
    // tax, nor a unit of gross prices or of 4-decimal amounts, nor a return fee inside a price
    // with the tax.
    static bool PoPraviluIznosa(const NacinObracunaStavke& nacin, long double naknada);

    // Rounding of the system (halves away from zero).
    static long double Zaokruzi(int n, long double x);

protected:
    bool rabatniNacin() const { return nacin.korekcijaNaRabatu || s.R != 0; }
    long double bruto(long double g) const; // the gross price as shown
    long double osnovica() const;           // B: the undiscounted amount without taxes
    void postaviCijenu(long double c);      // C written with recalculation on
    void postaviRabat(long double r);       // R written with recalculation on
};

// The document total as the header refresh computes it: the items' amounts less the header's
// discounts 1 and 2 and the commission, each a percent, kept to 4 decimals as money is.
long double IznosDokumenta(long double zbrojStavki, long double popust1, long double popust2,
                           long double provizija);

} // namespace sales::dokumenti
