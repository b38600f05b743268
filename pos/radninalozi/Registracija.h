#pragma once

// The work-order tills' windows, registered by class name, and the POS tab's opener of the
// work-order till ("POSKnjizenjeIzdavanjeNovihRadnihNaloga").

namespace framework {
class FormRegistry;
}

namespace pos::radninalozi {

void RegistrirajRadneNaloge(framework::FormRegistry& registar);

} // namespace pos::radninalozi
