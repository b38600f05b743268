#pragma once

// The charge document ("dokument zaduženja") that the overview and the sales generator write
// beside a sales document: a copy of the source header under the charge kind, with the source
// named as its "Interna prijenosnica", and the source's goods as incoming items valued at a
// purchase price.

#include "documents/Zajednicko.h"

namespace documents {

// The header columns a generated header never takes from its source.
QStringList NekopiraniStupciZaglavlja();
// Those and the source's fiscal and e-invoice data, which a generated document gets on its own
// issue (a charge document not even the issue time).
QStringList NekopiraniStupciGeneriranog(bool zaduzenje);

// Inserts the copy of the source header with the given columns set, the incoming document
// type (UlazniDokumentID) and the source's number and date as the incoming document's;
// the new header's ID.
QString KopirajZaglavljeZaduzenja(ado::TADOConnection& conn, const QString& izvorID, Vrijednosti postavi,
                                  const QString& ulazniDokumentID, const QStringList& dodatnoIzuzeti = {});

// Inserts one incoming item per source item whose goods are no service, in one statement: the
// source's output quantity and amount as the selling values, the purchase price of the goods'
// newest entry in the valid sales price list of the entity, the unit (any unit when empty) and
// the currency, and the input amounts from it, each brought to 4 decimals. With opisPrazan the
// items get no description, otherwise the source's. The goods names of the items that found no
// purchase price (or 0), in item order.
QStringList UmetniStavkeZaduzenjaIzCjenika(ado::TADOConnection& conn, const QString& noviID,
                                           const QString& izvorID, const QString& radnaOrganizacijaID,
                                           const QString& poslovnaJedinicaCjenika, const QString& valutaID,
                                           bool opisPrazan, bool kopirajOpis = false);

} // namespace documents
