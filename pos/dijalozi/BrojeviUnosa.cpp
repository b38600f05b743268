#include "pos/dijalozi/BrojeviUnosa.h"

#include "shell/CommonSql.h"

#include <cmath>

namespace pos {

std::optional<double> ProcitajBrojUnosa(const QString& tekst) {
    QString t = shell::UkloniTocke(tekst.trimmed());
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString TekstBrojaUnosa(double vrijednost, int n) {
    return shell::FormatirajIznos(static_cast<long double>(vrijednost), n);
}

double Zaokruzi(double vrijednost, int n) {
    return static_cast<double>(shell::ZaokruziNa(n, static_cast<long double>(vrijednost)));
}

} // namespace pos
