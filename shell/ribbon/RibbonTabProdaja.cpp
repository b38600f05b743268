/*
 * Returns the constant Prodaja tab, whose first identifier is tsFakturiranje, not tsProdaja.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaProdaja() {
    static constexpr Kartica k{"tsFakturiranje", "Prodaja", "amProdaja", "Prodaja", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
