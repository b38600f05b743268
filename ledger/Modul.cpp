#include "ledger/Modul.h"

#include "framework/FormRegistry.h"

namespace ledger {

void registriraj(framework::FormRegistry& registar) {
    static_cast<void>(registar);
}

} // namespace ledger
