/*
 * Provides the constant tsNalozi tab; its third field is the singular amNalog, not amNalozi.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaNalozi() {
    static constexpr Kartica k{
        "tsNalozi", "Nalozi za plaćanje", "amNalog", "Nalozi za plaćanje", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
