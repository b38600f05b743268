/*
 * Returns the constant Putni nalozi tab; static storage keeps the reference valid after the call.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaPutniNalozi() {
    static constexpr Kartica k{
        "tsPutniNalozi", "Putni nalozi", "amPutniNalozi", "Putni nalozi", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
