#include "platform/rtl/Rounding.h"

#include "platform/rtl/Errors.h"

#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace rtl {

long double roundHalfEven(long double value) {
    // rintl rounds in the current mode; the default mode is to nearest, ties to even. It gives
    // what nearbyintl gives, only without keeping the inexact flag clear (nothing here reads
    // it), which costs nearbyintl the saving and restoring of the whole floating-point state:
    // fifty times the rounding itself, on every amount rounded.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    long double r = std::rintl(value);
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

long double RoundTo(int n, long double value) {
    if (n < -20 || n > 20)
        throw std::invalid_argument("ZaokruziNa: broj decimala mora biti između -20 i 20");
    const long double v = value > 0 ? value + 1e-10L : value - 1e-10L;
    long double f = 1;
    for (int i = 0; i < (n < 0 ? -n : n); ++i)
        f *= 10;
    const long double r = n >= 0 ? roundHalfEven(v * f) / f : roundHalfEven(v / f) * f;
    return r == 0 ? 0.0L : r;
}

} // namespace rtl
