#pragma once

// The data-exchange module's one registration entry point: the general-ledger data export and
// import, the invoice archive export and import, and the till data export, under the class
// names the ribbon opens.

namespace framework {
class FormRegistry;
}

namespace razmjena {

void registriraj(framework::FormRegistry& registar);

} // namespace razmjena
