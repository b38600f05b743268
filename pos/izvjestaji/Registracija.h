#pragma once

namespace framework {
class FormRegistry;
}

namespace pos::izvjestaji {

// The report windows under the form classes the POS tab's actions name.
void RegistrirajIzvjestajePOS(framework::FormRegistry& registar);

} // namespace pos::izvjestaji
