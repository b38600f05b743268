#pragma once

// The report forms of the non-profit ledger: the general ledger's report forms under the
// non-profit classes and captions, reading the non-profit tables (ledger/izvjestaji takes the
// ledger), and the trial balance "Bruto bilanca" of this ledger.

#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"

#include <QList>

namespace framework {
class FormRegistry;
}

namespace ledger::neprofitno {

const QList<izvjestaji::OpisForme>& OpisiIzvjestaja();
void RegistrirajIzvjestaje(framework::FormRegistry& registar);

} // namespace ledger::neprofitno
