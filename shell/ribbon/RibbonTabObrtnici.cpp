/*
 * Exposes one shared, read-only Obrtnici tab whose three trailing aggregate fields are empty.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaObrtnici() {
    static constexpr Kartica k{
        "tsObrtnici", "Obrtnici", "amObrtnici", "Knjigovodstvo obrtnika", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
