/*
 * Keeps the Proizvodnja tab as a compile-time constant and returns a reference to it.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaProizvodnja() {
    static constexpr Kartica k{
        "tsProizvodnja", "Proizvodnja", "amProizvodnja", "Proizvodnja", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
