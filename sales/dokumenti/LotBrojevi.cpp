/*
 * Computes stock per LOT in one grouped query and picks the row a list of those LOTs starts on.
 * The rows come back as plain StanjeLota values, so PocetniLot works on the finished list without
 * the database. It relies on the order and on the difference the query delivers.
 */
#include "sales/dokumenti/LotBrojevi.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDate>

namespace sales::dokumenti {

QList<StanjeLota> LotBrojeviZaInicijalizaciju(ado::TADOConnection& conn, const QString& robaID,
                                              const QString& poslovnaJedinicaID, int godina, bool komadi) {
    // Both IDs are bound as GUIDs below, so blank ones end here with an empty list and no query.
    if (robaID.trimmed().isEmpty() || poslovnaJedinicaID.trimmed().isEmpty())
        return {};
    if (godina == 0)
        godina = QDate::currentDate().year();
    // A column name cannot be bound as a parameter, so it is one of two literals. Input and output
    // must switch together, or the difference would mix pieces with quantity.
    const QString ulaz = komadi ? QStringLiteral("s.UlazKomada") : QStringLiteral("s.UlaznaKolicina");
    const QString izlaz = komadi ? QStringLiteral("s.IzlazKomada") : QStringLiteral("s.IzlaznaKolicina");
    // Input over the goods in the unit, or over every goods item grown by production; output of
    // the goods in the unit; production records left out of the input.
    const QString sql =
        "WITH ulazi AS (SELECT s.LOTBroj, SUM(" + ulaz +
        ") AS Ulaz FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "WHERE ISNULL(s.LOTBroj, '') <> '' AND z.Godina = :god AND ISNULL(" +
        ulaz +
        ", 0) <> 0 AND ISNULL(d.ZapisnikOProizvodnji, 0) = 0 "
        "AND (ISNULL(r.ProizvodPrirast, 0) = 1 OR (s.RobaID = :roba AND z.PoslovnaJedinicaID = :pj)) "
        "GROUP BY s.LOTBroj) "
        "SELECT u.LOTBroj, CAST(u.Ulaz AS double precision) AS Ulaz, "
        "CAST(ISNULL((SELECT SUM(" +
        izlaz +
        ") FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "WHERE s.LOTBroj = u.LOTBroj AND z.Godina = :god AND ISNULL(" +
        izlaz +
        ", 0) <> 0 AND z.PoslovnaJedinicaID = :pj AND s.RobaID = :roba), 0) AS double precision) AS Izlaz "
        "FROM ulazi u";
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Razlika is computed one level up because the aliases Ulaz and Izlaz are not visible in the
    // select that defines them. Rows start from the input, so a LOT with output alone is not
    // listed, while used up and overdrawn LOTs stay.
    q.SQL.SetText("SELECT LOTBroj, Ulaz, Izlaz, Ulaz - Izlaz AS Razlika FROM (" + sql +
                  ") l ORDER BY LOTBroj, Razlika");
    q.Parameters.ParamByName("god").SetValue(godina);
    q.Parameters.ParamByName("roba").SetValue(documents::GuidParametar(robaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(documents::GuidParametar(poslovnaJedinicaID), ado::ftGuid);
    q.Open();
    QList<StanjeLota> lotovi;
    for (q.First(); !q.Eof(); q.Next())
        lotovi << StanjeLota{q.FieldByName("LOTBroj").AsString(), q.FieldByName("Ulaz").AsFloat(),
                             q.FieldByName("Izlaz").AsFloat(), q.FieldByName("Razlika").AsFloat()};
    return lotovi;
}

int PocetniLot(const QList<StanjeLota>& lotovi, const QString& trenutniLot) {
    if (lotovi.isEmpty())
        return -1;
    if (!trenutniLot.isEmpty())
        for (int i = 0; i < lotovi.size(); ++i)
            if (lotovi[i].lotBroj == trenutniLot)
                return i;
    // The loop stops one short of the end, so the last row is the fallback. Differences 0, -2, 5
    // give index 2; 0, -2 give index 1.
    int i = 0;
    while (i < lotovi.size() - 1 && lotovi[i].razlika <= 0)
        ++i;
    return i;
}

} // namespace sales::dokumenti
