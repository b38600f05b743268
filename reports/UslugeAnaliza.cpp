#include "reports/UslugeAnaliza.h"

namespace sales::analize {

UslugeAnaliza& uslugeAnaliza() {
    static UslugeAnaliza u;
    return u;
}

} // namespace sales::analize
