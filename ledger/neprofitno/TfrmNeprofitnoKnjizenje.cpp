/*
 * Constructs the shared posting form with the description from Neprofitno() and adds nothing else.
 */
#include "ledger/neprofitno/TfrmNeprofitnoKnjizenje.h"

namespace ledger::neprofitno {

TfrmNeprofitnoKnjizenje::TfrmNeprofitnoKnjizenje(QWidget* owner, const QString& modul, const QString& filter)
    : TfrmKnjizenjeTemeljnica(owner, modul, filter, Neprofitno()) {}

} // namespace ledger::neprofitno
