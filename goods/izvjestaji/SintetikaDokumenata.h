#pragma once

// The synthetics of goods documents at purchase price: one row per document, inputs on the debit
// side and outputs on the credit side, by business unit and document kind with a total per kind,
// the grand total and the balance.

#include "goods/izvjestaji/FiltriRobe.h"

class QWidget;

namespace goods::izvjestaji {

struct ParametriSintetike : FiltriRobe {
    QString dobavljacID, dobavljacNaziv; // the goods' supplier
};

QString SqlSintetike(const ParametriSintetike& p);
void IspisiSintetiku(ado::TADOConnection& conn, QWidget* forma, const ParametriSintetike& p);

} // namespace goods::izvjestaji
