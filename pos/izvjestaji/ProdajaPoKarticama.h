#pragma once

// "Analiza prodaje preko kartica": the card-paid amount of every cash receipt of a period by
// payment card, with the card's commission per receipt and the net amount, totals per card and,
// for all cards, over all of them.

#include "pos/izvjestaji/ParametriPOS.h"

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

QString UpitProdajePoKarticama(const ParametriPOS& p);
void IspisiProdajuPoKarticama(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
