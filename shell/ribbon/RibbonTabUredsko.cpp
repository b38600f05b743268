/*
 * Returns the constant Uredsko tab, one read-only object shared by callers, with its last three
 * fields empty.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaUredsko() {
    static constexpr Kartica k{"tsUredsko", "Uredsko", "amUredsko", "Uredsko poslovanje", "", nullptr,
                               {},          {},        {}};
    return k;
}

} // namespace ribbon
