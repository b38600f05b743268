#pragma once

// "Kartica robe u POS blagajni": every receipt item of the chosen goods (or of all goods) of one
// business unit and period, grouped by goods with a subtotal and a grand total.

#include "pos/izvjestaji/ParametriPOS.h"

#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

// The card's lines, unsorted: the goods by rank (RobaRB) and key (Roba), the receipt and line,
// the keys of their order; the document descriptions only when they are shown.
QString UpitKarticeRobePOS(const ParametriPOS& p);
// The group headings of the given goods (Roba, RobaOpis).
QString UpitOpisaRobePOS(const QStringList& robaIDs);
void IspisiKarticuRobePOS(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
