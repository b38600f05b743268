#pragma once

// SQL literals, the Croatian number format and rounding of unit Common.

#include "platform/rtl/Currency.h"
#include "platform/rtl/SqlLiteral.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>

namespace shell {

// The text literal of the system: the one of platform/rtl (the text between single quotes,
// every quote doubled; a text with a backslash as E'...' with backslashes doubled; NUL dropped).
using rtl::QuotedStr;

// Literal by type letter: "c" quoted text, "n" number ("," read as "."), "b" 1 for exactly
// "True" else 0, any other "null". Empty text gives null, or 0 for "n" with praznoKaoNula.
// A "n" text that does not read as a number throws rtl::EConvertError.
QString SQLVrijednostPoTipu(const QString& vrijednost, const QString& tip, bool praznoKaoNula);

// Quoted 'yyyymmdd' (iso) or 'm.d.yyyy'; empty text for an invalid date.
QString SQLDatum(const QDate& datum, bool iso = false);
QString SQLDatum(const QDateTime& datum, bool iso = false);
// As SQLDatum for the date a text in the user's date format names; empty when it names none.
QString SQLDatumIzTeksta(const QString& tekst, bool iso = false);
// "null" for the zero date; else 'm.d.yyyy <vrijeme>', or with an empty vrijeme the value's
// own time as h:n:s.zzz (milliseconds always three digits, so they read back as written).
QString SQLDatumVrijeme(const QDateTime& datumVrijeme, const QString& vrijeme);
// A date edit's or field's value: null gives empty text, a date SQLDatum, a text is read as
// a date in the user's format; any other kind of value gives empty text.
QString SQLVrijednost(const QVariant& vrijednost, bool iso = false);
// Unquoted date text: empty for the zero date; mode "" m.d.yyyy h:n:s.zzz; mode "x" d.m.yyyy;
// any other mode d.m.yyyy followed by a blank and the mode text.
QString DatumVrijemeTekstDMY(const QDateTime& datumVrijeme, const QString& mod);

// A number in Croatian notation in SQL notation: "." removed, the first "," made ".".
// Throws rtl::EConvertError when the result is not an optional sign, digits and at most one
// decimal point.
QString BrojZaSQL(QStringView tekst);
// Every "." removed; "0" when nothing is left.
QString UkloniTocke(const QString& tekst);

// Rounds to n decimals (-20..20): moved 1e-10 away from zero, then halves to even, so a
// value on a decimal half rounds away from zero. Another n throws std::invalid_argument.
long double ZaokruziNa(int n, long double vrijednost);
// The same on an amount: exact, halves away from zero.
rtl::Currency ZaokruziNa(int n, rtl::Currency vrijednost);

// The smaller; the second when they are equal.
long double Manji(long double a, long double b);
rtl::Currency Manji(rtl::Currency a, rtl::Currency b);

// Amounts with "." thousands and "," decimals whatever the regional settings.
QString FormatirajIznos(long double iznos, int n);
QString FormatirajIznos(rtl::Currency iznos, int n);
QString FormatirajIznos2(long double iznos, int n);
QString FormatirajIznos2(rtl::Currency iznos, int n);
QString FormatirajIznosNbsp(long double iznos, int n);
QString FormatirajIznosNbsp(rtl::Currency iznos, int n);
QString FormatirajIznosNbsp2(long double iznos, int n);
QString FormatirajIznosNbsp2(rtl::Currency iznos, int n);
QString FormatirajKolicinu(long double kolicina, int n);
QString FormatirajKolicinu(rtl::Currency kolicina, int n);
QString FormatirajIznos4(long double iznos);
QString FormatirajIznos4(rtl::Currency iznos);
QString FormatirajCijeliBroj(long double broj);
QString FormatirajCijeliBroj(rtl::Currency broj);
// "&nbsp;" for an empty text or a zero amount, else the amount with two decimals. A text
// that does not read with the user's settings is read once more from its digits before the
// first "," and its last two characters (1.234,56); if that fails too, rtl::EConvertError.
QString FormatirajTekstIznosa(const QString& tekst);

} // namespace shell
