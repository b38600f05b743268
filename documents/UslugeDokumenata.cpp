/*
 * Holds the one shared hook set, created on the first call.
 */
#include "documents/UslugeDokumenata.h"

namespace documents {

UslugeDokumenata& uslugeDokumenata() {
    static UslugeDokumenata usluge;
    return usluge;
}

} // namespace documents
