#pragma once

// The travel orders' registries as data on the code-list window: vehicles, routes with their
// distance, places of issue, the price per kilometre by date and the per-diem price list. None is
// kept per business entity: every entity sees and edits the same rows.

#include "masterdata/Sifarnici.h"

#include <vector>

namespace framework {
class FormRegistry;
}

namespace payroll::putni {

const std::vector<masterdata::Sifarnik>& RegistriPutnihNaloga();

// "Niste upisali iznos dnevnice." for a row of the price per kilometre without a price.
QString ProvjeriCijenuKm(const masterdata::Zapis& z);

void RegistrirajRegistre(framework::FormRegistry& registar);

} // namespace payroll::putni
