#pragma once

namespace framework {
class FormRegistry;
}

namespace ledger::gfipod {

// Registers the annual statement GFI-POD of 2017 by the class name the ribbon opens.
void registriraj(framework::FormRegistry& registar);

} // namespace ledger::gfipod
