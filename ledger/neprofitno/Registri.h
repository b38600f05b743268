#pragma once

// The non-profit ledger's registers as data on the code-list window: funds ("Fondovi") and the chart of
// accounts ("Kontni plan"), all shared by every entity. Its document kinds and posting templates are the
// ledger's registers (ledger::OpisDokumenata, ledger::OpisPredlozaka).

#include "masterdata/Sifarnici.h"

namespace ledger::neprofitno {

const masterdata::Sifarnik& OpisFondova();
const masterdata::Sifarnik& OpisKontnogPlana();

} // namespace ledger::neprofitno
