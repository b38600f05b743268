#pragma once

// The office registry's registries as data on the code-list window: classes and dossiers of the
// current business entity, and the books, statuses, urgencies and access levels all entities share.

#include "masterdata/Sifarnici.h"

#include <vector>

namespace framework {
class FormRegistry;
}

namespace payroll::uredsko {

const std::vector<masterdata::Sifarnik>& RegistriUredskog();

// The windows under their class names; classes and dossiers keep the entity that ro gives.
void RegistrirajRegistre(framework::FormRegistry& registar, QString (*ro)());

} // namespace payroll::uredsko
