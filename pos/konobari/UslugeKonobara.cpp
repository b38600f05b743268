/*
 * One hook set for the process, built on the first call.
 */
#include "pos/konobari/UslugeKonobara.h"

namespace pos::konobari {

UslugeKonobara& uslugeKonobara() {
    static UslugeKonobara u;
    return u;
}

} // namespace pos::konobari
