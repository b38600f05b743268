/*
 * Formats numbers by Delphi-style masks and reads them back from text. Both FormatFloat overloads
 * turn their value into a Decimal, a string of decimal digits with a point position, and
 * formatDecimal then picks a mask section, rounds the digits and lays them out. Because rounding
 * happens on decimal digits, a double such as 1.005, stored slightly below that, still rounds to
 * 1.01. Reading first rewrites the text into C notation, which strtold or Currency::parse then
 * takes.
 */
#include "platform/rtl/FormatFloat.h"

#include "platform/rtl/Errors.h"
#include "platform/rtl/Rounding.h"

#include <QVarLengthArray>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace rtl {

namespace {

// A non-negative decimal number: 0.d1d2d3... x 10^point, digits without leading zeros.
struct Decimal {
    // The sign is kept apart from the digits. 123.45 is "12345" with point 3, 0.05 is "5" with
    // point -1, and zero has count 0. The digits are not null-terminated, so count is the only
    // limit.
    bool negative = false;
    char digits[48];
    int count = 0;
    int point = 0;
};

void decimalFromCurrency(Currency c, Decimal& d) {
    const int64_t raw = c.raw();
    d.negative = raw < 0;
    uint64_t a = d.negative ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    char tmp[24];
    int n = 0;
    while (a > 0) {
        // Digits come out lowest first and are reversed below. The amount never passes through
        // floating point, so all its digits are exact.
        tmp[n++] = static_cast<char>('0' + a % 10);
        a /= 10;
    }
    d.count = n;
    for (int i = 0; i < n; ++i)
        d.digits[i] = tmp[n - 1 - i];
    // The last four digits are decimals: raw 12345 has five digits and point 1, which reads as
    // 1.2345.
    d.point = n - 4;
}

void decimalStrip(Decimal& d, int n) {
    int first = 0;
    // A dropped leading zero shifts the point, a dropped trailing one does not: "00120" with point
    // 3 becomes "12" with point 1, still 1.2.
    while (first < n && d.digits[first] == '0') {
        ++first;
        --d.point;
    }
    if (first > 0) {
        std::memmove(d.digits, d.digits + first, static_cast<size_t>(n - first));
        n -= first;
    }
    while (n > 0 && d.digits[n - 1] == '0')
        --n;
    d.count = n;
}

// 15 significant digits through printf: the reference conversion.
void decimalFromFloatPrintf(long double a, Decimal& d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", a);
    int n = 0;
    const char* p = buf;
    // Collecting only digits skips the decimal point whatever character the C locale uses for it.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits[n++] = *p;
    const int exp = *p == 'e' ? std::atoi(p + 1) : 0;
    // printf puts one digit before the point and Decimal none, hence the extra one: 1.234e+02
    // gives point 3.
    d.point = exp + 1;
    decimalStrip(d, n);
}

// With a 64-bit mantissa, as in x87 long double, each of these powers is exact, since 5^27 is
// still below 2^64.
constexpr long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                  1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// 15 significant digits: the precision of a double, so typed values read as typed.
void decimalFromFloat(long double v, Decimal& d) {
    // signbit also marks negative zero; formatDecimal drops the minus again when no digits are
    // left.
    d.negative = std::signbit(v);
    const long double a = std::fabs(v);
    if (a == 0) {
        d.count = 0;
        d.point = 0;
        return;
    }
    // Amounts from 1e-12 to 1e15 are scaled to a 15-digit integer in long double, which holds
    // them exactly enough; anything else goes through printf.
    if (a < 1e-12L || a >= 1e15L) {
        decimalFromFloatPrintf(a, d);
        return;
    }
    // decimal exponent: 10^e <= a < 10^(e+1), from the table (a lies in 1e-12 .. 1e15)
    int e = 14;
    while (e > 0 && a < kPow10[e])
        --e;
    if (a < 1) {
        e = -1;
        while (e > -12 && a * kPow10[-e] < 1)
            --e;
    }
    // The second attempt corrects an exponent that is off by one. 9.9999999999999999 scales to
    // 10^15 after rounding, one digit too many, so e goes from 0 to 1 and the digits become "1"
    // with point 2. If that leaves the table's range or still does not fit, printf takes over.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = 14 - e; // 0..26
        if (k < 0 || k > 26)
            break;
        const long double scaled = a * kPow10[k];
        const unsigned long long m = static_cast<unsigned long long>(std::llroundl(scaled));
        if (m >= 1000000000000000ULL) {
            ++e;
            continue;
        }
        if (m < 100000000000000ULL) {
            --e;
            continue;
        }
        unsigned long long x = m;
        for (int i = 14; i >= 0; --i) {
            d.digits[i] = static_cast<char>('0' + x % 10);
            x /= 10;
        }
        d.point = e + 1;
        decimalStrip(d, 15);
        return;
    }
    decimalFromFloatPrintf(a, d);
}

