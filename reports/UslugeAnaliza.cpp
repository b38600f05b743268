/*
 * Keeps one set of hooks for the whole program, built on the first call.
 */
#include "reports/UslugeAnaliza.h"

namespace reports {

UslugeAnaliza& uslugeAnaliza() {
    static UslugeAnaliza u;
    return u;
}

} // namespace reports
