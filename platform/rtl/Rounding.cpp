#include "platform/rtl/Rounding.h"

#include "platform/rtl/Errors.h"

#include <cfenv>
#include <cmath>

namespace rtl {

long double roundHalfEven(long double value) {
    // nearbyintl rounds in the current mode; the default mode is to nearest, ties to even.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    long double r = std::nearbyintl(value);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    return r == 0 ? 0.0L : r;
}

int64_t Round(long double value) {
    const long double r = roundHalfEven(value);
    if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L))
        throw EConvertError(QStringLiteral("Invalid floating point operation"));
    return static_cast<int64_t>(r);
}

} // namespace rtl
