#pragma once

// The registration entry point of the trial balance, the financial plans, the contracts and
// the credits of the general ledger.

namespace framework {
class FormRegistry;
}

namespace ledger::planovi {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::planovi
