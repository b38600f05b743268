#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

namespace rtl {

// Products of two amounts of ten-thousandths (and the numerators of interest and template
// factors) need more than 64 bits; GCC and clang's 128-bit integer holds them exactly.
__extension__ typedef __int128 Int128;

// Fixed-point money and quantity: a 64-bit integer of ten-thousandths, as numeric(19,4)
// in the database. Never a double on the way between the database and the screen.
class Currency {
public:
    static constexpr int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    static constexpr Currency fromInt(int64_t units) { return fromRaw(units * kScale); }
    // Nearest value to d (halves away from zero).
    static Currency fromDouble(double d);
    // Parses "-1234.5678" (SQL form: '.' decimal point, no thousands). Digits past the
    // fourth decimal are rounded half away from zero. Empty or malformed text gives nullopt.
    static std::optional<Currency> parse(const QString& sqlText);

    constexpr int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / kScale; }
    // SQL form with exactly four decimals: "-1234.5000".
    QString toSqlString() const;

    // Rounded to `decimals` places (negative: to tens, hundreds ...), halves away from zero.
    // Four or more places leave the value as it is. Throws std::overflow_error when the
    // result leaves the range.
    Currency roundedTo(int decimals) const;
    // The integer part, truncated toward zero.
    constexpr int64_t truncated() const { return raw_ / kScale; }
    constexpr bool hasFraction() const { return raw_ % kScale != 0; }

    constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    constexpr Currency operator-() const { return fromRaw(-raw_); }
    Currency& operator+=(Currency o) {
        raw_ += o.raw_;
        return *this;
    }
    Currency& operator-=(Currency o) {
        raw_ -= o.raw_;
        return *this;
    }
    // Products and quotients are rounded to four decimals half away from zero.
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    constexpr auto operator<=>(const Currency&) const = default;

private:
    int64_t raw_ = 0;
};

} // namespace rtl

Q_DECLARE_METATYPE(rtl::Currency)
