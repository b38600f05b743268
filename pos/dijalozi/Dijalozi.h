#pragma once

// The till's dialogs join the registry through this one call from the module's entry point.

namespace framework {
class FormRegistry;
}

namespace pos::dijalozi {

void RegistrirajDijalogePOS(framework::FormRegistry& registar);

} // namespace pos::dijalozi
