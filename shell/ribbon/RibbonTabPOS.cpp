/*
 * Hands out the constant POS tab, the same object each call.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaPOS() {
    static constexpr Kartica k{"tsPOS", "POS", "amPOS", "POS blagajna", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
