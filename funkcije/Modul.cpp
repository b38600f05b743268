#include "funkcije/Modul.h"

#include "framework/FormRegistry.h"

namespace funkcije {

void registriraj(framework::FormRegistry&) {
    // No screen or routine of this folder is opened from the ribbon yet.
}

} // namespace funkcije
