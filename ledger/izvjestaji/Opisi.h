#pragma once

// The report forms of the general ledger as data: each report's form description (its
// groups, its own options, its report), in the order the ribbon lists them.

#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"

#include <QList>

namespace ledger::izvjestaji {

const QList<OpisForme>& OpisiIzvjestaja();
// The description of one form class; null when it is not a report of this module.
const OpisForme* OpisIzvjestaja(const QString& klasa);

} // namespace ledger::izvjestaji
