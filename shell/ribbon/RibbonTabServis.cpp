/*
 * Returns the constant tsServis tab by reference to static storage.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaServis() {
    static constexpr Kartica k{"tsServis", "Servis", "amServis", "Prodaja", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
