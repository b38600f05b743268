#pragma once

// Numbers as the till's dialogs show and read them: "." between thousands, "," before the
// decimals, whatever the regional settings.

#include <QString>
#include <optional>

namespace pos::dijalozi {

// The typed text with its thousands points removed (empty counts as 0); none when it is no
// finite number. Without a comma, one point that groups no three digits is a decimal point
// ("0.5" is a half, "1.000" a thousand).
std::optional<double> ProcitajBrojUnosa(const QString& tekst);
// The value rounded half away from zero to n decimals, with "." thousands and "," decimals.
QString TekstBrojaUnosa(double vrijednost, int n = 2);
// Rounded half away from zero to n decimals.
double Zaokruzi(double vrijednost, int n);

} // namespace pos::dijalozi
