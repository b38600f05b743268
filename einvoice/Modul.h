#pragma once

namespace framework {
class FormRegistry;
}

namespace einvoice {

// The registration entry point of the e-invoice module (apps/welmo lists it once).
void registriraj(framework::FormRegistry& registar);

} // namespace einvoice
