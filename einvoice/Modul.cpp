#include "einvoice/Modul.h"

#include "framework/FormRegistry.h"

namespace einvoice {

void registriraj(framework::FormRegistry& registar) {
    static_cast<void>(registar);
}

} // namespace einvoice
