#pragma once

// The automatic posting module's one registration entry point: it sets the posting services
// that the document forms, the posting dialogs, the till's import and the e-invoice registers
// call (funkcije::knjizenjeUFinancijskoUsluge), over the session's connection and business
// entity.

namespace framework {
class FormRegistry;
}

namespace ledger::automatsko {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::automatsko
