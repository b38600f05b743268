#pragma once

#include <cstdint>

namespace rtl {

// Delphi's Round: to the nearest integer, halves to the even neighbour.
// Throws EConvertError when the value does not fit in 64 bits.
int64_t Round(long double value);

// Halves-to-even rounding that stays in long double (no range limit); never gives -0.
long double roundHalfEven(long double value);

} // namespace rtl
