/*
 * Checks the conversions between dates, day numbers and text against expected values written out
 * as literals. The calls that read or write text are given their settings, so the outcome does not
 * hang on those of the process. Refusal is tested in two forms: the Try functions return false,
 * the others throw EConvertError.
 */
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Errors.h"

#include <gtest/gtest.h>

namespace {

const rtl::FormatSettings hrDateUtils = rtl::croatianFormatSettings();

TEST(DelphiDateTime, CountsDaysFromTheZeroDate) {
    EXPECT_EQ(rtl::toDelphiDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    // The whole part counts days and the fraction is the part of the day gone by, so .5 is noon.
    EXPECT_EQ(rtl::toDelphiDateTime(QDateTime(QDate(2024, 3, 5), QTime(12, 0))), 45356.5);
    EXPECT_EQ(rtl::fromDelphiDateTime(45356.5), QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    // Below zero the fraction still runs forward from midnight: -1.25 is one day back, then a
    // quarter of a day, 06:00.
    EXPECT_EQ(rtl::fromDelphiDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_TRUE(rtl::isZeroDate(QDateTime()));
    EXPECT_TRUE(rtl::isZeroDate(rtl::fromDelphiDateTime(0)));
    // The zero date with a time of day does not count as empty.
    EXPECT_FALSE(rtl::isZeroDate(rtl::fromDelphiDateTime(0.5)));
}

TEST(EncodeDate, RejectsImpossibleDates) {
    EXPECT_EQ(rtl::EncodeDate(2024, 2, 29), QDate(2024, 2, 29));
    EXPECT_THROW(rtl::EncodeDate(2023, 2, 29), rtl::EConvertError);
    EXPECT_THROW(rtl::EncodeDate(2024, 13, 1), rtl::EConvertError);
    EXPECT_THROW(rtl::EncodeTime(24, 0, 0, 0), rtl::EConvertError);
    EXPECT_EQ(rtl::DaysInAMonth(2023, 2), 28);
}

TEST(FormatDateTime, DelphiLetters) {
    // Month 3 and minute 7 differ, so the output shows which one mm was taken for: h:mm gives
    // 9:07. The slash in d/m/yy comes out as the date separator of the settings, a dot.
    const QDateTime dt(QDate(2024, 3, 5), QTime(9, 7, 3, 45));
    struct Case {
        const char* fmt;
        const char* out;
    } cases[] = {{"dd.mm.yyyy", "05.03.2024"},
                 {"d.m.yyyy", "5.3.2024"},
                 {"dd.MM.yyyy", "05.03.2024"},
                 {"d/m/yy", "5.3.24"},
                 {"hh:nn:ss", "09:07:03"},
                 {"h:mm", "9:07"},
                 {"hh:nn:ss.zzz", "09:07:03.045"},
                 {"yyyymmdd", "20240305"},
                 {"\"dan\" d", "dan 5"}};
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FormatDateTime(QString::fromUtf8(c.fmt), dt, hrDateUtils), QString::fromUtf8(c.out))
            << c.fmt;
}

TEST(StrToDate, ReadsInTheOrderOfTheShortDateFormat) {
    // A text without a year, such as 5.3, is expected to fall in the current one.
    const int year = QDate::currentDate().year();
    struct Case {
        const char* text;
        // An invalid date marks a text that must be refused.
        QDate out;
    } cases[] = {{"05.03.2024", QDate(2024, 3, 5)},
                 {"5.3.2024.", QDate(2024, 3, 5)},
                 {" 29.2.2024 ", QDate(2024, 2, 29)},
                 {"5.3", QDate(year, 3, 5)},
                 {"5.3.24", QDate(2024, 3, 5)},
                 {"30.2.2024", QDate()},
                 {"", QDate()},
                 {"5-3-2024", QDate()},
                 {"a.b.c", QDate()},
                 {"1.2.3.4", QDate()}};
    for (const auto& c : cases) {
        QDate d;
        EXPECT_EQ(rtl::TryStrToDate(QString::fromUtf8(c.text), d, hrDateUtils), c.out.isValid()) << c.text;
        if (c.out.isValid()) {
            EXPECT_EQ(d, c.out) << c.text;
        }
    }
    // With the month first, 3/5/2024 is 5 March, the date that 5.3.2024 gives above.
    rtl::FormatSettings us = hrDateUtils;
    us.ShortDateFormat = "M/d/yyyy";
    us.DateSeparator = '/';
    EXPECT_EQ(rtl::StrToDate(u"3/5/2024", us), QDate(2024, 3, 5));
    EXPECT_THROW(rtl::StrToDate(u"x", hrDateUtils), rtl::EConvertError);
}

TEST(StrToTime, HoursMinutesOptionalSecondsAndMilliseconds) {
    QTime t;
    EXPECT_TRUE(rtl::TryStrToTime(u"9:07", t, hrDateUtils));
    EXPECT_EQ(t, QTime(9, 7));
    EXPECT_TRUE(rtl::TryStrToTime(u"09:07:03.045", t, hrDateUtils));
    EXPECT_EQ(t, QTime(9, 7, 3, 45));
    EXPECT_FALSE(rtl::TryStrToTime(u"25:00", t, hrDateUtils));
    // Hours need minutes beside them; a lone number is no time.
    EXPECT_FALSE(rtl::TryStrToTime(u"9", t, hrDateUtils));
    QDateTime dt;
    EXPECT_TRUE(rtl::TryStrToDateTime(u"05.03.2024 10:00", dt, hrDateUtils));
    EXPECT_EQ(dt, QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
}

} // namespace
