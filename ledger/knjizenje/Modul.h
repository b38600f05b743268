#pragma once

// The journal's one registration entry point: the journal "TfrmFinancijskoKnjizenje" (the
// seven ribbon actions of the general ledger), the partner card and the correction of open
// amounts.

namespace framework {
class FormRegistry;
}

namespace ledger::knjizenje {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::knjizenje
