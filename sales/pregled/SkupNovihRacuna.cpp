#include "sales/pregled/SkupNovihRacuna.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/PravilaZaglavljaProdaje.h"

#include <stdexcept>

namespace sales::pregled {

namespace {

QStringList jediniceSkupa(ado::TADOConnection& conn, const QString& tablica) {
    ado::TADOQuery q(nullptr, QStringLiteral("qJediniceSkupa"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT DISTINCT PoslovnaJedinicaID FROM %1 ORDER BY 1")
                      .arg(framework::Identifikator(tablica)));
    q.Open();
    QStringList l;
    for (; !q.Eof(); q.Next())
        l << q.Fields(0).AsString();
    return l;
}

} // namespace

void NumerirajNoveRacune(ado::TADOConnection& conn, const QString& tablica, const QString& ro,
                         const QString& dokumentID, const QDate& datum, bool poJedinici,
                         const QDateTime& sada) {
    if (!conn.InTransaction())
        throw std::logic_error("NumerirajNoveRacune: outside a transaction");
    const QString t = framework::Identifikator(tablica);
    framework::Izvrsi(conn,
                      QStringLiteral("ALTER TABLE %1 ADD COLUMN IF NOT EXISTS Broj integer, ADD COLUMN IF "
                                     "NOT EXISTS DatumIzdavanja timestamp, ADD COLUMN IF NOT EXISTS "
                                     "FiskalniBroj integer")
                          .arg(t));
    const QStringList jedinice = jediniceSkupa(conn, tablica);
    PravilaZaglavljaProdaje pravila(conn);
    if (poJedinici) {
        for (const QString& pj : jedinice) {
            const int prvi = pravila.IduciBrojZakljucano({dokumentID, ro, pj, datum});
            framework::Izvrsi(
                conn,
                QStringLiteral("UPDATE %1 t SET Broj = n.Broj FROM (SELECT RacunID, :prvi - 1 + "
                               "row_number() OVER (ORDER BY Redoslijed) AS Broj FROM %1 WHERE "
                               "PoslovnaJedinicaID = CAST(:pj AS uuid)) n WHERE n.RacunID = t.RacunID")
                    .arg(t),
                {{QStringLiteral("prvi"), prvi}, {QStringLiteral("pj"), GuidParametar(pj)}});
        }
    } else {
        // Every unit's counter is held, so no writer of a unit numbers meanwhile.
        for (const QString& pj : jedinice)
            pravila.IduciBrojZakljucano({dokumentID, ro, pj, datum});
        const int prvi =
            framework::Skalar(conn,
                              QStringLiteral("SELECT COALESCE(MAX(Broj), 0) + 1 FROM "
                                             "FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = "
                                             "CAST(:ro AS uuid) AND DokumentFakturiranjaID = CAST(:dok "
                                             "AS uuid) AND year(Datum) = :g"),
                              {{QStringLiteral("ro"), GuidParametar(ro)},
                               {QStringLiteral("dok"), GuidParametar(dokumentID)},
                               {QStringLiteral("g"), datum.year()}})
                .toInt();
        framework::Izvrsi(
            conn,
            QStringLiteral("UPDATE %1 t SET Broj = n.Broj FROM (SELECT RacunID, :prvi - 1 + "
                           "row_number() OVER (ORDER BY Redoslijed) AS Broj FROM %1) n WHERE n.RacunID "
                           "= t.RacunID")
                .arg(t),
            {{QStringLiteral("prvi"), prvi}});
    }
    if (sada.date() < fiskal::kDatumFiskalnogBrojenja) {
        framework::Izvrsi(conn,
                          QStringLiteral("UPDATE %1 SET DatumIzdavanja = :d, FiskalniBroj = Broj").arg(t),
                          {{QStringLiteral("d"), QDateTime(datum, QTime(0, 0))}});
        return;
    }
    for (const QString& pj : jedinice) {
        fiskal::ZakljucajFiskalniBrojac(conn, ro, dokumentID, pj, false, sada.date().year());
        const int zadnji = fiskal::DohvatiZadnjiFiskalniBroj(conn, ro, dokumentID, pj, false, sada.date());
        framework::Izvrsi(
            conn,
            QStringLiteral("UPDATE %1 t SET DatumIzdavanja = :sada, FiskalniBroj = n.Broj FROM "
                           "(SELECT RacunID, :zadnji + row_number() OVER (ORDER BY Redoslijed) AS "
                           "Broj FROM %1 WHERE PoslovnaJedinicaID = CAST(:pj AS uuid)) n WHERE "
                           "n.RacunID = t.RacunID")
                .arg(t),
            {{QStringLiteral("sada"), sada},
             {QStringLiteral("zadnji"), zadnji},
             {QStringLiteral("pj"), GuidParametar(pj)}});
    }
}

QString PorukaGeneriranihRacuna(int n) {
    if (n == 0)
        return QStringLiteral("Nije generiran niti jedan račun.");
    if (n % 10 == 1 && n % 100 != 11)
        return QStringLiteral("Generiran je %1 račun.").arg(n);
    return QStringLiteral("Generirano je %1 računa.").arg(n);
}

} // namespace sales::pregled
