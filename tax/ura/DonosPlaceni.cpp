/*
 * Builds one SQL statement that spreads invoice amounts over their payments, runs it and returns
 * the column sums as one record. The column list drives the invoice columns, the summed shares and
 * the reading of the result, with NazivStupca as the shared alias. The statement text and the list
 * of parameter values grow together, branch by branch, so that a placeholder stands in the text
 * exactly when its value is in the list.
 */
#include "tax/ura/DonosPlaceni.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace tax::ura {

namespace {

// A column added here enters the select, the sums and the reading at once, so ObrtniciURA must
// have it under its NazivStupca name.
constexpr std::array kStupci{
    Neoporezivo,    Osnovica0,       Osnovica5,  Pretporez5MSO,  Pretporez5NMSO,  Osnovica10,
    Pretporez10MSO, Pretporez10NMSO, Osnovica13, Pretporez13MSO, Pretporez13NMSO, Osnovica23,
    Pretporez23MSO, Pretporez23NMSO, Osnovica25, Pretporez25MSO, Pretporez25NMSO, UkupniIznos};

} // namespace

recDonosPlaceni DonosPlaceni(ado::TADOConnection& conn, const QString& ro, const QString& knjigaURAID,
                             const QDate& od, const QDate& do_, bool ranijihGodina, const PrijeUpita& prije,
                             bool bezKnjigaR2) {
    QStringList racuni, zbrojevi;
    for (Stupac s : kStupci) {
        const QString n = NazivStupca(s);
        racuni << QStringLiteral("round(coalesce(U.%1, 0), 2) AS %1").arg(n);
        // Example: an invoice of 125.00 with a base of 100.00 and a payment of 50.00 gives 100.00
        // * 50.00 / 125.00 = 40.00. With no payments the outer coalesce turns the null sum into 0.
        zbrojevi << QStringLiteral("coalesce(sum(round(R.%1 * P.Iznos / R.UkupniIznos, 2)), 0) AS %1").arg(n);
    }
    // The payments: each link once for each of its items entered in a "KPI" book and posted in
    // the range; an invoice takes the links seen from an item other than its own.
    QString sql =
        QStringLiteral(
            "WITH Placanja AS (SELECT DISTINCT V.ID AS VezaID, V.Stavka1ID, V.Stavka2ID,"
            " coalesce(V.Iznos1, 0) + coalesce(V.Iznos2, 0) AS Iznos, S.ID AS PlatiteljID"
            " FROM ObrtniciVeze V JOIN ObrtniciStavke S ON S.ID IN (V.Stavka1ID, V.Stavka2ID)"
            " JOIN ObrtniciZaglavlja Z ON Z.ID = S.ZaglavljeID"
            " JOIN ObrtniciDokumentiKnjizenja D ON D.ID = Z.DokumentKnjizenjaID"
            " JOIN ObrtniciKPI K ON K.StavkaID = S.ID JOIN PorezneKnjige PK ON PK.ID = K.KnjigaID"
            " JOIN OpisiPoreznihKnjiga O ON O.ID = PK.OpisPorezneKnjigeID"
            " WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND Z.Datum >= :Od AND Z.Datum < :DoSljedeci"
            " AND O.Naziv = 'KPI'),"
            " Racuni AS (SELECT S.ID, %1 FROM ObrtniciURA U JOIN ObrtniciStavke S ON S.ID = U.StavkaID"
            " JOIN ObrtniciZaglavlja Z ON Z.ID = S.ZaglavljeID JOIN PorezneKnjige PK ON PK.ID = U.KnjigaID"
            " JOIN ObrtniciDokumentiKnjizenja D ON D.ID = Z.DokumentKnjizenjaID"
            " WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND Z.Datum >= :Godina AND Z.Datum < "
            ":SljedecaGodina")
            .arg(racuni.join(", "));
    // The text to replace must match the literal above exactly; otherwise :Godina would stay in
    // the statement without a value. The upper bound remains.
    if (ranijihGodina)
        sql.replace(QStringLiteral("Z.Datum >= :Godina AND "), QString());
    // The upper bound is the day after do_, compared with "<", so a row with a time on the last
    // day still counts.
    std::vector<std::pair<QString, QVariant>> v{
        {QStringLiteral("RO"), ro},
        {QStringLiteral("Od"), od},
        {QStringLiteral("DoSljedeci"), do_.addDays(1)},
        {QStringLiteral("SljedecaGodina"), QDate(od.year() + 1, 1, 1)}};
    if (!ranijihGodina)
        v.emplace_back(QStringLiteral("Godina"), QDate(od.year(), 1, 1));
    if (!knjigaURAID.isEmpty()) {
        sql += QStringLiteral(" AND U.KnjigaID = CAST(:Knjiga AS uuid)");
        v.emplace_back(QStringLiteral("Knjiga"), knjigaURAID);
    } else {
        sql += QStringLiteral(" AND coalesce(PK.KnjigaEU, 0) = 0 AND coalesce(PK.KnjigaTPPO, 0) = 0");
        if (bezKnjigaR2)
            sql += QStringLiteral(" AND coalesce(PK.KnjigaR2, 0) = 0");
    }
    // The condition on UkupniIznos keeps zero invoices away from the division in the shares.
    sql += QStringLiteral(") SELECT %1 FROM Racuni R JOIN Placanja P ON R.ID IN (P.Stavka1ID, P.Stavka2ID)"
                          " AND P.PlatiteljID <> R.ID WHERE R.UkupniIznos <> 0")
               .arg(zbrojevi.join(", "));
    const QString oznaka = QStringLiteral("qDonosPlaceniKPI");
    // Called before the query runs, so the caller has the text even when the query fails.
    if (prije)
        prije(SqlSVrijednostima(sql, v), oznaka);
    recDonosPlaceni r;
    try {
        ado::TADOQuery q(nullptr, "qDonosPlaceni");
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        for (const auto& [ime, vrijednost] : v)
            q.Parameters.ParamByName(ime).SetValue(vrijednost);
        q.Open();
        for (Stupac s : kStupci)
            r[s] = q.FieldByName(NazivStupca(s)).AsCurrency();
    } catch (const std::exception& e) {
        throw GreskaDohvata(oznaka, QString::fromUtf8(e.what()));
    }
    return r;
}

} // namespace tax::ura
