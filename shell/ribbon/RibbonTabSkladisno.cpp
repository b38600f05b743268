/*
 * Returns the constant Skladišno tab; captions keep the diacritic while the identifiers do without
 * it.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaSkladisno() {
    static constexpr Kartica k{
        "tsSkladisno", "Skladišno", "amSkladisno", "Skladišno poslovanje", "", nullptr, {}, {}, {}};
    return k;
}

} // namespace ribbon
