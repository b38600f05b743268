/*
 * Converts GUIDs, numbers, currency and dates between text and values, with a decimal comma and
 * day-first dates on the display side. The parsers return an empty result for text they cannot
 * read and leave the error to the caller. The mask formatters share one path for numbers: section
 * picks the part of the mask for the sign, parseMask measures it, and applyMask lays out digits
 * that the caller has already rounded. Date masks are read separately, one run of equal letters at
 * a time.
 */
#include "platform/ado/TField.h"

#include <QRegularExpression>
#include <cmath>

namespace ado::text {

// Accepts the 36-character form with or without braces and returns it in upper case with braces;
// an empty string means it is no GUID.
QString normalizeGuid(const QString& s) {
    QString t = s.trimmed();
    // Braces are removed only as a pair. A single one leaves 37 characters, which the length test
    // rejects.
    if (t.startsWith('{') && t.endsWith('}'))
        t = t.mid(1, t.size() - 2);
    if (t.size() != 36)
        return {};
    for (int i = 0; i < 36; ++i) {
        const QChar c = t[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !(c.isDigit() || (c.toLower() >= 'a' && c.toLower() <= 'f')))
            return {};
    }
    return '{' + t.toUpper() + '}';
}

QString formatNumber(double v) {
    // Leaves early so that the replacements below touch only real digits.
    if (std::isnan(v) || std::isinf(v))
        return QString::number(v);
    QString s = QString::number(v, 'g', 15);
    s.replace('.', ',');
    // 1e+20 is shown as 1E20 and 1234.5 as 1234,5.
    s.replace("e+", "E");
    s.replace("e-", "E-");
    return s;
}

QString formatCurrency(rtl::Currency v) {
    QString s = v.toSqlString();
    // Relies on a decimal point in the text: "100.0000" shrinks to "100", but a bare "100" would
    // shrink to "1".
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    s.replace('.', ',');
    if (s == "-0")
        s = "0";
    return s;
}

QString formatDate(const QDate& d) {
    return d.isValid() ? d.toString("dd.MM.yyyy") : QString();
}

QString formatDateTime(const QDateTime& dt) {
    if (!dt.isValid())
        return {};
    // Midnight counts as "no time given", so only the date is shown.
    if (dt.time() == QTime(0, 0))
        return formatDate(dt.date());
    return dt.toString("dd.MM.yyyy HH:mm:ss");
}

std::optional<QDateTime> parseDateTime(const QString& input) {
    // Both patterns keep hour, minute, second and fraction in groups 4 to 7, because the code
    // after the date reads them without knowing which one matched. A new group must not shift
    // them.
    static const QRegularExpression hr(
        R"(^\s*(\d{1,2})\.\s*(\d{1,2})\.\s*(\d{4})\.?(?:\s+(\d{1,2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,3}))?)?)?\s*$)");
    static const QRegularExpression iso(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,6}))?)?)?\s*$)");
    QRegularExpressionMatch m = hr.match(input);
    int y, mo, d;
    if (m.hasMatch()) {
        d = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        y = m.captured(3).toInt();
    } else {
        m = iso.match(input);
        if (!m.hasMatch())
            return std::nullopt;
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
    }
    const QDate date(y, mo, d);
    // The patterns check only digit counts; a day such as 31.2.2024 is refused here.
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (!m.captured(4).isEmpty()) {
        // The fraction is cut or padded to milliseconds: "5" means 500 and "123456" means 123.
        // Missing seconds read as 0.
        QString frac = m.captured(7).left(3);
        while (frac.size() < 3)
            frac += '0';
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), frac.toInt());
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(date, time);
}

namespace {

// "1.234,5" -> "1234.5"; "12.5" -> "12.5"; "12,5" -> "12.5".
std::optional<QString> sqlNumberText(const QString& input) {
    QString s = input.trimmed();
    s.remove(' ');
    if (s.isEmpty())
        return std::nullopt;
    // Dots are grouping marks only when a comma is present. "1.234" alone is therefore read as
    // 1.234, not as 1234.
    if (s.contains(',')) {
        s.remove('.');
        s.replace(',', '.');
    }
    return s;
}

} // namespace

