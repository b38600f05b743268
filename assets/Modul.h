#pragma once

// The fixed assets' one registration entry point: the registries, the card form, the
// depreciation form, the maintenance dialogs and the report dialogs join the registry the
// ribbon opens them through.

#include <QString>

namespace framework {
class FormRegistry;
}

namespace assets {

void registriraj(framework::FormRegistry& registar);

// The business entity the user works on (the row the data module's entity query stands on).
QString TrenutnaRadnaOrganizacija();

} // namespace assets
