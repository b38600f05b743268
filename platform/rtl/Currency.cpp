/*
 * Does fixed-point arithmetic, parsing and printing on raw counts of ten-thousandths.
 * Multiplication and division share one 128-bit helper, while rounding takes a 64-bit path for
 * zero to three decimals and a 128-bit one for tens, hundreds and so on. The rounding steps work
 * on the magnitude and put the sign back last, so a value and its negative end up equally far from
 * zero. Bad text yields an empty optional, whereas roundedTo and division report failure by
 * throwing.
 */
#include "platform/rtl/Currency.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace rtl {

namespace {

// a * b / d rounded half away from zero, in 128-bit so no product overflows.
int64_t mulDivRound(int64_t a, int64_t b, int64_t d) {
    const Int128 n = static_cast<Int128>(a) * b;
    const bool negative = (n < 0) != (d < 0);
    Int128 un = n < 0 ? -n : n;
    const Int128 ud = d < 0 ? -static_cast<Int128>(d) : d;
    Int128 q = un / ud;
    if ((un % ud) * 2 >= ud)
        ++q;
    return static_cast<int64_t>(negative ? -q : q);
}

} // namespace

Currency Currency::fromDouble(double d) {
    return fromRaw(static_cast<int64_t>(std::llround(d * kScale)));
}

std::optional<Currency> Currency::parse(const QString& text) {
    const QString s = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    Int128 units = 0;
    int digits = 0;
    while (i < s.size() && s[i].isDigit()) {
        units = units * 10 + s[i].digitValue();
        // Checked after each digit, so a very long run of digits is refused long before the
        // accumulator itself could overflow.
        if (units > INT64_MAX / kScale)
            return std::nullopt;
        ++i;
        ++digits;
    }
    int64_t frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i].isDigit()) {
            // Four digits build the fraction and the fifth only decides the rounding; later ones
            // must be digits but change nothing. "1.23456" gives 2345 plus 1, and "0.99995"
            // carries over to 1.0000.
            if (fracDigits < 4) {
                frac = frac * 10 + s[i].digitValue();
            } else if (fracDigits == 4) {
                roundUp = s[i].digitValue() >= 5;
            }
            ++fracDigits;
            ++digits;
            ++i;
        }
    }
    if (i != s.size() || digits == 0)
        return std::nullopt;
    for (int k = std::min(fracDigits, 4); k < 4; ++k)
        frac *= 10;
    int64_t raw = static_cast<int64_t>(units) * kScale + frac + (roundUp ? 1 : 0);
    return fromRaw(negative ? -raw : raw);
}

QString Currency::toSqlString() const {
    const bool negative = raw_ < 0;
    // Negating in unsigned arithmetic also covers INT64_MIN, whose magnitude has no signed 64-bit
    // form.
    const uint64_t a = negative ? 0 - static_cast<uint64_t>(raw_) : static_cast<uint64_t>(raw_);
    return QString("%1%2.%3").arg(negative ? "-" : "").arg(a / kScale).arg(a % kScale, 4, 10, QChar('0'));
}

Currency Currency::roundedTo(int decimals) const {
    if (decimals >= 4)
        return *this;
    if (decimals >= 0) {
        // To 0..3 decimals, in 64 bits: a report rounds every amount of its many rows.
        static constexpr std::uint64_t kUnits[] = {10000, 1000, 100, 10};
        // For two decimals the unit is 100: raw 12350 gives 123 remainder 50, rounds up to 124 and
        // returns raw 12400.
        const std::uint64_t unit = kUnits[decimals];
        const bool negative = raw_ < 0;
        const std::uint64_t a =
            negative ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
        std::uint64_t q = a / unit;
        if ((a % unit) * 2 >= unit)
            ++q;
        const std::uint64_t r = q * unit;
        const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
        if (r > limit)
            throw std::overflow_error("Currency overflow");
        return fromRaw(negative ? static_cast<int64_t>(0 - r) : static_cast<int64_t>(r));
    }
    Int128 unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    // From 10^20 on, half a unit exceeds any raw value, so the result is zero.
    if (unit > static_cast<Int128>(INT64_MAX) * 10)
        return Currency();
    const Int128 v = raw_;
    const Int128 a = v < 0 ? -v : v;
    Int128 q = a / unit;
    if ((a % unit) * 2 >= unit)
        ++q;
    const Int128 r = (v < 0 ? -q : q) * unit;
    if (r > INT64_MAX || r < INT64_MIN)
        throw std::overflow_error("Currency overflow");
    return fromRaw(static_cast<int64_t>(r));
}

Currency Currency::operator*(Currency o) const {
    // The product carries the scale twice, so one is divided out: 15000 * 22500 / 10000 = 33750,
    // that is 1.5 * 2.25 = 3.375.
    return fromRaw(mulDivRound(raw_, o.raw_, kScale));
}

Currency Currency::operator/(Currency o) const {
    if (o.raw_ == 0)
        throw std::domain_error("Division by zero");
    return fromRaw(mulDivRound(raw_, kScale, o.raw_));
}

} // namespace rtl
