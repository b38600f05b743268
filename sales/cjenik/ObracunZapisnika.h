#pragma once

// The linked prices of a price-change record item: two groups (the new price and the old
// price), each a chain purchase price -> margin % -> margin per unit -> price without VAT ->
// return fee -> price with VAT, over the item's one VAT rate. A typed value recalculates the
// rest of its group; the shown amounts follow from the groups and the quantity. A VAT-change
// record gives the old group a VAT rate of its own and both groups a consumption tax.

#include <QString>
#include <QStringList>
#include <optional>

namespace sales::cjenik {

// One price group of an item.
struct GrupaCijena {
    long double N = 0;  // purchase price per unit
    long double MP = 0; // margin in percent of the purchase price
    long double MC = 0; // margin per unit
    long double B = 0;  // selling price without VAT
    long double F = 0;  // return fee per unit (outside the VAT base)
    long double G = 0;  // selling price with VAT and return fee
};

struct CijeneZapisnika {
    long double Q = 0; // quantity the change applies to
    long double V = 0; // VAT rate in percent of the new group (of both without Vs)
    GrupaCijena nova, stara;
    std::optional<long double> Vs; // the old group's own VAT rate (VAT-change records)
    long double P = 0;             // consumption tax rate in percent, the same for both groups
};

// The item fields whose change recalculates a chain, by their column names.
enum class PoljeZapisnika {
    UlaznaKolicina,
    RUCPosto,
    RUCCijena,
    ProdajnaCijenaBezPDVa,
    PovratnaNaknadaCijena,
    ProdajnaCijenaSPDVom,
    StariRUCPosto,
    StaraRUCCijena,
    StaraProdajnaCijenaBezPDVa,
    StaraPovratnaNaknadaCijena,
    StaraProdajnaCijenaSPDVom,
    // The two rates of a VAT-change record.
    PorezNaDodanuVrijednostPosto,
    StariPDVPosto,
};
// The linked field of a column name; none for any other column.
std::optional<PoljeZapisnika> PoljeZapisnikaIzNaziva(const QString& stupac);
QString NazivPolja(PoljeZapisnika p);
// The eleven linked columns of a price-change record, in the order above.
const QStringList& PovezanaPolja();
// The thirteen of a VAT-change record: the eleven and the two rates.
const QStringList& PovezanaPoljaPoreza();

// Recalculates the item after the field was changed (its new value already in c).
void PromjenaPolja(PoljeZapisnika p, CijeneZapisnika& c);

// The shown values of an item that are never typed.
struct PrikazZapisnika {
    long double ProdajniPDV = 0;              // VAT per unit of the new price
    long double StariProdajniPDV = 0;         // of the old price
    long double RazlikaUCijeni = 0;           // new minus old price with VAT
    long double RazlikaUCijeniIznos = 0;      // its amount for the quantity
    long double GridProdajniIznosSPDVom = 0;  // new price with VAT times the quantity
    long double StariProdajniIznosSPDVom = 0; // old price with VAT times the quantity
    long double ProdajniPNP = 0;              // consumption tax per unit of the new price
    long double StariProdajniPNP = 0;         // of the old price
};
PrikazZapisnika IzracunajPrikaz(const CijeneZapisnika& c);

// The last known price of a goods item (the document item that set it); absent values are 0.
struct ZadnjaCijena {
    long double UlaznaNabavnaCijena = 0;
    long double RUCPosto = 0;
    long double RUCCijena = 0;
    long double ProdajnaCijenaBezPDVa = 0;
    long double ProdajnaCijenaSPDVom = 0;
    long double PovratnaNaknadaCijena = 0;
};
// A line's goods chosen with a last price: the new group recomputed from the last purchase
// price and margin at the new group's rates, the old group the last price as it was.
void PrimijeniZadnjuCijenu(const ZadnjaCijena& z, CijeneZapisnika& c);

} // namespace sales::cjenik
