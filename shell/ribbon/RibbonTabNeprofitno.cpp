/*
 * Returns the constant Neprofitno tab, held in static storage so the reference never dangles.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaNeprofitno() {
    static constexpr Kartica k{
        "tsNeprofitno", "Neprofitno", "amNeprofitno", "Neprofitno knjigovodstvo", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
