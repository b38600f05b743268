#pragma once

// The four registries of the main cash desk as data (cash desks, cash documents, kinds of
// document, services), each shown by the shared code-list window of sales.

#include "masterdata/Sifarnici.h"

#include <vector>

namespace ledger::blagajna {

const std::vector<masterdata::Sifarnik>& RegistriBlagajne();

} // namespace ledger::blagajna
