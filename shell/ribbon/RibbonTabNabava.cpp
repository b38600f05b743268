/*
 * Returns the compile-time Nabava tab by reference, without copying it.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaNabava() {
    static constexpr Kartica k{"tsNabava", "Nabava", "amNabava", "Nabava", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
