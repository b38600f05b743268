#pragma once

// "Analiza limita i prodaje po poslovnim partnerima": the receipts of a period charged wholly or in
// part to a sales document and naming a buyer, one line per buyer or every receipt by buyer.

#include "pos/izvjestaji/ParametriPOS.h"

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

QString UpitAnalizeLimita(const ParametriPOS& p);
void IspisiAnalizuLimita(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
