/*
 * Writes stock-taking lines and recalculates them with single SQL statements that do the
 * arithmetic in the database. The price and tax columns are defined once, as SQL expressions over
 * a few short column names. The bulk insert and the change of one line both feed them a row source
 * x through the same stages, so equal inputs give equal figures. The purchase price can afterwards
 * be refreshed for a whole document. No transaction is opened here, so several calls form one unit
 * only inside a transaction of the caller.
 */
#include "goods/inventura/StavkeInventure.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/inventura/Inventura.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QStringList>

namespace goods::inventura {

namespace {

// The derived columns over a row source with Q, S, U, V, PdvID, PnpID, P, F, ImaPnp, ImaNak and N.
QList<std::pair<QString, QString>> izvedeneKolone() {
    // Q is the quantity, S the sale price with VAT, U the purchase price, V and P the VAT and
    // consumption tax percentages, F the return fee, N the net sale price. With Q 2, S 125, U 80,
    // V 25 and no other charge, N is 100, RUCCijena 20, RUCPosto 25, RUCIznos 40 and
    // ProdajniIznosSPDVom 250. A CASE without ELSE yields null, so a zero price or quantity leaves
    // its dependent columns null; testing U also keeps RUCPosto from dividing by zero.
    return {
        {"UlaznaKolicina", "Q"},
        {"PorezNaDodanuVrijednostID", "PdvID"},
        {"PorezNaDodanuVrijednostPosto", "V"},
        {"PorezNaPotrosnjuID", "CASE WHEN ImaPnp THEN PnpID END"},
        {"PorezNaPotrosnjuPosto", "CASE WHEN ImaPnp THEN P END"},
        {"PovratnaNaknadaCijena", "CASE WHEN ImaNak AND Q <> 0 THEN F END"},
        {"PovratnaNaknadaIznos", "CASE WHEN ImaNak AND Q <> 0 THEN Q * F END"},
        {"ProdajnaCijenaSPDVom", "CASE WHEN S <> 0 AND Q <> 0 THEN S END"},
        {"ProdajniIznosSPDVom", "CASE WHEN S <> 0 AND Q <> 0 THEN Q * S END"},
        {"UlaznaCijena", "CASE WHEN U <> 0 AND Q <> 0 THEN U END"},
        {"UlazniIznos", "CASE WHEN U <> 0 AND Q <> 0 THEN Q * U END"},
        {"UlazniRabatPosto", "CASE WHEN U <> 0 AND Q <> 0 THEN 0 END"},
        {"UlazniRabatCijena", "CASE WHEN U <> 0 AND Q <> 0 THEN 0 END"},
        {"UlazniRabatIznos", "CASE WHEN U <> 0 AND Q <> 0 THEN 0 END"},
        {"UlaznaCijenaBezPDVa", "CASE WHEN U <> 0 AND Q <> 0 THEN U END"},
        {"UlazniIznosBezPDVa", "CASE WHEN U <> 0 AND Q <> 0 THEN Q * U END"},
        {"UlaznaCijenaSPDVom", "CASE WHEN U <> 0 AND Q <> 0 THEN (1 + V / 100) * U END"},
        {"UlazniIznosSPDVom", "CASE WHEN U <> 0 AND Q <> 0 THEN (1 + V / 100) * Q * U END"},
        {"UlaznaNabavnaCijena", "CASE WHEN U <> 0 AND Q <> 0 THEN U END"},
        {"UlaznaNabavnaCijenaIznos", "CASE WHEN U <> 0 AND Q <> 0 THEN Q * U END"},
        {"RUCCijena", "CASE WHEN U <> 0 AND S <> 0 AND Q <> 0 THEN N - U END"},
        {"RUCPosto", "CASE WHEN U <> 0 AND S <> 0 AND Q <> 0 THEN round((N - U) / U * 100, 4) END"},
        {"RUCIznos", "CASE WHEN U <> 0 AND S <> 0 AND Q <> 0 THEN (N - U) * Q END"},
        {"ProdajnaCijenaBezPDVa", "CASE WHEN S <> 0 AND Q <> 0 THEN N END"},
        {"ProdajniIznosBezPDVa", "CASE WHEN S <> 0 AND Q <> 0 THEN Q * N END"},
    };
}

// The stages that add ImaPnp, ImaNak and N to a row source x.
QString stupnjevi(bool sPNP, bool sNaknadom) {
    // Two stages are needed because a SELECT cannot use its own new columns. A fee comes off
    // before VAT is taken out: S 12.57, F 0.07 and V 25 give N 10. Consumption tax is added to the
    // VAT rate: S 128, V 25 and P 3 give 100. The fee is tested first, so P plays no part in N
    // when both apply.
    return QStringLiteral(
               "y AS (SELECT x.*, %1 AND x.PnpID IS NOT NULL AS ImaPnp, %2 AND x.F <> 0 AS ImaNak FROM x), "
               "n AS (SELECT y.*, round(CASE WHEN y.ImaNak THEN (y.S - y.F) / (1 + y.V / 100) WHEN y.ImaPnp "
               "THEN y.S / ((y.V + y.P) / 100 + 1) ELSE y.S / (1 + y.V / 100) END, 4) AS N FROM y)")
        .arg(sPNP ? QStringLiteral("true") : QStringLiteral("false"),
             sNaknadom ? QStringLiteral("true") : QStringLiteral("false"));
}

void postavi(ado::TADOQuery& q, const QList<std::pair<QString, QVariant>>& parametri) {
    for (const auto& [ime, v] : parametri)
        q.Parameters.ParamByName(ime).SetValue(v);
}

} // namespace

// Gives the consumption tax flag first and the return fee flag second. Only the value 1 switches a
// flag on; a null or an unknown unit gives false.
std::pair<bool, bool> ZastaviceJedinice(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT coalesce(PorezNaPotrosnju, 0) AS PNP, coalesce(PovratnaNaknada, 0) AS PN FROM "
                       "FakturiranjePoslovneJedinice WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(Kljuc(PoslovnaJedinicaID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return {false, false};
    return {q.FieldByName("PNP").AsInteger() == 1, q.FieldByName("PN").AsInteger() == 1};
}

// The SELECT in izvor must return RB, RobaID, RobaNaziv, Q, S, U, V, P, F, PdvID and PnpID. Its
// own placeholders are filled from parametri, where the name zaglavlje is already taken by the
// header's key. Returns the count of affected rows, that is, the lines inserted.
int UpisiStavkeInventure(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& izvor,
                         bool sPNP, bool sNaknadom, const QList<std::pair<QString, QVariant>>& parametri) {
    // The lists kolone and izrazi run in parallel: an expression fills the column at the same
    // place, so both must grow together.
    QStringList kolone{QStringLiteral("ID"), QStringLiteral("ZaglavljeID"), QStringLiteral("RedniBroj"),
                       QStringLiteral("RobaID"), QStringLiteral("RobaNaziv")};
    QStringList izrazi{QStringLiteral("gen_random_uuid()"), QStringLiteral(":zaglavlje"),
                       QStringLiteral("RB"), QStringLiteral("RobaID"), QStringLiteral("RobaNaziv")};
    // Written and not changed since: both times the same.
    kolone << QStringLiteral("InsertTime") << QStringLiteral("UpdateTime") << QStringLiteral("UpdateUser");
    // In PostgreSQL localtimestamp is the start of the transaction, so the two times are exactly
    // equal and all lines of one insert share them.
    izrazi << QStringLiteral("localtimestamp") << QStringLiteral("localtimestamp")
           << QStringLiteral("current_user");
    for (const auto& [k, i] : izvedeneKolone()) {
        kolone << k;
        izrazi << i;
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 600;
    q.SQL.SetText(QStringLiteral("WITH x AS (") + izvor + QStringLiteral("), ") + stupnjevi(sPNP, sNaknadom) +
                  QStringLiteral(" INSERT INTO FakturiranjeStavke (") + kolone.join(QStringLiteral(", ")) +
                  QStringLiteral(") SELECT ") + izrazi.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM n ORDER BY RB"));
    q.Parameters.ParamByName("zaglavlje").SetValue(Kljuc(zaglavljeID), ado::ftGuid);
    postavi(q, parametri);
    q.ExecSQL();
    return q.RowsAffected();
}

// Rewrites just the purchase cost price and its amount; the margin columns keep their values. A
// document without a date is left alone and gives 0.
int AzurirajNabavneCijene(ado::TADOConnection& conn, const QString& zaglavljeID) {
    const QVariant datum =
        framework::Skalar(conn, QStringLiteral("SELECT Datum FROM FakturiranjeZaglavlja WHERE ID = :z"),
                          {{"z", Kljuc(zaglavljeID)}});
    if (datum.isNull())
        return 0;
    const bool euro = funkcije::OznakaDomaceValute(conn, datum.toDateTime()) == QLatin1String("EUR");
    // The aliases s and h must be those of the UPDATE below. An item for which no purchase price
    // is found gets 0, which replaces the price that stood there.
    const QString cijena =
        QStringLiteral("coalesce(") +
        ZadnjaNabavnaCijena(QStringLiteral("s.RobaID"), QStringLiteral("h.PoslovnaJedinicaID"),
                            QStringLiteral("h.Datum"), euro) +
        QStringLiteral(", 0)");
    // The price expression stands twice because SET reads the row as it was before the update:
    // with an old price of 5, a new one of 6 and a quantity of 10 the amount is 60, while naming
    // the column would give 50.
    return framework::Izvrsi(
        conn,
        QStringLiteral("UPDATE FakturiranjeStavke s SET UlaznaNabavnaCijena = ") + cijena +
            QStringLiteral(", UlaznaNabavnaCijenaIznos = coalesce(s.UlaznaKolicina, 0) * ") + cijena +
            QStringLiteral(" FROM FakturiranjeZaglavlja h WHERE h.ID = s.ZaglavljeID AND h.ID = :z"),
        {{"z", Kljuc(zaglavljeID)}});
}

// Recomputes one line for a new quantity, with the prices, rates and currency taken for its
// document's date. A line that does not exist throws before anything is written.
void PromijeniKolicinuStavke(ado::TADOConnection& conn, const QString& stavkaID, const QString& kolicina) {
    ado::TADOQuery h;
    h.SetConnection(&conn);
    h.SQL.SetText(QStringLiteral("SELECT z.Datum, z.PoslovnaJedinicaID FROM FakturiranjeStavke s JOIN "
                                 "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ID = :id"));
    h.Parameters.ParamByName("id").SetValue(Kljuc(stavkaID), ado::ftGuid);
    h.Open();
    if (h.IsEmpty())
        throw Odbijeno("Stavka inventure ne postoji.");
    const QDateTime datum = h.FieldByName("Datum").AsDateTime();
    const QString pj = Kljuc(h.FieldByName("PoslovnaJedinicaID").AsString());
    const QString valuta = funkcije::IDDomaceValute(conn, datum);
    const bool euro = funkcije::OznakaDomaceValute(conn, datum) != QLatin1String("HRK");
    const std::pair<bool, bool> zastavice = ZastaviceJedinice(conn, pj);
    const bool sPNP = zastavice.first, sNaknadom = zastavice.second;
    // ProdajnaCijenaSPDVom is skipped here and set separately, as it alone may keep its old value.
    // The quantity comes straight from Q, so it is stored even when no price is found.
    QStringList postavke;
    for (const auto& [k, i] : izvedeneKolone())
        if (k != QLatin1String("ProdajnaCijenaSPDVom"))
            postavke << k + QStringLiteral(" = m.") +
                            (k == QLatin1String("UlaznaKolicina") ? QStringLiteral("Q")
                                                                  : QStringLiteral("k_") + k);
    // When Cjenik is false these all become null, the tax keys and rates included.
    QStringList izrazi;
    for (const auto& [k, i] : izvedeneKolone())
        if (k != QLatin1String("UlaznaKolicina") && k != QLatin1String("ProdajnaCijenaSPDVom"))
            izrazi << QStringLiteral("CASE WHEN n.Cjenik THEN ") + i + QStringLiteral(" END AS k_") + k;
    // The old sale price stays when there is no price source or when S or Q is 0. A quantity
    // changed to 0 thus clears the amounts but keeps the price.
    izrazi << QStringLiteral("CASE WHEN n.Cjenik AND S <> 0 AND Q <> 0 THEN S ELSE n.StaraCijena END AS k_S");
    // Cjenik is true when the lateral join yields a PrimkaID or a Cijena. The cast rounds the
    // quantity to four decimals, 1.23456 to 1.2346. InsertTime is not touched, so a later
    // UpdateTime marks the line as changed.
    const QString sql =
        QStringLiteral(
            "WITH x AS (SELECT s.ID AS StavkaID, CAST(:kolicina AS numeric(19, 4)) AS Q, pl.PrimkaID IS NOT "
            "NULL OR pl.Cijena IS NOT NULL AS Cjenik, s.ProdajnaCijenaSPDVom AS StaraCijena, "
            "coalesce(pl.CijenaSPDV, 0) AS S, coalesce(pl.NabavnaCijena, 0) AS U, coalesce(") +
        StopaNaDan(QStringLiteral("r.PorezNaDodanuVrijednostID"), QStringLiteral("datum")) +
        QStringLiteral(
            ", 0) AS V, r.PorezNaDodanuVrijednostID AS PdvID, r.PorezNaPotrosnjuID AS PnpID, coalesce(") +
        StopaNaDan(QStringLiteral("r.PorezNaPotrosnjuID"), QStringLiteral("datum"), true) +
        QStringLiteral(", 0) AS P, ") +
        (euro ? QStringLiteral("coalesce(r.AmbalazaIznosPovratneNaknadeEUR, 0)")
              : QStringLiteral("coalesce(r.AmbalazaIznosPovratneNaknade, 0)")) +
        QStringLiteral(" AS F FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID ") +
        CjenikLateral(QStringLiteral("s.RobaID"), QStringLiteral("pj"), QStringLiteral("valuta"),
                      QStringLiteral("pl")) +
        QStringLiteral(" WHERE s.ID = :id), ") + stupnjevi(sPNP, sNaknadom) +
        QStringLiteral(", m AS (SELECT n.*, ") + izrazi.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM n) UPDATE FakturiranjeStavke t SET ") + postavke.join(QStringLiteral(", ")) +
        QStringLiteral(
            ", ProdajnaCijenaSPDVom = m.k_S, UpdateTime = localtimestamp, UpdateUser = current_user FROM m "
            "WHERE t.ID = m.StavkaID");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("kolicina").SetValue(kolicina);
    // The names datum, pj and valuta are also passed as text to StopaNaDan and CjenikLateral
    // above, so a renaming must cover both places.
    q.Parameters.ParamByName("datum").SetValue(datum);
    q.Parameters.ParamByName("pj").SetValue(pj, ado::ftGuid);
    q.Parameters.ParamByName("valuta").SetValue(valuta.isEmpty() ? QVariant() : QVariant(Kljuc(valuta)),
                                                ado::ftGuid);
    q.Parameters.ParamByName("id").SetValue(Kljuc(stavkaID), ado::ftGuid);
    q.ExecSQL();
}

} // namespace goods::inventura
