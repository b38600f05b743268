#pragma once

namespace framework {
class FormRegistry;
}

namespace ledger::izvjestaji {

// Registers the general-ledger report forms by the class names the ribbon opens.
void registriraj(framework::FormRegistry& registar);

} // namespace ledger::izvjestaji
