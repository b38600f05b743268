#pragma once

// The general ledger's one registration entry point: the screens of the ledger, registered by
// their class names so that the "Financijsko" ribbon tab opens them.

namespace framework {
class FormRegistry;
}

namespace ledger {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger
