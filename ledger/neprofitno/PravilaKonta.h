#pragma once

// The rules of an account of the non-profit chart, which its screen asks before it saves: the
// VAT-return positions (the general ledger's), the calculation method of each statement, and
// the AOP marks of the statements of non-profit bodies (their length, range and sum rows), and
// a value-adjustment account that is the account itself.

#include "ledger/PravilaKonta.h"

namespace ledger::neprofitno {

// Trims the VAT-position columns of the row (in place) and checks the row; the first refusal
// with the column whose control takes the focus, or an empty one.
OdbijanjeKonta ProvjeriNeprofitniKonto(RedakKonta& r);

} // namespace ledger::neprofitno
