/*
 * Checks rounding, number formatting and reading, fixed-point amounts and the windows-1250
 * conversion. Most tests walk a table of inputs and expected results, with the failing case named
 * in the message. Two go further: one compares formatted doubles with text built by integer
 * arithmetic, the other moves special letters through every position of an ASCII run. Formatting
 * and reading get the constant Croatian settings, so a change to the process-wide ones cannot
 * alter a result.
 */
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"

#include <QRandomGenerator>
#include <cfenv>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

using rtl::Currency;

namespace {

const rtl::FormatSettings hr = rtl::croatianFormatSettings();

TEST(Round, HalvesGoToTheEvenNeighbour) {
    // The last case is a tie between 1e15 and 1e15 + 1, and the even one wins. The values just
    // beside 2.5 show that only an exact half goes to the even neighbour.
    struct Case {
        long double in;
        int64_t out;
    } cases[] = {{0.5L, 0},   {1.5L, 2},    {2.5L, 2},    {-0.5L, 0},     {-1.5L, -2},
                 {-2.5L, -2}, {2.4999L, 2}, {2.5001L, 3}, {-2.5001L, -3}, {1e15L + 0.5L, 1000000000000000}};
    // Whatever rounding mode the thread is in (a library may leave another), and it stays so.
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        // The mode belongs to the thread, so it is put back at the end of each pass. The checks
        // between are EXPECT, not ASSERT: a failed one does not leave the test before that.
        std::fesetround(mode);
        for (const auto& c : cases)
            EXPECT_EQ(rtl::Round(c.in), c.out) << static_cast<double>(c.in) << " mode " << mode;
        EXPECT_EQ(std::fegetround(), mode);
        std::fesetround(FE_TONEAREST);
    }
    // 1e30 is far past the 64-bit limit of about 9.22e18.
    EXPECT_THROW(rtl::Round(1e30L), rtl::EConvertError);
    // The sign bit is tested because -0 and 0 compare equal. Rounding -0.4 alone would give -0.
    EXPECT_FALSE(std::signbit(rtl::roundHalfEven(-0.4L)));
}

