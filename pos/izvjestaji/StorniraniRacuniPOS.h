#pragma once

// "Pregled storniranih računa" of the tills: per business unit, the cash receipts of a period that
// hold lines of negative quantity, with the amount of those lines beside the receipt total;
// receipts of a work-order product are left out.

#include "pos/izvjestaji/ParametriPOS.h"

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

QString UpitStorniranihPOS(const ParametriPOS& p);
void IspisiStorniranePOS(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
