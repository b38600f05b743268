/*
 * Turns dates, numbers and typed text into pieces of SQL, and amounts into text for display. The
 * SQL functions return text to be joined into a statement: numbers pass through isSqlNumber and
 * strings through QuotedStr before they get there. The display functions choose a mask by the
 * number of decimals and use one shared set of Croatian format settings. Many come in pairs, for
 * long double and for rtl::Currency, and the two do not always round at the same step.
 */
#include "shell/CommonSql.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SqlLiteral.h"

#include <cmath>
#include <stdexcept>

namespace shell {

namespace {

const rtl::FormatSettings& sqlDisplaySettings() {
    static const rtl::FormatSettings s = rtl::croatianFormatSettings();
    return s;
}

const QString& iznosMask(int n) {
    return rtl::amountMask(n);
}

// A signed number in parentheses, so that "10-" followed by it never reads "10--5" (a comment).
QString sqlNumber(const QString& n) {
    return n.startsWith(u'-') || n.startsWith(u'+') ? '(' + n + ')' : n;
}

// An optional sign, digits and at most one decimal point, with at least one digit.
bool isSqlNumber(QStringView t) {
    // Blanks, exponents and a second point are refused, so "1e5" and "1.2.3" fail, while "5." and
    // ".5" pass.
    int i = 0;
    if (!t.isEmpty() && (t[0] == '-' || t[0] == '+'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

// Callers pass the text as it was entered, not the converted form, so the message shows what the
// user typed.
[[noreturn]] void notANumber(QStringView t) {
    throw rtl::EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(t));
}

// Month first and without leading zeros: 5 March 2024 gives "3.5.2024", where dmy gives
// "5.3.2024".
QString mdy(const QDate& d) {
    return QString::number(d.month()) + '.' + QString::number(d.day()) + '.' + QString::number(d.year());
}

QString dmy(const QDate& d) {
    return QString::number(d.day()) + '.' + QString::number(d.month()) + '.' + QString::number(d.year());
}

QString hnsz(const QTime& t) {
    // Milliseconds are padded to three digits because they follow a decimal point: 7 ms must read
    // ".007", while ".7" would be 700 ms.
    return QString::number(t.hour()) + ':' + QString::number(t.minute()) + ':' + QString::number(t.second()) +
           '.' + QString::number(t.msec()).rightJustified(3, '0');
}

} // namespace

// An empty value becomes null before its type is looked at, except a number with `praznoKaoNula`,
// which becomes 0. An unknown type also gives null.
QString SQLVrijednostPoTipu(const QString& vrijednost, const QString& tip, bool praznoKaoNula) {
    if (vrijednost.isEmpty())
        return (tip == u"n" && praznoKaoNula) ? QStringLiteral("0") : QStringLiteral("null");
    if (tip == u"c")
        return QuotedStr(vrijednost);
    if (tip == u"n") {
        QString n = vrijednost;
        // Commas become points and points are kept, so "12,5" gives 12.5 but "1.234,5" has two
        // points and raises EConvertError. Text with thousands separators belongs in BrojZaSQL.
        n.replace(',', '.');
        if (!isSqlNumber(n))
            notANumber(vrijednost);
        return sqlNumber(n);
    }
    if (tip == u"b")
        return vrijednost == u"True" ? QStringLiteral("1") : QStringLiteral("0");
    return QStringLiteral("null");
}

QString SQLDatum(const QDate& datum, bool iso) {
    // An invalid date gives an empty string, not "null", so the caller has to handle that before
    // joining it into a statement. A valid 5 March 2024 gives '20240305' with `iso` and '3.5.2024'
    // without.
    if (!datum.isValid())
        return {};
    if (iso)
        return QStringLiteral("'%1%2%3'")
            .arg(datum.year(), 4, 10, QLatin1Char('0'))
            .arg(datum.month(), 2, 10, QLatin1Char('0'))
            .arg(datum.day(), 2, 10, QLatin1Char('0'));
    return '\'' + mdy(datum) + '\'';
}

QString SQLDatum(const QDateTime& datum, bool iso) {
    return SQLDatum(datum.date(), iso);
}

QString SQLDatumIzTeksta(const QString& tekst, bool iso) {
    QDate d;
    if (!rtl::TryStrToDate(tekst, d))
        return {};
    return SQLDatum(d, iso);
}

QString SQLDatumVrijeme(const QDateTime& datumVrijeme, const QString& vrijeme) {
    // Unlike SQLDatum, a missing date gives the word null here and can go straight into a
    // statement. A time passed in `vrijeme` replaces the one in the value and is not checked, only
    // quoted.
    if (rtl::isZeroDate(datumVrijeme))
        return QStringLiteral("null");
    if (!vrijeme.isEmpty())
        return QuotedStr(QString(mdy(datumVrijeme.date()) + ' ' + vrijeme));
    return '\'' + mdy(datumVrijeme.date()) + ' ' + hnsz(datumVrijeme.time()) + '\'';
}

QString SQLVrijednost(const QVariant& vrijednost, bool iso) {
    if (vrijednost.isNull())
        return {};
    // The time part is dropped, text is read as a date, and other types give an empty string just
    // as a null value does.
    switch (vrijednost.typeId()) {
    case QMetaType::QDate:
        return SQLDatum(vrijednost.toDate(), iso);
    case QMetaType::QDateTime:
        return SQLDatum(vrijednost.toDateTime().date(), iso);
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return SQLDatumIzTeksta(vrijednost.toString(), iso);
    default:
        return {};
    }
}

// With an empty `mod` the result is month first, with the full time. "x" gives the date alone, day
// first; another `mod` is appended as it stands after a date with the day first.
QString DatumVrijemeTekstDMY(const QDateTime& datumVrijeme, const QString& mod) {
    if (rtl::isZeroDate(datumVrijeme))
        return {};
    if (mod.isEmpty())
        return mdy(datumVrijeme.date()) + ' ' + hnsz(datumVrijeme.time());
    if (mod == u"x")
        return dmy(datumVrijeme.date());
    return dmy(datumVrijeme.date()) + ' ' + mod;
}

QString BrojZaSQL(QStringView tekst) {
    // The output is never longer than the input, so one buffer of that size is enough and is cut
    // to the written length at the end.
    QString out;
    out.resize(tekst.size());
    QChar* o = out.data();
    bool comma = false;
    for (QChar c : tekst) {
        // Points are taken as thousands separators and dropped, and the first comma becomes the
        // decimal point: "-1.234,50" gives (-1234.50). A text with a decimal point changes its
        // value, "12.5" becoming 125. A second comma is kept so that the check below refuses it.
        if (c == u'.')
            continue;
        if (c == u',' && !comma) {
            comma = true;
            *o++ = QLatin1Char('.');
            continue;
        }
        *o++ = c;
    }
    out.truncate(o - out.data());
    if (!isSqlNumber(out))
        notANumber(tekst);
    return sqlNumber(out);
}

QString UkloniTocke(const QString& tekst) {
    QString s = tekst;
    s.remove('.');
    // An empty text, or one made only of points, gives "0", so the result is never empty.
    return s.isEmpty() ? QStringLiteral("0") : s;
}

long double ZaokruziNa(int n, long double vrijednost) {
    return rtl::RoundTo(n, vrijednost);
}

rtl::Currency ZaokruziNa(int n, rtl::Currency vrijednost) {
    // The number of decimals is limited before the call; outside -20 to 20 an exception is thrown.
    // The long double version passes n on unchecked.
    if (n < -20 || n > 20)
        throw std::invalid_argument("ZaokruziNa: broj decimala mora biti između -20 i 20");
    return vrijednost.roundedTo(n);
}

long double Manji(long double a, long double b) {
    return a < b ? a : b;
}
rtl::Currency Manji(rtl::Currency a, rtl::Currency b) {
    return a < b ? a : b;
}

QString FormatirajIznos(long double iznos, int n) {
    return rtl::FormatAmount(iznos, n);
}
QString FormatirajIznos(rtl::Currency iznos, int n) {
    return rtl::FormatFloat(iznosMask(n), ZaokruziNa(n, iznos), sqlDisplaySettings());
}
QString FormatirajIznos2(long double iznos, int n) {
    return FormatirajIznos(iznos, n);
}
QString FormatirajIznos2(rtl::Currency iznos, int n) {
    return FormatirajIznos(iznos, n);
}

QString FormatirajIznosNbsp(long double iznos, int n) {
    // The test is on the exact value before rounding, so 0.001 with two decimals still goes to the
    // formatter and is not replaced by the blank.
    return iznos == 0 ? QStringLiteral("&nbsp;") : FormatirajIznos(iznos, n);
}
QString FormatirajIznosNbsp(rtl::Currency iznos, int n) {
    return iznos.raw() == 0 ? QStringLiteral("&nbsp;") : FormatirajIznos(iznos, n);
}
QString FormatirajIznosNbsp2(long double iznos, int n) {
    // Passes the value to the mask as it is, without going through FormatirajIznos.
    return iznos == 0 ? QStringLiteral("&nbsp;")
                      : rtl::FormatFloat(iznosMask(n), iznos, sqlDisplaySettings());
}
QString FormatirajIznosNbsp2(rtl::Currency iznos, int n) {
    return iznos.raw() == 0 ? QStringLiteral("&nbsp;")
                            : rtl::FormatFloat(iznosMask(n), iznos, sqlDisplaySettings());
}

QString FormatirajKolicinu(long double kolicina, int n) {
    long double whole;
    // A whole quantity is shown without decimals whatever n is: 5 uses the mask for 0 decimals,
    // 5.25 the one for n. The choice is made before rounding, so 2.001 with n = 2 still gets two
    // decimals.
    if (std::modf(kolicina, &whole) != 0)
        return rtl::FormatFloat(iznosMask(n), ZaokruziNa(n, kolicina), sqlDisplaySettings());
    return rtl::FormatFloat(iznosMask(0), kolicina, sqlDisplaySettings());
}
QString FormatirajKolicinu(rtl::Currency kolicina, int n) {
    if (kolicina.hasFraction())
        return rtl::FormatFloat(iznosMask(n), ZaokruziNa(n, kolicina), sqlDisplaySettings());
    return rtl::FormatFloat(iznosMask(0), kolicina, sqlDisplaySettings());
}

QString FormatirajIznos4(long double iznos) {
    return rtl::FormatFloat(iznosMask(4), ZaokruziNa(4, iznos), sqlDisplaySettings());
}
QString FormatirajIznos4(rtl::Currency iznos) {
    return rtl::FormatFloat(iznosMask(4), iznos, sqlDisplaySettings());
}

QString FormatirajCijeliBroj(long double broj) {
    // Decimals are cut off towards zero, not rounded: 2.9 gives 2 and -2.9 gives -2.
    return rtl::FormatFloat(iznosMask(0), std::trunc(broj), sqlDisplaySettings());
}
QString FormatirajCijeliBroj(rtl::Currency broj) {
    return rtl::FormatFloat(iznosMask(0), rtl::Currency::fromInt(broj.truncated()), sqlDisplaySettings());
}

QString FormatirajTekstIznosa(const QString& tekst) {
    if (tekst.isEmpty())
        return QStringLiteral("&nbsp;");
    long double v = 0;
    // When the text does not read as a number, one is put together from it: digits and minus signs
    // before the first comma, a comma, then the last two characters. "EUR 1.234,56" becomes
    // "1234,56". The text is therefore expected to end in two decimals.
    if (!rtl::TryStrToFloat(tekst, v)) {
        QString drugi;
        const qsizetype zarez = tekst.indexOf(',');
        const QStringView dio = zarez < 0 ? QStringView(tekst) : QStringView(tekst).first(zarez);
        for (QChar c : dio)
            if (c == '-' || (c >= '0' && c <= '9'))
                drugi += c;
        drugi += ',';
        drugi += tekst.right(2);
        v = rtl::StrToFloat(drugi);
    }
    if (v == 0)
        return QStringLiteral("&nbsp;");
    return rtl::FormatFloat(iznosMask(2), v, sqlDisplaySettings());
}

} // namespace shell
