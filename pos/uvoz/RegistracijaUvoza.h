#pragma once

namespace framework {
class FormRegistry;
}

namespace pos::uvoz {

// "TfrmPOSUvozPodataka" for the ribbon's import actions and the business-entity choice's "Uvezi".
void RegistrirajUvozPodataka(framework::FormRegistry& registar);

} // namespace pos::uvoz
