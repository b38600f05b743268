/*
 * Serves the Blagajna tab's constant data; the static makes the returned reference outlive the
 * call.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaBlagajna() {
    static constexpr Kartica k{
        "tsGlavnaBlagajna", "Blagajna", "amBlagajna", "Glavna blagajna", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
