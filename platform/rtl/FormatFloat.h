#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/FormatSettings.h"

#include <QString>
#include <QStringView>

namespace rtl {

// Delphi's FormatFloat. A mask has up to three sections separated by ";" (positive,
// negative, zero). In a section "0" is a digit that is always written, "#" a digit written
// only when significant, the first "." the decimal point, "," anywhere in the integer part
// turns on thousands grouping, and text in single or double quotes, or any other
// character before the first and after the last digit placeholder, is written as it is.
// The value is rounded half away from zero to the number of decimal placeholders; a double
// is taken at 15 significant digits first, so 2.345 rounds to 2.35 as it reads. A minus
// sign is written only when the rounded value is not zero.
QString FormatFloat(QStringView mask, long double value, const FormatSettings& fs = userFormatSettings());
QString FormatFloat(QStringView mask, Currency value, const FormatSettings& fs = userFormatSettings());

// "###,###,###,##0" followed by "." and n zeros when n > 0.
const QString& amountMask(int n);
// An amount rounded to n decimals (RoundTo) with "." thousands and "," decimals,
// whatever the regional settings.
QString FormatAmount(long double value, int n);

// Delphi's StrToFloat / TryStrToFloat with the given settings: blanks around, an optional
// sign, digits with at most one decimal separator, an optional exponent. No thousands
// separators. StrToFloat throws EConvertError "'<text>' is not a valid floating point value".
bool TryStrToFloat(QStringView text, long double& value, const FormatSettings& fs = userFormatSettings());
long double StrToFloat(QStringView text, const FormatSettings& fs = userFormatSettings());
// The same for a fixed-point amount (no exponent; digits past the fourth decimal round half
// away from zero).
bool TryStrToCurr(QStringView text, Currency& value, const FormatSettings& fs = userFormatSettings());

} // namespace rtl
