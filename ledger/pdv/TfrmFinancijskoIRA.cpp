/*
 * Hands the owner and ledger prefix to the base dialog unchanged.
 */
#include "ledger/pdv/TfrmFinancijskoIRA.h"

namespace ledger::pdv {

TfrmFinancijskoIRA::TfrmFinancijskoIRA(QWidget* owner, const QString& prefiks)
    : TfrmKnjigaIRA(owner, prefiks) {}

} // namespace ledger::pdv
