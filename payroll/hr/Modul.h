#pragma once

// Human resources' one registration entry point: the employee record, the HR registries,
// the copy of employees and the HR report dialogs join the registry the ribbon opens them
// through.

#include <QString>

namespace framework {
class FormRegistry;
}

namespace payroll::hr {

void registriraj(framework::FormRegistry& registar);

// The business entity the user works on (the row the data module's entity query stands on).
QString TrenutnaRadnaOrganizacija();

} // namespace payroll::hr
