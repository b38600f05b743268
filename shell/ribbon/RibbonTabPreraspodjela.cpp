/*
 * Returns the constant Preraspodjela tab, which leaves the fourth text empty as well as the fifth.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaPreraspodjela() {
    static constexpr Kartica k{
        "tsPreraspodjela", "Preraspodjela", "amPreraspodjela", "", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
