#pragma once

namespace framework {
class FormRegistry;
}

namespace funkcije {

// The registration entry point of funkcije/: the screens, routines and services it adds to the
// program (apps/welmo lists it once).
void registriraj(framework::FormRegistry& registar);

} // namespace funkcije
