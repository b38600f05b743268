/*
 * Keeps one shared set of hooks, created on the first call.
 */
#include "masterdata/UslugePartnera.h"

namespace masterdata {

UslugePartnera& uslugePartnera() {
    static UslugePartnera u;
    return u;
}

} // namespace masterdata
