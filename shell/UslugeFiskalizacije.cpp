#include "shell/UslugeFiskalizacije.h"

namespace shell {

UslugeFiskalizacije& uslugeFiskalizacije() {
    static UslugeFiskalizacije u;
    return u;
}

} // namespace shell
