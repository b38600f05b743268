#pragma once

#include <QString>

namespace framework {

// The value rounded to that many decimals (rtl::RoundTo: 1e-10 away from zero, then the
// nearest; a decimal half rounds away from zero).
double RoundTo(int decimals, double value);
// The value rounded with RoundTo, "." as thousands separator, "," as decimal separator.
QString FormatAmount(int decimals, double value);
// A number typed in the local format ("1.234,5"); false when the text is not one.
bool ParseLocalNumber(const QString& text, double& value);
// A whole number typed in the local format.
bool ParseLocalInteger(const QString& text, qlonglong& value);
// The short date format of the program ("dd.MM.yyyy.").
QString ShortDateFormat();

} // namespace framework
