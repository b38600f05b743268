/*
 * Returns the fixed tsHonorari tab, whose caption differs from its identifier; the reference stays
 * valid.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaHonorari() {
    static constexpr Kartica k{
        "tsHonorari", "Drugi dohoci", "amHonorari", "Drugi dohoci", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