// Rounds to `decimals` digits after the point, halves away from zero.
void roundDecimal(Decimal& d, int decimals) {
    // Number of leading digits that survive: for 2.675 to two decimals it is 1 + 2 = 3, and the
    // next digit, 5, turns "267" into "268".
    const int keep = d.point + decimals;
    if (keep >= d.count)
        return;
    // The first digit lies more than one place beyond the last kept decimal, so the value is under
    // a tenth of that unit and rounds to zero.
    if (keep < 0) {
        d.count = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            --i;
        // All kept digits were nines, or none were kept: 9.99 to one decimal becomes "1" with
        // point 2, and 0.06 becomes "1" with point 0.
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.point;
            return;
        }
        ++d.digits[i];
        // The nines passed over have turned into zeros and are simply cut off.
        d.count = i + 1;
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
}

struct Section {
    // Both views point into the caller's mask, which must outlive the section.
    QStringView prefix; // literal text as written in the mask (quotes still in)
    QStringView suffix;
    int intZeros = 0;
    int decZeros = 0;
    int decMax = 0;
    bool thousands = false;
    bool empty = true;
};

Section parseSection(QStringView s) {
    Section sec;
    int first = -1, last = -1;
    bool inDecimals = false;
    bool seenZero = false;
    QChar quote;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == '0' || c == '#') {
            if (first < 0)
                first = i;
            last = i;
            if (inDecimals) {
                ++sec.decMax;
                // Decimals are compulsory up to the last "0", so "0.0#0#" requires three and
                // allows four.
                if (c == '0')
                    sec.decZeros = sec.decMax;
            } else if (c == '0' || seenZero) {
                // After the first "0" each further integer placeholder counts as compulsory, even
                // "#".
                seenZero = true;
                ++sec.intZeros;
            }
        } else if (c == '.' && first >= 0 && !inDecimals) {
            inDecimals = true;
            // The point belongs to the number pattern, so a mask such as "0." does not leave it in
            // the suffix.
            last = i;
        } else if (c == ',' && first >= 0 && !inDecimals) {
            sec.thousands = true;
        }
    }
    sec.empty = s.isEmpty();
    if (first < 0) {
        sec.prefix = s;
        return sec;
    }
    sec.prefix = s.first(first);
    sec.suffix = s.sliced(last + 1);
    return sec;
}

using FormatBuffer = QVarLengthArray<QChar, 96>;

void appendLiteral(FormatBuffer& out, QStringView lit) {
    QChar quote;
    for (QChar c : lit) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out.append(c);
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else {
            out.append(c);
        }
    }
}

QString formatDecimal(QStringView mask, Decimal d, const FormatSettings& fs) {
    // sections, split at ";" outside quotes
    QStringView sections[3];
    int nsec = 0, start = 0;
    QChar quote;
    // The pass at i == mask.size() closes the last section, even after an unclosed quote, so the
    // first section is always set. Text after a third section is ignored.
    for (int i = 0; i <= mask.size() && nsec < 3; ++i) {
        if (i < mask.size()) {
            const QChar c = mask[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == '\'' || c == '"') {
                quote = c;
                continue;
            }
            if (c != ';')
                continue;
        }
        sections[nsec++] = mask.sliced(start, i - start);
        start = i + 1;
    }
    Section sec = parseSection(sections[0]);
    bool writeMinus = d.negative;
    const bool isZero = d.count == 0;
    // A section of its own replaces the automatic minus: -5 under "0;(0)" gives "(5)". An empty
    // section falls back to the first, where a negative number keeps its minus.
    if (isZero && nsec >= 3 && !sections[2].isEmpty()) {
        sec = parseSection(sections[2]);
        writeMinus = false;
    } else if (d.negative && nsec >= 2 && !sections[1].isEmpty()) {
        sec = parseSection(sections[1]);
        writeMinus = false;
    }
    roundDecimal(d, sec.decMax);
    // A value rounded away to nothing loses its sign: -0.004 under "0.00" prints "0.00", not
    // "-0.00".
    if (d.count == 0)
        writeMinus = false;

    FormatBuffer out;
    if (writeMinus)
        out.append(QLatin1Char('-'));
    appendLiteral(out, sec.prefix);

    // integer digits
    const int intDigits = d.point > 0 ? d.point : 0;
    const int width = std::max(intDigits, sec.intZeros);
    for (int i = 0; i < width; ++i) {
        // Negative while padding: 5 under "000" has width 3 and one digit, so pos runs -2, -1, 0
        // and gives "005". Positions past count are zeros that were stripped, as in 1200 held as
        // "12".
        const int pos = i - (width - intDigits); // index into the integer digits
        QChar c = '0';
        if (pos >= 0 && pos < d.count)
            c = QLatin1Char(d.digits[pos]);
        out.append(c);
        // Counting the digits still to come places separators from the right, so 1234567 is split
        // after the 1 and after the 4.
        const int remaining = width - 1 - i;
        if (sec.thousands && remaining > 0 && remaining % 3 == 0)
            out.append(fs.ThousandSeparator);
    }
    // decimal digits
    int decCount = std::max(d.count - d.point, 0);
    if (decCount > sec.decMax)
        decCount = sec.decMax;
    // Compulsory decimals extend the stored ones: 1.5 under "0.00" has one and gets a second,
    // written as "0".
    decCount = std::max(decCount, sec.decZeros);
    if (decCount > 0) {
        out.append(fs.DecimalSeparator);
        for (int k = 0; k < decCount; ++k) {
            // Negative for zeros right after the point: 0.05 has point -1, so the first decimal is
            // a filled-in "0" and the second is the 5.
            const int pos = d.point + k;
            out.append((pos >= 0 && pos < d.count) ? QChar(QLatin1Char(d.digits[pos])) : QChar(u'0'));
        }
    }
    appendLiteral(out, sec.suffix);
    return QString(out.constData(), out.size());
}

