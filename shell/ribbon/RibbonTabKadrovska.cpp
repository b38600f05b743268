/*
 * Supplies the constant Kadrovska tab, which also fills the fifth field with text.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaKadrovska() {
    static constexpr Kartica k{
        "tsKadrovska", "Kadrovska", "amKadrovska", "Kadrovska evidencija", "Kadrovska", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