TEST(FormatFloat, MasksAsDelphiWritesThem) {
    // Each row is a mask, a value and the text expected under Croatian settings. With #.## the
    // value 0.5 loses both its leading zero and its unused second decimal, giving ,5. In a mask
    // with sections the negative one writes its own sign: (0.00) turns -3 into (3,00) with no
    // minus.
    struct Case {
        const char* mask;
        long double value;
        const char* out;
    } cases[] = {
        {"###,###,###,##0.00", 1234567.5L, "1.234.567,50"},
        {"###,###,###,##0", 1234567.5L, "1.234.568"},
        {"###,###,###,##0.0", -1234.5L, "-1.234,5"},
        {"###,###,###,##0.00", 0.0L, "0,00"},
        {"###,###,###,##0.00", -0.001L, "0,00"}, // rounds to zero: no sign
        {"###,###,###,##0.00", 2.345L, "2,35"},  // reads as typed, half away from zero
        {"###,###,###,##0.00", -2.345L, "-2,35"},
        {"###,###,###,##0.00", 999.995L, "1.000,00"}, // carry through every digit
        {"###,###,###,##0.00", 1234567890123.0L, "1.234.567.890.123,00"},
        {"0.00", 0.5L, "0,50"},
        {"#.##", 0.5L, ",5"},
        {"0.0#", 1.5L, "1,5"},
        {"0.0#", 1.567L, "1,57"},
        {"000", 7.0L, "007"},
        {"#,##0", 999.0L, "999"},
        {"#,##0", 1000.0L, "1.000"},
        {"0.00 \"kn\"", 3.0L, "3,00 kn"},
        {"0.00;(0.00)", -3.0L, "(3,00)"},
        {"0.00;-0.00;\"nula\"", 0.0L, "nula"},
        {"###,###,###,##0.0000", 0.00005L, "0,0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FormatFloat(QString::fromUtf8(c.mask), c.value, hr), QString::fromUtf8(c.out))
            << c.mask << " " << static_cast<double>(c.value);
}

// Amounts typed with up to 15 significant digits and stored in a double are written as typed.
TEST(FormatFloat, DoublesReadAsTyped) {
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    QRandomGenerator rng(42);
    for (int i = 0; i < 200000; ++i) {
        // The upper bound is exclusive: 1 to 15 digits, the most that a double is read at.
        const int digits = rng.bounded(1, 16);
        qint64 limit = 1;
        for (int k = 0; k < digits; ++k)
            limit *= 10;
        const qint64 units = rng.bounded(limit);
        // Between 0 and 6 decimals, and no more than there are digits.
        const int decimals = rng.bounded(0, std::min(digits, 6) + 1);
        qint64 scale = 1;
        for (int k = 0; k < decimals; ++k)
            scale *= 10;
        // Both numbers are below 2^53 and so exact as doubles. The single division then gives the
        // double nearest to the decimal, the same one that reading the typed text would give.
        const double value = static_cast<double>(units) / static_cast<double>(scale);
        // Integer division keeps the expected text free of floating point: 12345 over 1000 is 12
        // and 345, so 12,345. The padding matters for small remainders: 7 over 100 is 0,07.
        QString expected = QString::number(units / scale);
        if (decimals > 0)
            expected += ',' + QString::number(units % scale).rightJustified(decimals, '0');
        const QString mask = decimals > 0 ? "0." + QString(decimals, '0') : "0";
        ASSERT_EQ(rtl::FormatFloat(mask, static_cast<long double>(value), hr), expected)
            << units << "/" << scale;
        // The same digits with a minus in front, except for zero, which takes no sign.
        ASSERT_EQ(rtl::FormatFloat(mask, -static_cast<long double>(value), hr),
                  units == 0 ? expected : "-" + expected);
    }
    // A value past the 64-bit range is still written digit by digit, and one far below 1 keeps its
    // place among fifteen decimals.
    EXPECT_EQ(rtl::FormatFloat(u"0.00", 1e20L, hr), "100000000000000000000,00");
    EXPECT_EQ(rtl::FormatFloat(u"0.000000000000000", 1e-13L, hr), "0,000000000000100");
}

TEST(FormatFloat, CurrencyIsExact) {
    // The raw value counts ten-thousandths: 23450 is 2.3450 and rounds to 2,35, while 23449 stays
    // at 2,34. The row with 15 has more decimals in the mask than an amount holds, so zeros fill
    // the rest.
    struct Case {
        const char* mask;
        int64_t raw;
        const char* out;
    } cases[] = {
        {"###,###,###,##0.00", 23450, "2,35"},
        {"###,###,###,##0.00", -23450, "-2,35"},
        {"###,###,###,##0.00", 23449, "2,34"},
        {"###,###,###,##0", 922337203685477, "92.233.720.369"},
        {"###,###,###,##0.0000", INT64_MAX, "922.337.203.685.477,5807"},
        {"###,###,###,##0.0000", INT64_MIN + 1, "-922.337.203.685.477,5807"},
        {"###,###,###,##0.000000", 15, "0,001500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FormatFloat(QString::fromUtf8(c.mask), Currency::fromRaw(c.raw), hr),
                  QString::fromUtf8(c.out))
            << c.mask << " " << c.raw;
}

TEST(StrToFloat, ReadsWithTheGivenSettings) {
    long double v = 0;
    EXPECT_TRUE(rtl::TryStrToFloat(u" 12,5 ", v, hr));
    EXPECT_EQ(v, 12.5L);
    EXPECT_TRUE(rtl::TryStrToFloat(u"-1,5e3", v, hr));
    EXPECT_EQ(v, -1500.0L);
    // The dot is the thousands separator here, so both 1.234,56 and 12.5 are refused. A sign, a
    // separator or an exponent mark without digits is no number either.
    for (const char16_t* bad : {u"", u"1.234,56", u"12.5", u"1,2,3", u"abc", u"-", u",", u"1e", u"1 2"})
        EXPECT_FALSE(rtl::TryStrToFloat(bad, v, hr)) << QString::fromUtf16(bad).toStdString();
    EXPECT_THROW(rtl::StrToFloat(u"x", hr), rtl::EConvertError);
    Currency c;
    EXPECT_TRUE(rtl::TryStrToCurr(u"1234,56789", c, hr));
    // 1234,56789 is 12345678.9 ten-thousandths, rounded to 12345679.
    EXPECT_EQ(c.raw(), 12345679);
    EXPECT_FALSE(rtl::TryStrToCurr(u"1e3", c, hr));
}

TEST(Currency, RoundedToHalvesAwayFromZero) {
    // Raw values are ten-thousandths, so 5000 to 0 decimals is 0.5 and becomes 1, raw 10000. A
    // negative count rounds to tens, hundreds and so on: 15000000 is 1500, which to thousands
    // gives 2000. Four or more decimals change nothing.
    struct Case {
        int64_t raw;
        int decimals;
        int64_t out;
    } cases[] = {{23450, 2, 23500},
                 {-23450, 2, -23500},
                 {23449, 2, 23400},
                 {5000, 0, 10000},
                 {-5000, 0, -10000},
                 {4999, 0, 0},
                 {12345678, -2, 12000000},
                 {15000000, -3, 20000000},
                 {12345, 4, 12345},
                 {12345, 9, 12345},
                 {INT64_MAX, -30, 0},
                 {12355, 3, 12360},
                 {-12355, 3, -12360},
                 {12354, 1, 12000},
                 {-1500, 1, -2000},
                 {-1499, 1, -1000},
                 {INT64_MIN + 5808, 0, INT64_MIN + 5808}};
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromRaw(c.raw).roundedTo(c.decimals).raw(), c.out) << c.raw << " " << c.decimals;
    // The largest amount ends in .5807, so the next whole unit up does not fit in 64 bits.
    EXPECT_THROW(Currency::fromRaw(INT64_MAX).roundedTo(0), std::overflow_error);
    EXPECT_THROW(Currency::fromRaw(INT64_MIN).roundedTo(0), std::overflow_error);
    EXPECT_THROW(Currency::fromRaw(INT64_MIN).roundedTo(3), std::overflow_error);
    // Truncation goes toward zero: -2.5 gives -2, not -3.
    EXPECT_EQ(Currency::fromRaw(-25000).truncated(), -2);
    EXPECT_TRUE(Currency::fromRaw(25000).hasFraction());
    EXPECT_FALSE(Currency::fromRaw(20000).hasFraction());
}

TEST(Currency, RoundedToAtTheEndsOfTheRange) {
    // Amounts that round to the last whole unit of each step below the largest and above the
    // smallest amount, and the first ones past it that cannot be held (nullopt: overflow).
    struct Case {
        // The rounding step in raw units is 10 for 3 decimals, 100 for 2, 1000 for 1 and 10000 for
        // 0. INT64_MAX ends in 5807: less 3 it ends in 5804 and drops to 5800, less 2 it ends in
        // 5805 and would need 5810, past the limit.
        int64_t raw;
        int decimals;
        std::optional<int64_t> out;
    } cases[] = {
        {5, 3, 10},
        {-5, 3, -10},
        {4, 3, 0},
        {-4, 3, 0},
        {50, 2, 100},
        {-50, 2, -100},
        {49, 2, 0},
        {-500, 1, -1000},
        {499, 1, 0},
        {0, 0, 0},
        {INT64_MAX - 3, 3, 9223372036854775800},
        {INT64_MAX - 2, 3, std::nullopt},
        {INT64_MIN + 4, 3, -9223372036854775800},
        {INT64_MIN + 3, 3, std::nullopt},
        {INT64_MAX, 2, 9223372036854775800},
        {9223372036854775750, 2, 9223372036854775800},
        {INT64_MIN, 2, -9223372036854775800},
        {INT64_MAX - 308, 1, 9223372036854775000},
        {INT64_MAX - 307, 1, std::nullopt},
        {INT64_MIN + 309, 1, -9223372036854775000},
        {INT64_MIN, 1, std::nullopt},
        {INT64_MAX - 808, 0, 9223372036854770000},
        {INT64_MAX - 807, 0, std::nullopt},
        {INT64_MIN + 809, 0, -9223372036854770000},
        {INT64_MIN + 808, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.raw) + " to " + std::to_string(c.decimals));
        // An expected value means the result must fit; none means the call must throw.
        if (c.out)
            EXPECT_EQ(Currency::fromRaw(c.raw).roundedTo(c.decimals).raw(), *c.out);
        else
            EXPECT_THROW(Currency::fromRaw(c.raw).roundedTo(c.decimals), std::overflow_error);
    }
}

TEST(CodePage, Windows1250RoundTripsCroatianLetters) {
    const QString text = QString::fromUtf8("ČčĆćĐđŠšŽž € abc");
    const QByteArray bytes = rtl::toWindows1250(text);
    // One byte for each character, the euro sign included.
    EXPECT_EQ(bytes, QByteArray("\xC8\xE8\xC6\xE6\xD0\xF0\x8A\x9A\x8E\x9E \x80 abc"));
    EXPECT_EQ(rtl::fromWindows1250(bytes), text);
    // A character the code page lacks becomes a question mark.
    EXPECT_EQ(rtl::toWindows1250(QString::fromUtf8("中")), QByteArray("?"));
}

TEST(CodePage, LettersAtEveryPlaceOfAnAsciiRun) {
    // ASCII goes sixteen and four characters at a time: a letter of the code page, one it lacks
    // (of a low byte that looks like ASCII too), a character past the basic plane (a surrogate
    // pair, a question mark for each half), a lone surrogate, or two letters, before, inside and
    // after such groups, appended behind text already written.
    for (int ispred = 0; ispred <= 35; ++ispred)
        for (int iza = 0; iza <= 20; ++iza)
            for (const auto& [slova, bajtovi] :
                 {std::pair{u"\u0161", "\x9A"}, std::pair{u"\u4E2D", "?"}, std::pair{u"\u0141", "\xA3"},
                  std::pair{u"\u0100", "?"}, std::pair{u"\uFF41", "?"}, std::pair{u"\U0001F600", "??"},
                  std::pair{u"\xD83D", "?"}, std::pair{u"\u017D\u00A0", "\x8E\xA0"}}) {
                // Up to 35 characters in front is two groups of sixteen and three more; up to 20
                // behind is sixteen and four.
                SCOPED_TRACE(std::to_string(ispred) + " + " + std::to_string(iza));
                const QString text = QString(ispred, QLatin1Char('a')) + QString::fromUtf16(slova) +
                                     QString(iza, QLatin1Char('~'));
                // The text already there must survive, which shows that the call appends and does
                // not overwrite.
                QByteArray out("<td>");
                rtl::appendWindows1250(out, text);
                EXPECT_EQ(out, QByteArray("<td>") + QByteArray(ispred, 'a') + QByteArray(bajtovi) +
                                   QByteArray(iza, '~'));
            }
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    // Printer bytes held in a text: all 256, the five bytes windows-1250 leaves unassigned
    // (81, 83, 88, 90, 98) included, come back unchanged.
    QByteArray sve;
    // The counter is an int because a char could not reach 256 to end the loop.
    for (int b = 0; b < 256; ++b)
        sve.append(static_cast<char>(b));
    EXPECT_EQ(rtl::toWindows1250(rtl::fromWindows1250(sve)), sve);
    // Looks at the text between the two conversions: an unassigned byte becomes the character of
    // the same number.
    EXPECT_EQ(rtl::fromWindows1250(QByteArray("\x81\x98")), QString(QChar(0x81)) + QChar(0x98));
}

} // namespace
