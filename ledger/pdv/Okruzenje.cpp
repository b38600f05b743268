/*
 * Keeps the module's single set of hooks in a function-local static, built on first use, and
 * fetches the shared connection anew on each call.
 */
#include "ledger/pdv/Okruzenje.h"

#include "framework/ShellHooks.h"

#include <stdexcept>

namespace ledger::pdv {

Okruzenje& okruzenje() {
    static Okruzenje o;
    return o;
}

ado::TADOConnection& veza() {
    if (!framework::shellHooks().connMain)
        throw std::logic_error("ledger::pdv: no connection (ShellHooks::connMain)");
    return *framework::shellHooks().connMain;
}

} // namespace ledger::pdv
