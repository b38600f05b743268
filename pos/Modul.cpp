#include "pos/Modul.h"

#include "framework/FormRegistry.h"

namespace pos {

void registriraj(framework::FormRegistry& registar) {
    (void)registar;
}

} // namespace pos
