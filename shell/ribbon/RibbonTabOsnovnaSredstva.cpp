/*
 * Returns the constant tsOsnovnaSredstva tab, whose second text is shorter than its fourth one.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaOsnovnaSredstva() {
    static constexpr Kartica k{
        "tsOsnovnaSredstva", "Osnovna", "amOsnovnaSredstva", "Osnovna sredstva", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
