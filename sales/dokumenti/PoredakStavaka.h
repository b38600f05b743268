#pragma once

// The order of a sales document's items by the user's setting RobnoPoredakStavaka.

#include <QString>

namespace sales::dokumenti {

// The ORDER BY terms of the item list (items `s`, their goods `r`) for the setting: "Redni broj";
// "Oznaka klasifikatora, naziv robe, redni broj"; "Naziv robe, redni broj"; "Oznaka robe, redni
// broj"; "Kataloška oznaka robe, redni broj". Any other value orders by the running number.
QString PoredakStavaka(const QString& postavka);

} // namespace sales::dokumenti
