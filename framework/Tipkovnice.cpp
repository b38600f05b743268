/*
 * Keeps one shared set of hooks, created on first use.
 */
#include "framework/Tipkovnice.h"

namespace framework {

TipkovniceHooks& tipkovnice() {
    static TipkovniceHooks h;
    return h;
}

} // namespace framework
