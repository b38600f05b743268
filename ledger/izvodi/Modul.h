#pragma once

// The bank statements and the compensations of the general ledger: the MN statement viewer and
// the compensations window, as the MDI windows the ribbon's "Financijsko" tab opens by class name.

namespace framework {
class FormRegistry;
}

namespace ledger::izvodi {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::izvodi
