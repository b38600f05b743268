#pragma once

namespace framework {
class FormRegistry;
}

namespace fiskal {

// The registration entry point of the fiscal module: its screens and routines (apps/welmo
// lists it once).
void registriraj(framework::FormRegistry& registar);

} // namespace fiskal
