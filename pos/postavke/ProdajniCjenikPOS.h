#pragma once

// Rules of the till's sales price list: the price without VAT and the margin that follow a
// price with VAT, the checks of a new price list, its proposed name and mark.

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>

namespace pos::postavke {

struct CijenaBezPDV {
    long double Cijena = 0; // rounded to 4 decimals, as the column keeps it
    long double RUC = 0;
};

// Cijena = (price with VAT - return fee) / (1 + VAT % / 100); the margin against the
// purchase price, 0 when there is none.
CijenaBezPDV CijenaSPDV_onchange(long double cijenaSPDV, long double povratnaNaknada, long double porez,
                                 long double nabavnaCijena);

// What follows a price with VAT typed for an item of a list of that date: the return fee in the
// home currency of the date (kuna fee in a kuna period, the euro fee otherwise) and the VAT rate
// of the item's VAT kind valid on that date (latest OdDatuma not after it; 0 without one).
CijenaBezPDV CijenaBezPDVRobe(ado::TADOConnection& conn, const QString& robaID, const QDate& datum,
                              long double cijenaSPDV, long double nabavnaCijena);

// A price with VAT in the display currency of the date's currency period, to 2 decimals
// (0 when the period converts nothing).
double CijenaUValutiIskaza(ado::TADOConnection& conn, double cijenaSPDV, const QDate& datum);

// The goods that appear in any price-list row (ID, Naziv, Oznaka, KataloskaOznaka, BarCode, the
// kuna and euro return fees, KlasifikatorID) with `Porez`, the VAT rate valid on the date, by name.
QString UpitRobeProdajnihCjenika(const QDate& datum);

// The omissions of a new price list, each on its own line (empty: it may be made). The
// currency is its mark ("HRK", "EUR"): lists from 1 January 2023 are in euro, before in kuna.
QString ProvjeriNoviCjenik(const QDate& datum, const QString& naziv, const QString& oznaka,
                           const QString& jedinicaID, const QString& valuta);
// "Prodajni cjenik dd.mm.yyyy." and "PC dd.mm.yyyy." for a list of that date.
QString NazivNovogCjenika(const QDate& datum);
QString OznakaNovogCjenika(const QDate& datum);

// An inactive list (Vazeci = 0) of the entity in that currency for that unit; empty when none.
QString ProvjeriNeaktivniPOSProdajniCjenik(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                           const QString& valutaID, const QString& jedinicaID);
// Deletes a list, its header and its rows, in one transaction (a database error is thrown and
// nothing is deleted).
void ObrisiPostojeciNeaktivniPOSProdajniCjenik(ado::TADOConnection& conn, const QString& id);

struct NoviCjenik {
    QString RadnaOrganizacijaID, Oznaka, Naziv, PoslovnaJedinicaID, ValutaID;
    QDate Datum;
};
// Inserts the header of a new, not yet valid list (mark and name trimmed) and answers its ID.
QString NovoZaglavljeProdajnogCjenika(ado::TADOConnection& conn, const NoviCjenik& cjenik);

// Copies the newest row of every item of list `izvorID` into the new list `noviID`, in one
// statement (all rows or none): RedniBroj 1, the item, its currency, prices, purchase price,
// margin and the Akcija/BestBuy/PosebnaPonuda flags; special price levels, discount, goods
// receipt and position are not copied. When the source list is in kuna and the new one in euro,
// rows in kuna (or without a currency) get the euro currency and their amounts converted at the
// kuna period's rate of 31 December 2022: Cijena, NabavnaCijena and RUC to 4 decimals, CijenaSPDV
// to 2. Answers the number of rows copied; a database error is thrown.
int KlonirajUNoviPOSProdajniCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID,
                                   const QString& valutaNovog);

} // namespace pos::postavke
