/*
 * Gives callers a lasting reference to the constant Kamate tab data.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaKamate() {
    static constexpr Kartica k{"tsKamate", "Kamate", "amKamate", "Kamate", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
