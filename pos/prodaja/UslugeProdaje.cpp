/*
 * Hands every caller one shared set of sale hooks, built on first use.
 */
#include "pos/prodaja/UslugeProdaje.h"

namespace pos::prodaja {

UslugeProdaje& uslugeProdaje() {
    static UslugeProdaje u;
    return u;
}

} // namespace pos::prodaja
