#pragma once

// The year-end work of the general ledger: the transfer into the new year, the opening of
// partner cards and the closing of classes 7 and 4, as the modal dialogs the ribbon's
// "Financijsko" tab opens by class name.

namespace framework {
class FormRegistry;
}

namespace ledger::zakljucak {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::zakljucak
