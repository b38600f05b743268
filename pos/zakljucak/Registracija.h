#pragma once

namespace framework {
class FormRegistry;
}

namespace pos::zakljucak {

// The balance and closing window by class name (called once from pos::registriraj).
void RegistrirajZakljucak(framework::FormRegistry& registar);

} // namespace pos::zakljucak
