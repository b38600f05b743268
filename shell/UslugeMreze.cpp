/*
 * Holds the single set of network hooks, built on the first call and shared by all who ask for it.
 */
#include "shell/UslugeMreze.h"

namespace shell {

UslugeMreze& uslugeMreze() {
    static UslugeMreze u;
    return u;
}

} // namespace shell
