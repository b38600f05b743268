#pragma once

namespace framework {
class FormRegistry;
}

namespace fiskalmodul {

// The registration entry point of the fiscal module: its screens and routines (apps/welmo
// lists it once).
void registriraj(framework::FormRegistry& registar);

} // namespace fiskalmodul
