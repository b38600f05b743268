#include "masterdata/UslugePartnera.h"

namespace sales {

UslugePartnera& uslugePartnera() {
    static UslugePartnera u;
    return u;
}

} // namespace sales
