#include "pos/dijalozi/BrojeviUnosa.h"

#include "shell/CommonSql.h"

#include <cmath>

namespace pos::dijalozi {

std::optional<double> ProcitajBrojUnosa(const QString& tekst) {
    QString t = tekst.trimmed();
    // Without a comma, a single point that groups no thousands ("0.5", "1.25") is the decimal
    // point a cashier used to another keyboard typed; "1.000" and "12.345.678" stay thousands.
    const qsizetype tocka = t.indexOf('.');
    const bool decimalnaTocka =
        !t.contains(',') && tocka >= 0 && t.count('.') == 1 && t.size() - tocka - 1 != 3;
    if (!decimalnaTocka)
        t = shell::UkloniTocke(t);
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

} // namespace pos::dijalozi
