/*
 * Returns the constant Program tab, paired with amMain, not amProgram.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaProgram() {
    static constexpr Kartica k{"tsProgram", "Program", "amMain", "", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
