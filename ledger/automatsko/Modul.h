#pragma once

// The automatic posting module's one registration entry point: it sets the posting services
// that the document forms, the posting dialogs, the till's import and the e-invoice registers
// call (funkcije::knjizenjeUFinancijskoUsluge), over the session's connection and business
// entity.

#include "ledger/automatsko/AutomatskoKnjizenje.h"

namespace framework {
class FormRegistry;
}

namespace ledger::automatsko {

// A run over the session: its connection, entity and login; messages in message boxes; with a
// caption, its progress in the shared progress window.
OkruzenjeKnjizenja okruzenjeSesije(const QString& napredak = {});

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::automatsko