std::optional<double> parseNumber(const QString& input) {
    auto s = sqlNumberText(input);
    if (!s)
        return std::nullopt;
    bool ok = false;
    const double v = s->toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<rtl::Currency> parseCurrency(const QString& input) {
    auto s = sqlNumberText(input);
    if (!s)
        return std::nullopt;
    // Exponent forms go through double; plain decimals go straight to the currency parser.
    if (s->contains('e', Qt::CaseInsensitive)) {
        auto d = parseNumber(input);
        if (!d)
            return std::nullopt;
        return rtl::Currency::fromDouble(*d);
    }
    return rtl::Currency::parse(*s);
}

namespace {

struct Mask {
    QString prefix, suffix;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool grouping = false;
    bool valid = false;
};

// The core runs from the first to the last of # 0 , . outside quotes, and what surrounds it is
// prefix and suffix. Literal text containing these characters must be quoted, or the core would
// reach into it. For #,##0.00 "kg" the result is grouping, minInt 1, minDec 2, maxDec 2 and the
// suffix " kg".
Mask parseMask(const QString& m) {
    Mask k;
    int first = -1, last = -1;
    bool inQuote = false;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == '"' || c == '\'') {
            inQuote = !inQuote;
            continue;
        }
        if (!inQuote && (c == '#' || c == '0' || c == ',' || c == '.')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // A mask without digit places is pure text: valid stays false, and applyMask returns the
    // prefix without the number.
    if (first < 0) {
        k.prefix = m;
        k.prefix.remove('"').remove('\'');
        return k;
    }
    k.valid = true;
    k.prefix = m.left(first);
    k.prefix.remove('"').remove('\'');
    k.suffix = m.mid(last + 1);
    k.suffix.remove('"').remove('\'');
    const QString core = m.mid(first, last - first + 1);
    const int dot = core.indexOf('.');
    const QString intPart = dot < 0 ? core : core.left(dot);
    const QString decPart = dot < 0 ? QString() : core.mid(dot + 1);
    k.grouping = intPart.contains(',');
    k.minInt = static_cast<int>(intPart.count('0'));
    k.minDec = static_cast<int>(decPart.count('0'));
    k.maxDec = static_cast<int>(decPart.count('0') + decPart.count('#'));
    return k;
}

// digits: the absolute value with maxDec decimals as "123.4500".
QString applyMask(const Mask& k, QString digits, bool negative) {
    if (!k.valid)
        return k.prefix;
    QString intPart = digits, dec;
    const int dot = digits.indexOf('.');
    if (dot >= 0) {
        intPart = digits.left(dot);
        dec = digits.mid(dot + 1);
    }
    // Zeros beyond the required decimals go: under #,##0.00## the digits 1234.5000 end as
    // 1.234,50.
    while (dec.size() > k.minDec && dec.endsWith('0'))
        dec.chop(1);
    while (intPart.size() > 1 && intPart.startsWith('0'))
        intPart.remove(0, 1);
    // With no '0' before the point, 0.5 under #.## is shown as ",5".
    if (intPart == "0" && k.minInt == 0)
        intPart.clear();
    while (intPart.size() < k.minInt)
        intPart.prepend('0');
    // Working from the right keeps the remaining positions correct: 1234567 becomes 1234.567, then
    // 1.234.567.
    if (k.grouping)
        for (int i = static_cast<int>(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(i, '.');
    QString out = intPart;
    if (!dec.isEmpty())
        out += ',' + dec;
    if (out.isEmpty())
        out = "0";
    // No minus is shown when rounding left only zeros: -0.001 under 0.00 gives "0,00".
    bool allZero = true;
    for (QChar c : out)
        if (c.isDigit() && c != '0')
            allZero = false;
    return (negative && !allZero ? "-" : "") + k.prefix + out + k.suffix;
}

// The order is positive;negative;zero, and a missing or empty section falls back to the first.
QString section(const QString& mask, int sign) {
    const QStringList parts = mask.split(';');
    if (sign < 0 && parts.size() > 1 && !parts[1].isEmpty())
        return parts[1];
    if (sign == 0 && parts.size() > 2 && !parts[2].isEmpty())
        return parts[2];
    return parts[0];
}

} // namespace

QString formatFloatMask(const QString& mask, double v) {
    const int sign = v < 0 ? -1 : (v > 0 ? 1 : 0);
    const QString sec = section(mask, sign);
    const Mask k = parseMask(sec);
    // Round half away from zero at the mask's decimals.
    const double scale = std::pow(10.0, k.maxDec);
    // The tiny factor lifts products that land just under a half: 1.005 * 100 is stored as
    // 100.49999999999999, yet should round to 101 and show 1,01.
    const double r = std::round(std::fabs(v) * scale * (1 + 1e-15)) / scale;
    // A negative section brings its own sign: -5 under 0.00;(0.00) gives "(5,00)".
    const bool ownSign = sign < 0 && mask.split(';').size() > 1;
    return applyMask(k, QString::number(r, 'f', k.maxDec), sign < 0 && !ownSign);
}

QString formatCurrencyMask(const QString& mask, rtl::Currency v) {
    const int sign = v.raw() < 0 ? -1 : (v.raw() > 0 ? 1 : 0);
    const Mask k = parseMask(section(mask, sign));
    // Works on whole ten-thousandths, so no binary fraction affects the rounding.
    int64_t a = v.raw() < 0 ? -v.raw() : v.raw();
    if (k.maxDec < 4) {
        int64_t div = 1;
        for (int i = k.maxDec; i < 4; ++i)
            div *= 10;
        // With two decimals div is 100, so raw 12350 (1.2350) becomes 12400 and prints as 1.24.
        a = (a + div / 2) / div * div;
    }
    QString digits = QString("%1.%2").arg(a / 10000).arg(a % 10000, 4, 10, QChar('0'));
    // Without decimals the point goes too, five characters in all; masks with more than four
    // decimals are padded with zeros.
    if (k.maxDec < 4)
        digits.chop(4 - k.maxDec + (k.maxDec == 0 ? 1 : 0));
    else
        digits += QString(k.maxDec - 4, '0');
    const bool ownSign = sign < 0 && mask.split(';').size() > 1;
    return applyMask(k, digits, sign < 0 && !ownSign);
}

QString formatDateTimeMask(const QString& mask, const QDateTime& dt) {
    if (!dt.isValid())
        return {};
    QString out;
    const QString m = mask;
    // Decides what 'm' means: minutes in "hh:mm", the month in "dd.mm". Three or more letters are
    // a month name in either case.
    bool lastWasHour = false;
    for (int i = 0; i < m.size();) {
        const QChar c = m[i].toLower();
        int run = 1;
        while (i + run < m.size() && m[i + run].toLower() == c)
            ++run;
        if (c == '"' || c == '\'') {
            // Quoted text is copied as it is, and without a closing quote it runs to the end of
            // the mask.
            const int end = m.indexOf(m[i], i + 1);
            out += m.mid(i + 1, (end < 0 ? m.size() : end) - i - 1);
            i = end < 0 ? m.size() : end + 1;
            continue;
        }
        switch (c.unicode()) {
        case 'd':
            out += run >= 3 ? dt.toString(run == 3 ? "ddd" : "dddd")
                            : (run == 2 ? dt.toString("dd") : QString::number(dt.date().day()));
            break;
        case 'm':
            if (lastWasHour && run <= 2)
                out += run == 2 ? dt.toString("mm") : QString::number(dt.time().minute());
            else
                out += run >= 3 ? dt.toString(run == 3 ? "MMM" : "MMMM")
                                : (run == 2 ? dt.toString("MM") : QString::number(dt.date().month()));
            break;
        case 'y':
            out += run <= 2 ? dt.toString("yy") : dt.toString("yyyy");
            break;
        case 'h':
            out += run == 2 ? dt.toString("HH") : QString::number(dt.time().hour());
            break;
        case 'n':
            out += run == 2 ? dt.toString("mm") : QString::number(dt.time().minute());
            break;
        case 's':
            out += run == 2 ? dt.toString("ss") : QString::number(dt.time().second());
            break;
        case 'z':
            out += run >= 3 ? dt.toString("zzz") : QString::number(dt.time().msec());
            break;
        case '/':
            out += QString(run, '.');
            break;
        default:
            // Runs are matched without regard to case, so the copy comes from the mask itself to
            // keep its spelling.
            out += m.mid(i, run);
        }
        // A colon or space leaves the flag alone, so it lasts from the hour to the minutes; other
        // characters, such as a dot, clear it.
        if (c != ':' && c != ' ')
            lastWasHour = c == 'h';
        i += run;
    }
    return out;
}

} // namespace ado::text
