#pragma once

// Rules of the till's sales price list: the price without VAT and the margin that follow a
// price with VAT, the checks of a new price list, its proposed name and mark.

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>

namespace pos {

struct CijenaBezPDV {
    long double Cijena = 0; // rounded to 4 decimals, as the column keeps it
    long double RUC = 0;
};

// Cijena = (price with VAT - return fee) / (1 + VAT % / 100); the margin against the
// purchase price, 0 when there is none.
CijenaBezPDV CijenaSPDV_onchange(long double cijenaSPDV, long double povratnaNaknada, long double porez,
                                 long double nabavnaCijena);

// The omissions of a new price list, each on its own line (empty: it may be made). The
// currency is its mark ("HRK", "EUR"): lists from 1 January 2023 are in euro, before in kuna.
QString ProvjeriNoviCjenik(const QDate& datum, const QString& naziv, const QString& oznaka,
                           const QString& jedinicaID, const QString& valuta);
// "Prodajni cjenik dd.mm.yyyy." and "PC dd.mm.yyyy." for a list of that date.
QString NazivNovogCjenika(const QDate& datum);
QString OznakaNovogCjenika(const QDate& datum);

// Copies the newest row of every item of list `izvorID` into the new list `noviID`, in one
// statement (all rows or none): RedniBroj 1, the item, its currency, prices, purchase price,
// margin and the Akcija/BestBuy/PosebnaPonuda flags; special price levels, discount, goods
// receipt and position are not copied. When the source list is in kuna and the new one in euro,
// rows in kuna (or without a currency) get the euro currency and their amounts converted at the
// kuna period's rate of 31 December 2022: Cijena, NabavnaCijena and RUC to 4 decimals, CijenaSPDV
// to 2. Answers the number of rows copied; a database error is thrown.
int KlonirajUNoviPOSProdajniCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID,
                                   const QString& valutaNovog);

} // namespace pos
