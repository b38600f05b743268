/*
 * Hands out one constant tab description for Financijsko. It is built at compile time, so each
 * call returns the same object and callers must not free it.
 */
#include "shell/ribbon/RibbonData.h"

namespace ribbon {

const Kartica& karticaFinancijsko() {
    static constexpr Kartica k{"tsFinancijsko",
                               "Financijsko",
                               "amFinancijsko",
                               "Financijsko knjigovodstvo",
                               "",
                               nullptr,
                               {},
                               {},
                               {}};
    return k;
}

} // namespace ribbon
