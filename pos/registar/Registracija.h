#pragma once

namespace framework {
class FormRegistry;
}

namespace pos::registar {

// The receipt register and the receipts' recapitulation by class name (called once from
// pos::registriraj).
void RegistrirajEvidenciju(framework::FormRegistry& registar);

} // namespace pos::registar
