#pragma once

#include <QString>

namespace framework {

// The value rounded to that many decimals (halves away from zero) after 1e-10 has been
// added to a positive value or taken from a negative one.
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
