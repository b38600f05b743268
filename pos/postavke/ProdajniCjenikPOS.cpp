#include "pos/postavke/ProdajniCjenikPOS.h"

#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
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

int KlonirajUNoviPOSProdajniCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID,
                                   const QString& valutaNovog) {
    const QString izvor = funkcije::GuidLiteral(izvorID);
    const QString valutaIzvora =
        conn.ExecuteScalar("SELECT v.TroslovnaOznaka FROM FakturiranjeProdajniCjenikZaglavlja z "
                           "JOIN Valute v ON v.ID = z.ValutaID WHERE z.ID = " +
                           izvor)
            .toString()
            .trimmed();
    const bool pretvori = valutaIzvora.compare(QLatin1String("HRK"), Qt::CaseInsensitive) == 0 &&
                          valutaNovog.trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0;
    QString eurID;
    QString uvjetKune = QStringLiteral("FALSE");
    double tecaj = 0;
    QString oper;
    if (pretvori) {
        const QDateTime dan(QDate(2022, 12, 31), QTime(0, 0));
        tecaj = funkcije::TecajValuteIskaza(conn, true, dan);
        oper = funkcije::OperatorPretvaranjaIskaza(conn, true, dan).trimmed();
        eurID = funkcije::DohvatiIDValute(conn, QStringLiteral("EUR"));
        uvjetKune = QStringLiteral("coalesce(trim(fv.TroslovnaOznaka), '') IN ('', 'HRK')");
    }
    // A column of a kuna row converted and rounded; other rows keep theirs.
    const auto pretvoreno = [&](const QString& stupac, int decimala) {
        QString izraz = QStringLiteral("0");
        if (tecaj != 0 && oper == QLatin1String("/"))
            izraz = "s." + stupac + " / " + QString::number(tecaj, 'g', 15);
        else if (tecaj != 0 && oper == QLatin1String("*"))
            izraz = "s." + stupac + " * " + QString::number(tecaj, 'g', 15);
        return "CASE WHEN " + uvjetKune + " THEN round((" + izraz + ")::numeric, " +
               QString::number(decimala) + ") ELSE s." + stupac + " END";
    };
    const QString valuta = eurID.isEmpty() ? QStringLiteral("NULL") : funkcije::GuidLiteral(eurID);
    return conn.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ID, ZaglavljeID, RedniBroj, RobaID, ValutaID, Cijena, "
        "CijenaSPDV, NabavnaCijena, RUC, Akcija, BestBuy, PosebnaPonuda) "
        "SELECT gen_random_uuid(), " +
        funkcije::GuidLiteral(noviID) + ", 1, s.RobaID, CASE WHEN " + uvjetKune + " THEN " + valuta +
        " ELSE s.ValutaID END, " + pretvoreno("Cijena", 4) + ", " + pretvoreno("CijenaSPDV", 2) + ", " +
        pretvoreno("NabavnaCijena", 4) + ", " + pretvoreno("RUC", 4) +
        ", s.Akcija, s.BestBuy, s.PosebnaPonuda FROM FakturiranjeProdajniCjenikStavke s "
        "LEFT JOIN FakturiranjeValute fv ON fv.ID = s.ValutaID WHERE s.ZaglavljeID = " +
        izvor +
        " AND s.RedniBroj = (SELECT max(s2.RedniBroj) FROM FakturiranjeProdajniCjenikStavke s2 "
        "WHERE s2.ZaglavljeID = s.ZaglavljeID AND s2.RobaID = s.RobaID)");
}

} // namespace pos
