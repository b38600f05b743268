#include "sales/dokumenti/OpisPlacanja.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QLocale>

namespace sales {

QString OpisiPlacanjePoDokumentima(ado::TADOConnection& conn, const QString& dokumentID, bool storno,
                                   const QDate& danas) {
    if (dokumentID.trimmed().isEmpty())
        return {};
    ado::TADOQuery q(nullptr, QStringLiteral("qOpisPlacanja"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS Stopa, SUM(ISNULL(s.IzlazniIznos, 0)) AS Iznos, "
        "SUM(ISNULL(s.IzlazniIznos, 0) / (1 + ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100)) AS Osnovica, "
        "MAX(z.Valuta) AS Valuta, MAX(d.Naziv) AS NazivDokumenta, MAX(ISNULL(d.RacuniZaPredujam, 0)) AS "
        "Predujam, "
        "MAX(k.Naziv) AS NazivKlaseDokumenta "
        "FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE z.ID = :id "
        "GROUP BY ISNULL(s.PorezNaDodanuVrijednostPosto, 0) ORDER BY 1"));
    q.Parameters.ParamByName("id").SetValue(dokumentID);
    q.Open();
    const QString broj = fiskal::DohvatiBrojRacunaZaIspis(conn, dokumentID, danas);
    if (q.IsEmpty())
        return (QStringLiteral("Ukupni iznos: 0 ")).trimmed();
    const QString valuta = funkcije::OznakaDomaceValute(conn, q.FieldByName("Valuta").AsDateTime());
    const QString klasa = q.FieldByName("NazivKlaseDokumenta").AsString();
    const QString vrsta = q.FieldByName("NazivDokumenta").AsString();
    QString oznaka;
    if (q.FieldByName("Predujam").AsInteger() == 1)
        oznaka = storno ? "Plaćeno po stornom računu za predujam" : "Plaćeno po računu za predujam";
    else if (klasa == QStringLiteral("Računi"))
        oznaka = storno ? "Plaćeno po stornom računu" : "Plaćeno po računu";
    else if (vrsta.contains(QStringLiteral("ponud"), Qt::CaseInsensitive))
        oznaka = storno ? "Plaćeno po stornoj ponudi" : "Plaćeno po ponudi";
    else
        oznaka = storno ? "Plaćeno po stornom dokumentu" : "Plaćeno po dokumentu";
    QStringList redovi{oznaka + ": " + broj};
    long double ukupno = 0;
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    auto broj2 = [&](double x) { return hr.toString(static_cast<double>(shell::ZaokruziNa(2, x)), 'f', 2); };
    for (; !q.Eof(); q.Next()) {
        const double stopa = q.FieldByName("Stopa").AsFloat();
        const double iznos = q.FieldByName("Iznos").AsFloat();
        const double osnovica = q.FieldByName("Osnovica").AsFloat();
        ukupno += iznos;
        const QString s = hr.toString(stopa);
        redovi << "Osnovica " + s + "%: " + broj2(osnovica) + " " + valuta + " " + "PDV " + s +
                      "%: " + broj2(iznos - osnovica) + " " + valuta + " ";
    }
    redovi << "Ukupni iznos: " + broj2(static_cast<double>(ukupno)) + " " + valuta + " ";
    return redovi.join(QStringLiteral("\r\n")).trimmed();
}

} // namespace sales
