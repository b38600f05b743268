#include "goods/proizvodnja/PravilaSastavnice.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/proizvodnja/KalkulacijaSastavnice.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QVariant>

namespace goods::proizvodnja {

namespace {

QVariant guidPravila(const QString& id) {
    return id.trimmed().isEmpty() ? QVariant() : QVariant(id.trimmed());
}

} // namespace

QString PravilaSastavnice::ProvjeriKomponentu(const QString& proizvodID, const QString& komponentaID) const {
    if (proizvodID.isEmpty() || komponentaID.isEmpty())
        return {};
    if (QString::compare(proizvodID, komponentaID, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Sastavnica i proizvod ne mogu biti ista roba.");
    const QString krug = KalkulacijaSastavnice(conn_).KrugKomponente(proizvodID, komponentaID);
    return krug.isEmpty() ? QString() : KalkulacijaSastavnice::PorukaKruga(krug);
}

int PravilaSastavnice::KopirajSastavnicuUNovuSastavnicu(const QString& izvorID, const QString& novaID) const {
    if (izvorID.trimmed().isEmpty() || novaID.trimmed().isEmpty())
        return 0;
    return framework::Izvrsi(
        conn_,
        QStringLiteral(
            "INSERT INTO ProizvodnjaSastavniceStavke (ID, ZaglavljeID, RedniBroj, RobaID, Kolicina, "
            "Komada) SELECT gen_random_uuid(), CAST(:nova AS uuid), ISNULL(RedniBroj, 0), RobaID, "
            "ISNULL(Kolicina, 0), ISNULL(Komada, 0) FROM ProizvodnjaSastavniceStavke WHERE "
            "ZaglavljeID = CAST(:izvor AS uuid) ORDER BY RedniBroj"),
        {{"nova", guidPravila(novaID)}, {"izvor", guidPravila(izvorID)}});
}

std::pair<double, double> PravilaSastavnice::CijeneProizvoda(const QString& proizvodID,
                                                             const QString& poslovnaJedinicaID,
                                                             const QDateTime& datum) const {
    const QString valuta = funkcije::IDDomaceValute(conn_, datum);
    const bool euro = datum.date() >= QDate(2023, 1, 1);
    // The list's newest line first; without one the register's prices.
    ado::TADOQuery q(nullptr, QStringLiteral("qCijeneProizvoda"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral(
            "SELECT CAST(Cijena AS double precision) AS Cijena, CAST(CijenaSPDV AS double precision) AS "
            "CijenaSPDV "
            "FROM (SELECT s.Cijena, s.CijenaSPDV, 0 AS Red, s.RedniBroj FROM "
            "FakturiranjeProdajniCjenikStavke s JOIN "
            "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Vazeci = 1 AND "
            "z.PoslovnaJedinicaID = CAST(:pj AS uuid) AND (CAST(:v AS uuid) IS NULL OR z.ValutaID = CAST(:v "
            "AS uuid)) "
            "AND s.RobaID = CAST(:r AS uuid) UNION ALL SELECT ISNULL(%1, 0), ISNULL(%2, 0), 1, 0 FROM "
            "FakturiranjeRoba WHERE ID = CAST(:r AS uuid)) c ORDER BY Red, RedniBroj DESC LIMIT 1")
            .arg(euro ? QStringLiteral("CijenaEuro") : QStringLiteral("Cijena"),
                 euro ? QStringLiteral("CijenaSPDVEuro") : QStringLiteral("CijenaSPDV")));
    q.Parameters.ParamByName("pj").SetValue(guidPravila(poslovnaJedinicaID));
    q.Parameters.ParamByName("v").SetValue(guidPravila(valuta));
    q.Parameters.ParamByName("r").SetValue(guidPravila(proizvodID));
    q.Open();
    if (q.IsEmpty())
        return {0, 0};
    return {q.FieldByName("Cijena").AsFloat(), q.FieldByName("CijenaSPDV").AsFloat()};
}

} // namespace goods::proizvodnja
