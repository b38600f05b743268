#pragma once

// Rules of the till's sales price list: the price without VAT and the margin that follow a
// price with VAT, the checks of a new price list, its proposed name and mark.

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

} // namespace pos
