#pragma once

// The non-profit ledger's registers as data on the code-list window: document kinds
// ("Dokumenti"), funds ("Fondovi"), posting templates ("Predlošci") and the chart of accounts
// ("Kontni plan"), all shared by every entity.

#include "masterdata/Sifarnici.h"

namespace ledger::neprofitno {

const sales::Sifarnik& OpisDokumenata();
const sales::Sifarnik& OpisFondova();
const sales::Sifarnik& OpisPredlozaka();
const sales::Sifarnik& OpisKontnogPlana();

} // namespace ledger::neprofitno
