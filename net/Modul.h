#pragma once

namespace framework {
class FormRegistry;
}

namespace net {

// The registration entry point of net/: the screens, routines and services it adds to the
// program (apps/welmo lists it once).
void registriraj(framework::FormRegistry& registar);

} // namespace net
