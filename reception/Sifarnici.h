#pragma once

// The tourism code lists a guest's stay points to (border crossings, kinds of personal documents,
// organisations of arrival, tourist agencies, tourist-tax categories) as data on the shared
// code-list window, each under the class name the reception's menu opens.

#include "masterdata/Sifarnici.h"

#include <vector>

namespace framework {
class FormRegistry;
}

namespace reception {

const std::vector<masterdata::Sifarnik>& SifarniciRecepcije();
void RegistrirajSifarnike(framework::FormRegistry& registar);

} // namespace reception
