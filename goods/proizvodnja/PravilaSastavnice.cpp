#include "goods/proizvodnja/PravilaSastavnice.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/proizvodnja/KalkulacijaSastavnice.h"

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

double PravilaSastavnice::CijenaProizvodaBezPDVa(const QString& proizvodID, const QString& poslovnaJedinicaID,
                                                 const QDateTime& datum) const {
    const QString valuta = funkcije::IDDomaceValute(conn_, datum);
    const QVariant izCjenika = framework::Skalar(
        conn_,
        QStringLiteral(
            "SELECT CAST(s.Cijena AS double precision) FROM FakturiranjeProdajniCjenikStavke s JOIN "
            "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Vazeci = 1 AND "
            "z.PoslovnaJedinicaID = CAST(:pj AS uuid) AND (CAST(:v AS uuid) IS NULL OR z.ValutaID = "
            "CAST(:v AS uuid)) AND s.RobaID = CAST(:r AS uuid) ORDER BY s.RedniBroj DESC LIMIT 1"),
        {{"pj", guidPravila(poslovnaJedinicaID)},
         {"v", guidPravila(valuta)},
         {"r", guidPravila(proizvodID)}});
    if (!izCjenika.isNull())
        return izCjenika.toDouble();
    const bool euro = datum.date() >= QDate(2023, 1, 1);
    return framework::Skalar(
               conn_,
               QStringLiteral("SELECT CAST(ISNULL(%1, 0) AS double precision) FROM FakturiranjeRoba "
                              "WHERE ID = CAST(:r AS uuid)")
                   .arg(euro ? QStringLiteral("CijenaEuro") : QStringLiteral("Cijena")),
               {{"r", guidPravila(proizvodID)}})
        .toDouble();
}

} // namespace goods::proizvodnja
