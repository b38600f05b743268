/*
 * Holds the one shared services object, built on first call.
 */
#include "pos/sale/UslugeProdaje.h"

namespace pos {

UslugeProdaje& uslugeProdaje() {
    static UslugeProdaje u;
    return u;
}

} // namespace pos
