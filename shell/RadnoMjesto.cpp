/*
 * Keeps one pointer, not owned, through which every caller reaches the same state; it must be
 * reset before the object behind it goes.
 */
#include "shell/RadnoMjesto.h"

#include <stdexcept>

namespace shell {

namespace {
RadnoMjesto* trenutno = nullptr;
} // namespace

StanjeRadnogMjesta& radnoMjesto() {
    if (!trenutno)
        throw std::logic_error("shell::radnoMjesto: no main window holds the workstation");
    return trenutno->radnoMjesto();
}

bool postojiRadnoMjesto() {
    return trenutno != nullptr;
}

void postaviRadnoMjesto(RadnoMjesto* mjesto) {
    trenutno = mjesto;
}

} // namespace shell
