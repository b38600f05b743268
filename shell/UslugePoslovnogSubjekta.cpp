/*
 * Keeps the one set of business-entity hooks, created when first asked for.
 */
#include "shell/UslugePoslovnogSubjekta.h"

namespace shell {

UslugePoslovnogSubjekta& uslugePoslovnogSubjekta() {
    static UslugePoslovnogSubjekta u;
    return u;
}

} // namespace shell
