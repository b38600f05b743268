#pragma once

// The posting of one imported e-invoice into a ledger and its VAT book: the ledger header, the
// partner line, the VAT-book row with the document's mapped columns, and in the general ledger
// the VAT lines, the balancing line, the header's status "E", the register row marked posted and
// linked to the posting. One import is one transaction under a lock on the register row, and a
// register row already linked to a posting is refused, so an e-invoice is posted once.

#include "einvoice/razmjena/UvozERacuna.h"

#include <QMap>
#include <QVariant>

namespace einvoice::razmjena {

// The ledger tables an import may name: headers, items and VAT books of the general ledger
// and of the craftsmen's books.
bool JeTablicaKnjigovodstva(const QString& tablica);

// The kind of a column of a ledger table the document's mapping fills: 'N' number, 'D' date,
// 'T' text; 0 when the table has no such column.
char VrstaStupcaKnjigovodstva(const QString& tablica, const QString& stupac);

// Writes the posting of the tables in `tablice` (header, items, book in this order) with the
// mapped values of each (`stupci`: table -> column -> value); the error text, empty for success.
QString ProknjiziERacun(posrednici::recObradaERacunDatoteke& Obrada, const QStringList& tablice,
                        const QMap<QString, QMap<QString, QVariant>>& stupci);

} // namespace einvoice::razmjena
