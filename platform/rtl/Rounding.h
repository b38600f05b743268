#pragma once

#include <cstdint>

namespace rtl {

// Delphi's Round: to the nearest integer, halves to the even neighbour.
// Throws EConvertError when the value does not fit in 64 bits.
int64_t Round(long double value);

// Halves-to-even rounding that stays in long double (no range limit); never gives -0.
long double roundHalfEven(long double value);

// Rounds to n decimals (-20..20): moved 1e-10 away from zero, then halves to even, so a
// value on a decimal half rounds away from zero. Another n throws std::invalid_argument.
long double RoundTo(int n, long double value);

} // namespace rtl
