/*
 * Recomputes purchase prices from selling amounts in two passes over one shared SELECT: the first
 * counts the items and makes the database work out every price, the second writes the prices in a
 * single UPDATE. Both passes must get the same text and the same parameters, or the count would
 * not describe what is written. An error in the first pass is thrown to the caller, while a
 * database error in the second comes back inside the result. The small class at the end only
 * supplies the screen's readings.
 */
#include "goods/nabava/NabavneCijeneIzProsjecnogRUCa.h"

#include "goods/nabava/GodisnjaInicijalizacija.h"

#include "framework/Upit.h"
#include "funkcije/DopusteniPut.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace goods::nabava {

namespace {

// The items and their new price: S = selling amount with VAT, N = fee, p = VAT rate, m = margin.
const char* const kStavkeRUCa =
    "SELECT FakturiranjeStavke.ID AS stavkaID, FakturiranjeStavke.PorezNaDodanuVrijednostPosto AS pdvPosto, "
    "FakturiranjeStavke.UlaznaKolicina, (x.S - x.N) / (1 + x.p / 100) AS iznosBezPDVa, "
    "x.S - (x.S - x.N) / (1 + x.p / 100) AS iznosPDVa, x.S * x.m / 100 AS iznosProsjecneMarze, "
    "(x.S - (x.S - (x.S - x.N) / (1 + x.p / 100)) - x.S * x.m / 100) / FakturiranjeStavke.UlaznaKolicina AS "
    "novaUlaznaNabavnaCijena "
    "FROM FakturiranjeStavke INNER JOIN FakturiranjeZaglavlja ON FakturiranjeZaglavlja.ID = "
    "FakturiranjeStavke.ZaglavljeID INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
    "FakturiranjeZaglavlja.DokumentFakturiranjaID INNER JOIN FakturiranjePoslovneJedinice ON "
    "FakturiranjePoslovneJedinice.ID = FakturiranjeZaglavlja.PoslovnaJedinicaID INNER JOIN "
    "FakturiranjePoslovneJedinicePostotakRUCa r ON r.PoslovnaJedinicaID = FakturiranjePoslovneJedinice.ID "
    "AND "
    "r.OdDatuma <= FakturiranjeZaglavlja.Datum AND (r.DoDatuma IS NULL OR r.DoDatuma >= "
    "FakturiranjeZaglavlja.Datum) "
    "CROSS JOIN LATERAL (SELECT CAST(FakturiranjeStavke.ProdajniIznosSPDVom AS numeric) AS S, "
    "CAST(ISNULL(FakturiranjeStavke.PovratnaNaknadaIznos, 0) AS numeric) AS N, "
    "CAST(FakturiranjeStavke.PorezNaDodanuVrijednostPosto AS numeric) AS p, CAST(r.PostotakProsjecnogRUCa AS "
    "numeric) AS m) x "
    "WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = :ro AND FakturiranjeZaglavlja.PoslovnaJedinicaID IS "
    "NOT NULL "
    "AND FakturiranjeZaglavlja.Datum >= :od AND FakturiranjeZaglavlja.Datum < :do "
    "AND ISNULL(FakturiranjeDokumenti.NabavnaCijenaTemeljemProsjecnogRUCa, 0) = 1 "
    "AND ISNULL(FakturiranjeStavke.ProdajniIznosSPDVom, 0) <> 0 "
    "AND FakturiranjeStavke.PorezNaDodanuVrijednostPosto IS NOT NULL";

// Shared by the count and the update, since both wrap the same SELECT.
void parametri(ado::TADOQuery& q, const QString& ro, const QDate& od, const QDate& doDatuma,
               const QString& pj) {
    q.Parameters.ParamByName("ro").SetValue(ro, ado::ftGuid);
    q.Parameters.ParamByName("od").SetValue(QDateTime(od, QTime(0, 0)));
    // The upper bound is midnight after the last day and the SELECT compares with <, so the last
    // day counts whole: for 31 January the limit is 1 February 00:00, and a document of 31 January
    // at 15:30 is included.
    q.Parameters.ParamByName("do").SetValue(QDateTime(doDatuma.addDays(1), QTime(0, 0)));
    // The :pj parameter is in the text only when a unit was given, so this test must stay the same
    // as the one that appends the condition.
    if (!pj.isEmpty())
        q.Parameters.ParamByName("pj").SetValue(pj, ado::ftGuid);
}

} // namespace

