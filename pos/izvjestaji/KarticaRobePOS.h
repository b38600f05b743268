#pragma once

// "Kartica robe u POS blagajni": every receipt item of the chosen goods (or of all goods) of one
// business unit and period, grouped by goods with a subtotal and a grand total.

#include "pos/izvjestaji/ParametriPOS.h"

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

QString UpitKarticeRobePOS(const ParametriPOS& p);
void IspisiKarticuRobePOS(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
