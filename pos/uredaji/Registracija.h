#pragma once

// The payment devices' windows joined to the registry by class name: the sale screen's
// "KEKS pay provjera plaćanja računa" opens the KEKS Pay payment check of its till.

namespace framework {
class FormRegistry;
}

namespace pos::uredaji {

void RegistrirajUredaje(framework::FormRegistry& registar);

} // namespace pos::uredaji
