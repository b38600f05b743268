#pragma once

// "Analiza po dokumentima": the till turnover of a period day by day: cash, card, credit and other
// payments, one column per document kind that received amounts on documents, and the day's total.

#include "pos/izvjestaji/ParametriPOS.h"

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

// The receipts the analysis reads (the condition after WHERE).
QString UvjetProdajePoDokumentima(const ParametriPOS& p);
void IspisiProdajuPoDokumentima(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
