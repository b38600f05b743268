#pragma once

#include <QString>

class QWidget;

namespace framework {
class FormRegistry;
}

namespace ledger::pdv {

// The module's entry point: the VAT book registries (TfrmFinancijskoKnjigeIRA,
// TfrmFinancijskoKnjigeURA) and the entry dialogs by their class names (TfrmFinancijskoIRA,
// TfrmFinancijskoURA, and over the non-profit tables TfrmNeprofitnoIRA, TfrmNeprofitnoURA:
// FormArgs.VrijednostFiltera is the ledger item's ID; the dialog comes
// back prepared by its opening protocol, to be shown modally, or nullptr after its message),
// and the hooks of the module's surroundings.
void registriraj(framework::FormRegistry& registar);

} // namespace ledger::pdv
