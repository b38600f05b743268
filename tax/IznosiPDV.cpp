/*
 * Maps the names of the form's edit controls to the stored amounts. NaziviKontrola builds the
 * names from the line numbers and Iznos takes such a name apart again, so the ranges in both must
 * change together.
 */
#include "tax/IznosiPDV.h"

#include <stdexcept>

namespace tax {

const QStringList& IznosiObrascaPDV::NaziviKontrola() {
    // Built once, on the first call: 11 names, then 15 and 14 lines of three, then one, which
    // makes 99.
    static const QStringList nazivi = [] {
        QStringList n;
        for (int i = 101; i <= 111; ++i)
            n << QStringLiteral("edt%1osn").arg(i);
        for (int i = 201; i <= 215; ++i)
            n << QStringLiteral("edt%1osnDisable").arg(i) << QStringLiteral("edt%1osn").arg(i)
              << QStringLiteral("edt%1pdv").arg(i);
        for (int i = 301; i <= 314; ++i)
            n << QStringLiteral("edt%1osnDisable").arg(i) << QStringLiteral("edt%1osn").arg(i)
              << QStringLiteral("edt%1pdv").arg(i);
        n << QStringLiteral("edt315pdv");
        return n;
    }();
    return nazivi;
}

rtl::Currency IznosiObrascaPDV::Iznos(const QString& kontrola) const {
    if (kontrola == QLatin1String("edt315pdv"))
        return pdv315_;
    // "edt201osnDisable" splits into 201 and "osnDisable" and yields II(1).osnDisable. Totals such
    // as "edt200osn" fall outside the ranges and end in the exception.
    bool ok = false;
    const int broj = kontrola.mid(3, 3).toInt(&ok);
    const QString vrsta = kontrola.mid(6);
    if (ok && kontrola.startsWith(QLatin1String("edt"))) {
        if (broj >= 101 && broj <= 111 && vrsta == QLatin1String("osn"))
            return I(broj - 100);
        const IznosRetka* r = nullptr;
        if (broj >= 201 && broj <= 215)
            r = &II(broj - 200);
        else if (broj >= 301 && broj <= 314)
            r = &III(broj - 300);
        if (r && vrsta == QLatin1String("osnDisable"))
            return r->osnDisable;
        if (r && vrsta == QLatin1String("osn"))
            return r->osn;
        if (r && vrsta == QLatin1String("pdv"))
            return r->pdv;
    }
    throw std::out_of_range("no VAT return amount " + kontrola.toStdString());
}

} // namespace tax
