#pragma once

namespace framework {
class FormRegistry;
}

namespace pos::rekapitulacija {

// The recapitulation of receipts by class name (called once from pos::registriraj).
void RegistrirajRekapitulaciju(framework::FormRegistry& registar);

} // namespace pos::rekapitulacija
