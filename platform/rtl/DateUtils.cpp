/*
 * Converts dates and times between Qt values, Delphi day numbers and text laid out by
 * FormatSettings. Reading text goes through one number splitter; the date reader then assigns the
 * numbers to day, month and year by the order of the short date format, and the time reader takes
 * them as hour, minute and second. The Try functions write their output argument only on success,
 * and the StrTo functions wrap them and turn a failure into EConvertError. The writer scans its
 * format one run of equal letters at a time.
 */
#include "platform/rtl/DateUtils.h"

#include "platform/rtl/Errors.h"

#include <cmath>

namespace rtl {

namespace {

constexpr qint64 kMsPerDay = 86400000;

// Splits the text at `sep` into up to `max` numbers; false on anything else.
int readNumbers(QStringView text, QChar sep, int* out, int max, bool allowTrailingSep) {
    // The result is how many numbers were read, or -1 for malformed text. Empty text gives 0, so
    // callers reject both cases by testing for fewer than two.
    int n = 0;
    int i = 0;
    const int len = static_cast<int>(text.size());
    while (i < len) {
        if (n == max)
            return -1;
        int v = 0, digits = 0;
        while (i < len && text[i].isDigit() && text[i].unicode() < 128) {
            v = v * 10 + (text[i].unicode() - '0');
            // Nine digits are the most that surely fit an int, so v cannot overflow.
            if (++digits > 9)
                return -1;
            ++i;
        }
        if (digits == 0)
            return -1;
        out[n++] = v;
        if (i < len) {
            if (text[i] != sep)
                return -1;
            ++i;
            if (i == len && !allowTrailingSep)
                return -1;
        }
    }
    return n;
}

} // namespace

bool isZeroDate(const QDateTime& dt) {
    return !dt.isValid() || (dt.date() == kZeroDate && dt.time() == QTime(0, 0));
}

bool isZeroDate(const QDate& d) {
    return !d.isValid() || d == kZeroDate;
}

double toDelphiDateTime(const QDateTime& dt) {
    if (!dt.isValid())
        return 0;
    const double days = static_cast<double>(kZeroDate.daysTo(dt.date()));
    // 29.12.1899 06:00 is day -1 with fraction 0.25 and becomes -1.25, not -0.75.
    const double frac = static_cast<double>(dt.time().msecsSinceStartOfDay()) / kMsPerDay;
    // Delphi: before the zero date the fraction still counts forward in magnitude.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime fromDelphiDateTime(double value) {
    // Truncation toward zero undoes that form: -1.25 splits into day -1 and 0.25 of a day, which
    // is 06:00 again.
    const double whole = std::trunc(value);
    const double frac = std::fabs(value - whole);
    qint64 ms = std::llround(frac * kMsPerDay);
    qint64 days = static_cast<qint64>(whole);
    // Rounding to milliseconds can reach a full day, which is no valid time of day; the excess
    // moves into the day count.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        days += value >= 0 ? 1 : -1;
    }
    return QDateTime(kZeroDate.addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDate EncodeDate(int year, int month, int day) {
    const QDate d(year, month, day);
    // QDate itself accepts years outside 1 to 9999, hence the separate range test.
    if (year < 1 || year > 9999 || !d.isValid())
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return d;
}

QTime EncodeTime(int hour, int minute, int second, int msec) {
    const QTime t(hour, minute, second, msec);
    if (!t.isValid())
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return t;
}

int DaysInAMonth(int year, int month) {
    // An impossible month makes the QDate invalid, and the answer is then 0.
    return QDate(year, month, 1).daysInMonth();
}

QString FormatDateTime(QStringView f, const QDateTime& dt, const FormatSettings& fs) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString out;
    out.reserve(f.size() + 8);
    // Set by an hour field so that a following "m" means minutes: in "dd.mm.yyyy hh:mm" the first
    // mm is the month and the second the minute. Separators and literals leave it set.
    bool afterHour = false;
    auto num = [&out](int v, int width) { out += QString::number(v).rightJustified(width, '0'); };
    for (int i = 0; i < f.size();) {
        const QChar c = f[i];
        const QChar lc = c.toLower();
        int run = 1;
        // Runs ignore case, so "DD" and "dd" are the same field.
        while (i + run < f.size() && f[i + run].toLower() == lc)
            ++run;
        if (c == '"' || c == '\'') {
            // Quoted text is copied up to the matching quote, or to the end of the format when
            // none follows. The other kind of quote inside it is ordinary text.
            int j = i + 1;
            while (j < f.size() && f[j] != c)
                out += f[j++];
            i = j + 1;
            continue;
        }
        if (lc == 'd') {
            num(d.day(), run >= 2 ? 2 : 1);
        } else if (lc == 'm') {
            if (afterHour)
                num(t.minute(), run >= 2 ? 2 : 1);
            else
                num(d.month(), run >= 2 ? 2 : 1);
            afterHour = false;
        } else if (lc == 'y') {
            if (run <= 2)
                num(d.year() % 100, 2);
            else
                num(d.year(), 4);
        } else if (lc == 'h') {
            num(t.hour(), run >= 2 ? 2 : 1);
            afterHour = true;
            i += run;
            continue;
        } else if (lc == 'n') {
            num(t.minute(), run >= 2 ? 2 : 1);
        } else if (lc == 's') {
            num(t.second(), run >= 2 ? 2 : 1);
        } else if (lc == 'z') {
            num(t.msec(), run >= 3 ? 3 : 1);
        } else if (c == '/') {
            for (int k = 0; k < run; ++k)
                out += fs.DateSeparator;
        } else if (c == ':') {
            for (int k = 0; k < run; ++k)
                out += fs.TimeSeparator;
        } else {
            for (int k = 0; k < run; ++k)
                out += c;
        }
        // Another field ends the link to the hour, so an "m" after "hh:nn" is a month again.
        if (lc == 'd' || lc == 'y' || lc == 'n' || lc == 's' || lc == 'z')
            afterHour = false;
        i += run;
    }
    return out;
}

bool TryStrToDate(QStringView text, QDate& date, const FormatSettings& fs) {
    const QStringView t = text.trimmed();
    int n[3];
    const int count = readNumbers(t, fs.DateSeparator, n, 3, true);
    if (count < 2)
        return false;
    // order of day, month and year from the short date format
    const QString f = fs.ShortDateFormat.toLower();
    const int pd = static_cast<int>(f.indexOf('d')), pm = static_cast<int>(f.indexOf('m')),
              py = static_cast<int>(f.indexOf('y'));
    int order[3] = {0, 1, 2}; // positions of d, m, y in the text
    if (pd >= 0 && pm >= 0 && py >= 0) {
        // Each position is the number of parts that come earlier in the format. For "yyyy-mm-dd"
        // the day gets 2, the month 1 and the year 0. A format lacking one of the letters keeps
        // day, month, year.
        order[0] = (pd > pm) + (pd > py);
        order[1] = (pm > pd) + (pm > py);
        order[2] = (py > pd) + (py > pm);
    }
    int day, month, year;
    bool twoDigitYear = false;
    const int currentYear = QDate::currentDate().year();
    if (count == 3) {
        day = n[order[0]];
        month = n[order[1]];
        year = n[order[2]];
        // the length of the year's own digits decides whether it is a two-digit year
        int idx = 0, pos = 0;
        // Skips to the start of the year's field. The inner loop needs no end check because
        // readNumbers has already found three numbers with separators between them. The digits are
        // counted in the text since the value alone cannot tell "26" from "0026".
        while (idx < order[2]) {
            while (t[pos] != fs.DateSeparator)
                ++pos;
            ++pos;
            ++idx;
        }
        int len = 0;
        while (pos + len < t.size() && t[pos + len] != fs.DateSeparator)
            ++len;
        twoDigitYear = len <= 2;
    } else {
        // day and month only, in the order they have in the format
        const bool dayFirst = order[0] < order[1];
        day = dayFirst ? n[0] : n[1];
        month = dayFirst ? n[1] : n[0];
        year = currentYear;
    }
    if (twoDigitYear) {
        // The window is the hundred years that start at the pivot. If the current year is 2025,
        // the pivot is 1975: 80 becomes 1980, while 30 becomes 1930, lies below the pivot and
        // moves to 2030.
        const int pivot = currentYear - 50;
        year += (pivot / 100) * 100;
        if (year < pivot)
            year += 100;
    }
    const QDate d(year, month, day);
    if (!d.isValid() || year < 1 || year > 9999)
        return false;
    date = d;
    return true;
}

bool TryStrToTime(QStringView text, QTime& time, const FormatSettings& fs) {
    QStringView t = text.trimmed();
    int msec = 0;
    const qsizetype dot = t.indexOf('.');
    // Where "." is itself the time separator, it divides hours, minutes and seconds, and no
    // milliseconds are looked for.
    if (dot >= 0 && fs.TimeSeparator != '.') {
        const QStringView ms = t.sliced(dot + 1);
        if (ms.isEmpty() || ms.size() > 3)
            return false;
        int v = 0;
        for (QChar c : ms) {
            if (!c.isDigit() || c.unicode() >= 128)
                return false;
            v = v * 10 + (c.unicode() - '0');
        }
        msec = v;
        t = t.first(dot);
    }
    int n[3] = {0, 0, 0};
    const int count = readNumbers(t, fs.TimeSeparator, n, 3, false);
    if (count < 2)
        return false;
    const QTime v(n[0], n[1], count == 3 ? n[2] : 0, msec);
    if (!v.isValid())
        return false;
    time = v;
    return true;
}

bool TryStrToDateTime(QStringView text, QDateTime& dt, const FormatSettings& fs) {
    const QStringView t = text.trimmed();
    // Only the first blank divides date from time; further blanks are trimmed by TryStrToTime.
    // Without a blank the time stays at midnight.
    const qsizetype blank = t.indexOf(' ');
    QDate d;
    QTime tm(0, 0);
    if (blank < 0) {
        if (!TryStrToDate(t, d, fs))
            return false;
    } else if (!TryStrToDate(t.first(blank), d, fs) || !TryStrToTime(t.sliced(blank + 1), tm, fs)) {
        return false;
    }
    dt = QDateTime(d, tm);
    return true;
}

QDate StrToDate(QStringView text, const FormatSettings& fs) {
    QDate d;
    if (!TryStrToDate(text, d, fs))
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return d;
}

QTime StrToTime(QStringView text, const FormatSettings& fs) {
    QTime t;
    if (!TryStrToTime(text, t, fs))
        throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
    return t;
}

} // namespace rtl