IshodAzuriranjaCijena AzurirajNabavneCijeneTemeljemProsjecnogRUCa(ado::TADOConnection& conn,
                                                                  const QString& RadnaOrganizacijaID,
                                                                  const QDate& od, const QDate& doDatuma,
                                                                  const QString& PoslovnaJedinicaID) {
    // Worked example: S = 126, N = 1, p = 25, m = 20, quantity 10. The amount without VAT is 125 /
    // 1.25 = 100, the VAT column 26 (the fee is inside it), the margin 126 × 0.20 = 25.20, and the
    // price (126 − 26 − 25.20) / 10 = 7.48. The margin is a share of the selling amount with VAT,
    // not of the cost.
    QString sql = QString::fromLatin1(kStavkeRUCa);
    if (!PoslovnaJedinicaID.isEmpty())
        sql += QStringLiteral(" AND FakturiranjeZaglavlja.PoslovnaJedinicaID = :pj");
    IshodAzuriranjaCijena r;
    // The items are read first: a zero quantity fails here, before anything is written.
    ado::TADOQuery q(nullptr, QStringLiteral("qStavke"));
    q.SetConnection(&conn);
    // Counting the price column, not just rows, is what forces each division to be carried out.
    q.SQL.SetText(QStringLiteral("SELECT count(s.novaUlaznaNabavnaCijena) AS n FROM (") + sql +
                  QStringLiteral(") s"));
    parametri(q, RadnaOrganizacijaID, od, doDatuma, PoslovnaJedinicaID);
    // This stands outside the try block on purpose of the contract in the header: a division error
    // here leaves the function as an exception.
    q.Open();
    r.redova = q.FieldByName("n").AsInteger();
    // With nothing to update, no transaction is started and the result has no failures and no
    // error text.
    if (r.redova == 0)
        return r;
    // One statement for all items (an item matched by two margin periods takes one of them).
    ado::TADOQuery u(nullptr, QStringLiteral("cmdUpdateCijene"));
    u.SetConnection(&conn);
    // The value is computed from the rounded price, so price × quantity agrees on the item: 7.486
    // with quantity 10 gives 7.49 and 74.90, not 74.86.
    u.SQL.SetText(
        QStringLiteral("UPDATE FakturiranjeStavke SET UlaznaNabavnaCijena = round(n.novaUlaznaNabavnaCijena, "
                       "2), UlaznaNabavnaCijenaIznos = round(n.novaUlaznaNabavnaCijena, 2) * "
                       "n.UlaznaKolicina FROM (") +
        sql + QStringLiteral(") n WHERE FakturiranjeStavke.ID = n.stavkaID"));
    parametri(u, RadnaOrganizacijaID, od, doDatuma, PoslovnaJedinicaID);
    try {
        // The documents priced by the average margin are mostly closed or posted, which holds their
        // lines; the purchase price worked back is this run's own rule.
        framework::UTransakciji(conn, [&] {
            // Must come before the UPDATE, on the same connection and inside the same transaction.
            funkcije::OtvoriDopusteniPut(conn, funkcije::DopusteniPut::NabavneIzProsjecnogRUCa);
            u.ExecSQL();
        });
    } catch (const ado::EDatabaseError& e) {
        // A single statement writes all items or none, so a failure counts every matched item as
        // not updated.
        r.neuspjelih = r.redova;
        r.greska = QString::fromUtf8(e.what());
    }
    return r;
}

QString UpitiNabavnihCijenaIzRUCa::SqlParametara() {
    // The cast gives the null column a uuid type, so the field can hold a unit's ID.
    return QStringLiteral("SELECT CAST(NULL AS uuid) AS PoslovnaJedinicaID");
}

QString UpitiNabavnihCijenaIzRUCa::SqlJedinica() {
    return QStringLiteral("SELECT ID, Naziv, Oznaka FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = :ro ORDER BY Naziv");
}

QVariant UpitiNabavnihCijenaIzRUCa::ZadanaJedinica(ado::TADOConnection& conn,
                                                   const QString& RadnaOrganizacijaID) {
    // Delegates to the yearly initialisation, so both screens propose the same unit.
    return GodisnjaInicijalizacija::ZadanaJedinica(conn, RadnaOrganizacijaID);
}

} // namespace goods::nabava
