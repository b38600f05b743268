/*
 * Hands the form registry it is given straight on to RegistrirajIzvjestaje.
 */
#include "crafts/izvjestaji/Modul.h"

#include "crafts/izvjestaji/Izvjestaji.h"

namespace crafts::izvjestaji {

void registriraj(framework::FormRegistry& registar) {
    RegistrirajIzvjestaje(registar);
}

} // namespace crafts::izvjestaji
