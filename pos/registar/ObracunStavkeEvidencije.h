#pragma once

// The price arithmetic of a receipt item changed in the receipt register. With the tax in the
// price the unit price holds VAT and the return fee, without it neither; the return fee is added
// after VAT and the amount is the quantity times the gross unit price, to the cent. Every value
// the entry panel shows (to 4 or 2 decimals) is the rounded one the next step works with; the
// unit price is kept to 4 decimals as its column holds it.

namespace pos::registar {

// Q quantity, C unit price, R rebate %, p VAT %, f return fee per unit, F its amount; the rest
// follows from them.
struct CijeneStavkeEvidencije {
    double Q = 0, C = 0, R = 0, p = 0, f = 0, F = 0;
    bool porezUCijeni = false;
    bool naknadaUpisiva = false; // the unit keeps return fees: F follows f × Q
    double RC = 0, RI = 0;       // rebate per unit and of the line
    double S = 0, SI = 0;        // rebated unit price (without fee) and its amount
    double V = 0, VI = 0;        // VAT per unit and of the line
    double G = 0;                // gross unit price with the fee, to the cent
    double A = 0;                // the line's amount, to the cent
};

// Quantity, price or rebate changed: every derived value again.
void ObracunajStavkuEvidencije(CijeneStavkeEvidencije& c);
// The purpose changed to one with (or without) the tax in the price and the rate p: the price
// is converted to the new treatment and everything recalculated.
void PreracunajPoNamjeni(CijeneStavkeEvidencije& c, bool porezUCijeni, double p);
// Whether the item is taxed (its VAT in the price, or a rate on top of it).
bool OporezivaStavka(const CijeneStavkeEvidencije& c);
// A treatment chosen by its button: taxable or not, the tax in the price or not, at the goods'
// rate; the price passes through the treatments between (a non-taxable item becomes "not in the
// price" through "in the price", an item with the tax in the price becomes non-taxable through
// "not in the price").
void PromijeniObraduStavke(CijeneStavkeEvidencije& c, bool oporezivo, bool porezUCijeni, double stopa);

// A typed value drives the others: in price mode it changes the price, in rebate mode (the
// entity corrects on the rebate, or the item already has one) the rebate.
enum class UneseniIznos {
    ProdajnaCijena,  // G, the gross unit price with the fee
    CijenaSRabatom,  // S, the rebated unit price
    IznosSRabatom,   // SI, the rebated amount
    Iznos,           // A, the line's amount
    RabatPoJedinici, // RC
    IznosRabata,     // RI
};

bool RabatniNacin(const CijeneStavkeEvidencije& c, bool korekcijaNaRabatu);

// Takes the typed value and recalculates the item; false when the value changes nothing (a
// quantity of 0 for the amounts, a price of 0 in rebate mode, a rebate with no base to take it
// from: a price equal to its return fee).
bool UnesiIznosStavke(CijeneStavkeEvidencije& c, UneseniIznos sto, double vrijednost, bool korekcijaNaRabatu);

// The return fee per unit, or of the line, typed: the fee's other value, the gross price and the
// amount follow (the line's fee only with a quantity; false without one).
void PromijeniNaknaduStavke(CijeneStavkeEvidencije& c, double f);
bool PromijeniIznosNaknadeStavke(CijeneStavkeEvidencije& c, double F);

// The margin of the sale per unit over the purchase price of the sales price list.
double RUCProdajni(const CijeneStavkeEvidencije& c, double nabavnaCijena);

} // namespace pos::registar
