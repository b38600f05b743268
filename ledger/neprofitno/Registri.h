#pragma once

// The non-profit ledger's registers as data on the code-list window: document kinds
// ("Dokumenti"), funds ("Fondovi") and the chart of accounts ("Kontni plan"), all shared by every
// entity. Its posting templates are the ledger's template register (ledger::OpisPredlozaka).

#include "masterdata/Sifarnici.h"

namespace ledger::neprofitno {

const sales::Sifarnik& OpisDokumenata();
const sales::Sifarnik& OpisFondova();
const sales::Sifarnik& OpisKontnogPlana();

} // namespace ledger::neprofitno
