#pragma once

// The report forms of the craftsmen's books: the general ledger's report forms under the
// craftsmen's classes and captions, reading the craftsmen's tables (ledger/izvjestaji takes the
// ledger), the trial balance on one day, the book of receipts and expenses and the control of
// its VAT; each after the module's right "Pristup".

#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"

#include <QList>

namespace framework {
class FormRegistry;
}

namespace crafts::izvjestaji {

const QList<ledger::izvjestaji::OpisForme>& OpisiIzvjestaja();
void RegistrirajIzvjestaje(framework::FormRegistry& registar);

} // namespace crafts::izvjestaji
