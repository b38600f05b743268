/*
 * Reads and advances a unit's order number in its FakturiranjePoslovneJedinice row. One SQL CASE
 * decides which number is current, and both the read and the update embed it, so the number shown
 * and the number advanced follow the same day and empty-value rules. InicBrojNarudzbe fills the
 * caller's struct through DohvatiBrojNarudzbe; PovecajBrojNarudzbe later refreshes only its broj.
 */
#include "pos/prodaja/BrojNarudzbe.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace pos::prodaja {

namespace {

// The unit's number as the next receipt takes it, as SQL over the unit's row (:dan the day).
const char kTekuciBrojNarudzbe[] =
    "CASE WHEN UpdateTime IS NOT NULL AND CAST(UpdateTime AS date) < :dan THEN ISNULL(StartniBrojNarudzbe, "
    "0) "
    "WHEN ISNULL(BrojNarudzbe, 0) = 0 THEN ISNULL(StartniBrojNarudzbe, 0) ELSE BrojNarudzbe END";

// Binds both parameters of the shared CASE queries; an empty unit goes in as a null GUID, which
// matches no row.
void postaviJedinicu(ado::TADOQuery& q, const QString& pj, const QDate& danas) {
    q.Parameters.ParamByName("pj").SetValue(pj.isEmpty() ? QVariant() : QVariant(pj), ado::ftGuid);
    q.Parameters.ParamByName("dan").SetValue(danas);
}

} // namespace

BrojeviNarudzbe InicBrojNarudzbe(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                                 const QDate& danas) {
    BrojeviNarudzbe b;
    if (poslovnaJedinicaID.isEmpty())
        return b;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT ISNULL(BrojeviNarudzbeAktivni, 0) AS Aktivni, ISNULL(StartniBrojNarudzbe, "
                       "0) AS Startni, ISNULL(KrajnjiBrojNarudzbe, 0) AS Krajnji FROM "
                       "FakturiranjePoslovneJedinice WHERE ID = :pj"));
    q.Parameters.ParamByName("pj").SetValue(poslovnaJedinicaID, ado::ftGuid);
    q.Open();
    // A missing row counts as numbering off, so the caller gets the default struct.
    if (q.IsEmpty() || q.FieldByName("Aktivni").AsInteger() == 0)
        return b;
    b.aktivni = true;
    b.start = q.FieldByName("Startni").AsInteger();
    b.kraj = q.FieldByName("Krajnji").AsInteger();
    b.broj = DohvatiBrojNarudzbe(conn, poslovnaJedinicaID, b.start, danas);
    return b;
}

int DohvatiBrojNarudzbe(ado::TADOConnection& conn, const QString& poslovnaJedinicaID, int start,
                        const QDate& danas) {
    if (poslovnaJedinicaID.isEmpty())
        return start;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT ") + QString::fromLatin1(kTekuciBrojNarudzbe) +
                  QStringLiteral(" AS Broj FROM FakturiranjePoslovneJedinice WHERE ID = :pj"));
    postaviJedinicu(q, poslovnaJedinicaID, danas);
    q.Open();
    // A stored 0 or NULL already became the start number in SQL; the start argument serves only
    // when the unit has no row.
    return q.IsEmpty() ? start : q.FieldByName("Broj").AsInteger();
}

void PovecajBrojNarudzbe(ado::TADOConnection& conn, const QString& poslovnaJedinicaID, BrojeviNarudzbe& b,
                         const QDate& danas) {
    if (!b.aktivni || poslovnaJedinicaID.isEmpty())
        return;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    const QString tekuci = QString::fromLatin1(kTekuciBrojNarudzbe);
    // With start 1 and end 99, a stored 99 gives 100 > 99 and wraps to 1; yesterday's 57 counts as
    // 1, so 2 is stored. Writing UpdateTime ends the new-day case for later calls.
    q.SQL.SetText("UPDATE FakturiranjePoslovneJedinice SET BrojNarudzbe = CASE WHEN " + tekuci +
                  " + 1 > ISNULL(KrajnjiBrojNarudzbe, 0) THEN ISNULL(StartniBrojNarudzbe, 0) ELSE " + tekuci +
                  " + 1 END, UpdateTime = now() WHERE ID = :pj RETURNING BrojNarudzbe");
    postaviJedinicu(q, poslovnaJedinicaID, danas);
    // Opened as a query because RETURNING yields the updated row; if no row matched, b.broj keeps
    // its value.
    q.Open();
    if (!q.IsEmpty())
        b.broj = q.FieldByName("BrojNarudzbe").AsInteger();
}

} // namespace pos::prodaja
