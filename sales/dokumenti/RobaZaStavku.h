#pragma once

// The lists of the sales item panel: the goods offered for sale with their prices, discount,
// taxes and stock for one header (one statement over all goods, the price rules of
// UvjetiRobe as set-based SQL), the stock of one goods item per business unit, and the last
// sales of a goods item.

#include "sales/dokumenti/CijenaRobeZaStavku.h"

#include <QString>

#include <span>

namespace ado {
class TADOQuery;
class TDataSet;
} // namespace ado

namespace sales::dokumenti {

// The goods list (qRoba). Columns: ID, Naziv, Naziv2, Naziv3, Oznaka, KataloskaOznaka, BarCode,
// Klasifikator, JedinicaMjere, Pozicija, Usluga, Proizvod, DozvoljeniOdlazakUMinus,
// PorezNaDodanuVrijednostID, Porez, PorezNaPotrosnjuID, PorezPotrosnja, CijenaIzUgovornogCjenika,
// UgovorniCjenikValutaID, CijenaIzProdajnogCjenika, CijenaSPDVProdajniCjenik,
// NabavnaCijenaIzProdajnogCjenika, Rabat_VP, Rabat_akcija, ProdajniCjenikValutaID, CijenaUzRobu,
// Cijena, CijenaSPDVom, Rabat, RabatIzProdajnogCjenika, PovratnaNaknada, Stanje (the entity),
// Veleprodaja (the header's unit), KPDOznaka, KPDNaziv, RUCOsnovni; goods that are active and
// not hidden from sales, by Naziv. Parameters: those of PostaviParametreRobe.
QString SqlRobeZaStavku();
// One column of the goods lookup list: the list's field and the caption the user reads.
struct StupacListeRobe {
    const char* polje;
    const char* naslov;
    bool nabavni; // a purchase price or margin, withheld from users barred from them
};
// The goods lookup list's columns in the order the user reads them.
std::span<const StupacListeRobe> StupciListeRobe();
// Lays the goods list out for the lookup: the columns above in their order and with their captions,
// every other field hidden; without the purchase columns for a user barred from purchase prices.
// The fields keep the layout when the list is read again.
void PostaviStupceListeRobe(ado::TDataSet& q, bool bezNabavnihCijena);

// Sets the list's parameters from a header's goods parameters; the stock counts the previous
// year too when the entity says so (RobnoStanjeIZaPrethodnuGodinu).
void PostaviParametreRobe(ado::TADOQuery& q, const ParametriRobe& p, bool iPrethodnaGodina);

// Stock of one goods item per unit of the entity (PoslovnaJedinica, Stanje), by unit name.
// Parameters :ro, :roba, :od and :do (years).
QString SqlStanjaPoJedinicama();

// The last 20 sales of the goods item to any buyer, newest first (ID, PoslovniPartnerID,
// DokumentFakturiranja, PoslovniPartnerNaziv, RobaID, IzlaznaKolicina, IzlaznaCijena,
// IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos, IzlazniIznos, Datum); no rows
// unless both the goods and the partner are given. Parameter :roba.
QString SqlZadnjihProdaja(bool imaRobuIPartnera);

} // namespace sales::dokumenti
