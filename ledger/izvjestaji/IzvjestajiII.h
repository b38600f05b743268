#pragma once

// The second set of general-ledger report forms: the posting journal, the voucher list and
// synthetics, the financial plan, the profit and loss simulation, the statistics, the ageing
// of analytic balances and the balances by partner and cost centre.

#include <QList>

namespace framework {
class FormRegistry;
}

namespace ledger::izvjestaji {

struct OpisForme;

// The forms that are the frame's form with a description only.
const QList<OpisForme>& OpisiIzvjestajaII();
// Registers every form of the set under its class name.
void RegistrirajIzvjestajeII(framework::FormRegistry& registar);

} // namespace ledger::izvjestaji
