#pragma once

// The print of a receipt at selling price: the unit, date, currency, number and supplier above
// the company header, the kind's header text, the items with their entered prices and gross
// selling amounts, the kind's footer text, the tax recapitulation by VAT kind and rate and the
// signature lines. It writes the page's body into the report the caller opened.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// DokumentIzlazni and DokumentUlazni are the common document print's flags; this print does not
// read them.
void IspisiPrimkuPoProdajnojCijeni(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                   const QString& NazivDokumenta, bool DokumentIzlazni, bool DokumentUlazni,
                                   int BrojPrimjeraka);

} // namespace goods::nabava
