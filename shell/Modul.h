#pragma once

namespace framework {
class FormRegistry;
}

namespace shell {

// The shell's registration entry point: the main window's own commands (Poslovni subjekt,
// Odjavi se, Izlaz, the window menu, O programu, the public-address refresh, touch screen
// and the notices before the invoice windows), registered as every module registers its own.
void registriraj(framework::FormRegistry& registar);

} // namespace shell
