#pragma once

// The inventory book at purchase price ("Knjiga popisa po nabavnoj cijeni"): one row per goods
// document of the period with the purchase value of its lines on the debit or the credit side,
// the totals and the balance. Each line's value is rounded to cents and summed per document in
// the database.

#include "goods/izvjestaji/FiltriRobe.h"

class QWidget;

namespace goods::izvjestaji {

QString SqlKnjigePopisa(const FiltriRobe& f);
// uPreglednik false: the report file only, the viewer not opened.
void IspisiKnjiguPopisa(ado::TADOConnection& conn, QWidget* forma, const FiltriRobe& f,
                        bool uPreglednik = true);

} // namespace goods::izvjestaji
