/*
 * Computes the totals of the VAT return from its amount fields, reading and writing them as text
 * through two callbacks, so it needs no access to the form itself. DajBroj reads anything unusable
 * as zero, so a typing error would silently drop out of a total; GreskaIznosa is the strict check
 * to run before DajZbrojeve.
 */
#include "tax/ZbrojeviPDV.h"

#include "shell/CommonSql.h"

#include <QRegularExpression>

namespace tax {

namespace {

// Points must separate full groups of three: "1.234" fits, "1.23" does not.
const QRegularExpression& oblikIznosa() {
    // 1234 | 1.234 | 1.234,5 | -12,50 | ,5
    static const QRegularExpression re(QStringLiteral(R"(^-?(\d{1,3}(\.\d{3})+|\d*)(,\d{1,2})?$)"));
    return re;
}

} // namespace

rtl::Currency DajBroj(const QString& tekst) {
    QString t = tekst.trimmed();
    // Points go before the comma becomes one, or the decimal point would be lost: "1.234,50",
    // "1234,50", "1234.50".
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("."))
        return {};
    static const QRegularExpression broj(QStringLiteral(R"(^-?\d*(\.\d*)?$)"));
    if (!broj.match(t).hasMatch())
        return {};
    return rtl::Currency::parse(t).value_or(rtl::Currency());
}

QString GreskaIznosa(const QString& tekst, bool smijeBitiNegativan) {
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return {};
    if (!oblikIznosa().match(t).hasMatch() || t == QLatin1String("-") || t == QLatin1String(","))
        return QStringLiteral("Neispravan iznos: \"%1\".\r\nUpišite broj s najviše dvije decimale, "
                              "npr. 1.234,50.")
            .arg(t);
    QString bezTocaka = t;
    bezTocaka.remove(QLatin1Char('.'));
    // Counts the digits before the comma without the minus; leading zeros count too.
    if (bezTocaka.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('-')).size() > 13)
        return QStringLiteral("Iznos \"%1\" je prevelik.").arg(t);
    // "-0,00" passes, since its value is zero.
    if (!smijeBitiNegativan && t.startsWith(QLatin1Char('-')) && DajBroj(t) != rtl::Currency())
        return QStringLiteral("Iznos \"%1\" ne smije biti negativan.").arg(t);
    return {};
}

void DajZbrojeve(const CitajPolje& citaj, const PisiPolje& pisi) {
    const auto broj = [&](const QString& k) { return DajBroj(citaj(k)); };
    const auto zbroj = [&](int od, int do_, const char* vrsta) {
        rtl::Currency z;
        // Both ends are included; names come out as "edt101osn".
        for (int i = od; i <= do_; ++i)
            z += broj(QStringLiteral("edt%1%2").arg(i).arg(QLatin1String(vrsta)));
        return z;
    };
    const auto upisi = [&](const char* kontrola, rtl::Currency iznos) {
        pisi(QLatin1String(kontrola), shell::FormatirajIznos(iznos, 2));
    };
    upisi("edt100osn", zbroj(101, 111, "osn"));
    upisi("edt200osnDisable", zbroj(201, 215, "osnDisable"));
    upisi("edt200osn", zbroj(201, 215, "osn"));
    upisi("edt200pdv", zbroj(201, 215, "pdv"));
    upisi("edt300osnDisable", zbroj(301, 314, "osnDisable"));
    upisi("edt300osn", zbroj(301, 314, "osn"));
    // Runs to 315, one line further than the bases above.
    upisi("edt300pdv", zbroj(301, 315, "pdv"));
    // Lines 000 and IV read back the totals just written, so they add to the cent.
    upisi("edt000osn", broj("edt100osn") + broj("edt200osn"));
    upisi("edt400pdv", broj("edt200pdv") - broj("edt300pdv"));
    // The empty suffix gives the names "edt611" to "edt615".
    upisi("edt610", zbroj(611, 615, ""));
}

} // namespace tax
