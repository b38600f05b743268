/*
 * Returns the constant Plaće tab; its identifiers drop the diacritic.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaPlace() {
    static constexpr Kartica k{"tsPlace", "Plaće", "amPlace", "Plaće", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
