#pragma once

// One label's data: the value of each column a placeholder names, and whether it is a number
// (a number prints with two decimals and the Croatian separators, whatever its part).

#include <QHash>
#include <QString>
#include <QVariant>

namespace goods::naljepnice {

struct PodatakNaljepnice {
    QVariant Vrijednost;
    bool Broj = false;
};

using RedNaljepnice = QHash<QString, PodatakNaljepnice>;

} // namespace goods::naljepnice
