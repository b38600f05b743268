/*
 * Returns the constant Recepcija tab; its null pointer and empty trailing fields carry no content.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaRecepcija() {
    static constexpr Kartica k{
        "tsRecepcija", "Recepcija", "amRecepcija", "Recepcija", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
