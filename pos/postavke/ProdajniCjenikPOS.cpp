#include "pos/postavke/ProdajniCjenikPOS.h"

#include "shell/CommonSql.h"

#include <QStringList>

namespace pos {

CijenaBezPDV CijenaSPDV_onchange(long double cijenaSPDV, long double povratnaNaknada, long double porez,
                                 long double nabavnaCijena) {
    CijenaBezPDV c;
    c.Cijena = shell::ZaokruziNa(4, (cijenaSPDV - povratnaNaknada) / (1 + porez / 100));
    c.RUC = nabavnaCijena != 0 ? shell::ZaokruziNa(4, c.Cijena - nabavnaCijena) : 0;
    return c;
}

QString ProvjeriNoviCjenik(const QDate& datum, const QString& naziv, const QString& oznaka,
                           const QString& jedinicaID, const QString& valuta) {
    QStringList r;
    if (!datum.isValid())
        r << QStringLiteral("- Nedostaje datum. ");
    if (naziv.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje naziv. ");
    if (oznaka.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje oznaka. ");
    if (jedinicaID.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje poslovna jedinica. ");
    if (valuta.trimmed().isEmpty())
        r << QStringLiteral("- Nedostaje valuta. ");
    else if (datum.isValid()) {
        const bool euro = datum >= QDate(2023, 1, 1);
        if (euro && valuta.trimmed().compare(QLatin1String("HRK"), Qt::CaseInsensitive) == 0)
            r << QStringLiteral("- Cjenik od 1.1.2023. godine mora biti u Eurima. ");
        if (!euro && valuta.trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0)
            r << QStringLiteral("- Cjenik do 31.12.2022. godine mora biti u Kunama. ");
    }
    return r.join(QStringLiteral("\r\n"));
}

QString NazivNovogCjenika(const QDate& datum) {
    return QStringLiteral("Prodajni cjenik ") + datum.toString(QStringLiteral("dd.MM.yyyy."));
}

QString OznakaNovogCjenika(const QDate& datum) {
    return QStringLiteral("PC ") + datum.toString(QStringLiteral("dd.MM.yyyy."));
}

} // namespace pos