// Rewrites the text into C notation ('.' point, no blanks around); false when a character
// is out of place.
bool toCNotation(QStringView text, const FormatSettings& fs, bool allowExponent, char* buf, int cap) {
    QStringView t = text.trimmed();
    int n = 0, digits = 0;
    bool point = false, exponent = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        char o = 0;
        // Only listed characters pass, which keeps out forms strtold would accept, such as "inf",
        // "nan" and hexadecimal. Thousand separators are refused too.
        if (c >= '0' && c <= '9') {
            o = static_cast<char>(c.unicode());
            if (!exponent)
                ++digits;
        } else if ((c == '+' || c == '-') && (i == 0 || (exponent && (t[i - 1] == 'e' || t[i - 1] == 'E')))) {
            o = static_cast<char>(c.unicode());
        } else if (c == fs.DecimalSeparator && !point && !exponent) {
            point = true;
            o = '.';
        } else if (allowExponent && (c == 'e' || c == 'E') && !exponent && digits > 0) {
            exponent = true;
            o = 'e';
        } else {
            return false;
        }
        // One place stays free for the terminating null; longer text counts as unreadable.
        if (n >= cap - 1)
            return false;
        buf[n++] = o;
    }
    buf[n] = 0;
    if (digits == 0)
        return false;
    // Refuses an exponent without digits, such as "1e" or "1e+".
    if (exponent && !(buf[n - 1] >= '0' && buf[n - 1] <= '9'))
        return false;
    return true;
}

} // namespace

QString FormatFloat(QStringView mask, long double value, const FormatSettings& fs) {
    // NaN and infinity have no digits to lay out, so they return fixed words and the mask is not
    // consulted.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    Decimal d;
    decimalFromFloat(value, d);
    return formatDecimal(mask, d, fs);
}

QString FormatFloat(QStringView mask, Currency value, const FormatSettings& fs) {
    Decimal d;
    decimalFromCurrency(value, d);
    return formatDecimal(mask, d, fs);
}

bool TryStrToFloat(QStringView text, long double& value, const FormatSettings& fs) {
    char buf[128];
    if (!toCNotation(text, fs, true, buf, sizeof buf))
        return false;
    char* end = nullptr;
    const long double v = std::strtold(buf, &end);
    // Infinity here means the number was too large for long double, as the word itself cannot get
    // this far.
    if (end == buf || *end != 0 || std::isinf(v))
        return false;
    value = v;
    return true;
}

long double StrToFloat(QStringView text, const FormatSettings& fs) {
    long double v = 0;
    if (!TryStrToFloat(text, v, fs))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

bool TryStrToCurr(QStringView text, Currency& value, const FormatSettings& fs) {
    char buf[128];
    // Exponents are refused because Currency::parse does not read them. The text goes to it
    // directly, without a binary step, and extra decimals are rounded there.
    if (!toCNotation(text, fs, false, buf, sizeof buf))
        return false;
    const auto c = Currency::parse(QString::fromLatin1(buf));
    if (!c)
        return false;
    value = *c;
    return true;
}

const QString& amountMask(int n) {
    static const QString masks[] = {"###,###,###,##0",       "###,###,###,##0.0",    "###,###,###,##0.00",
                                    "###,###,###,##0.000",   "###,###,###,##0.0000", "###,###,###,##0.00000",
                                    "###,###,###,##0.000000"};
    if (n <= 0)
        return masks[0];
    if (n < static_cast<int>(std::size(masks)))
        return masks[n];
    // The returned reference stays valid, but its text changes with the next call for more than
    // six decimals on the same thread. Copy it if it must last longer.
    thread_local QString other;
    other = QStringLiteral("###,###,###,##0.") + QString(n, '0');
    return other;
}

QString FormatAmount(long double value, int n) {
    // Built once on the first call; the user's own settings play no part in these amounts.
    static const FormatSettings croatian = croatianFormatSettings();
    return FormatFloat(amountMask(n), RoundTo(n, value), croatian);
}

} // namespace rtl
