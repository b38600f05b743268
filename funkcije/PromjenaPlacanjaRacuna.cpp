/*
 * Hands changes to a receipt's payment method and tip over to two database routines and reports
 * their errors by exception. Both functions first bring the keys into one form and refuse a
 * missing receipt key, then run the routine through a query. They differ in the transaction:
 * PromijeniNacinPlacanjaRacuna demands one from the caller, while UpisiNapojnicuRacuna opens its
 * own if none is running. A caller can pass a caught exception to OdbilaRutinaPlacanja to
 * recognise one particular database error.
 */
#include "funkcije/PromjenaPlacanjaRacuna.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QUuid>
#include <QVariant>

#include <stdexcept>

namespace funkcije {

namespace {

// A key as the routine takes it; empty for none.
QVariant kljuc(const QString& k) {
    // Accepts a key with or without braces and returns it without them. Empty text, malformed text
    // and the null key all become NULL.
    const QUuid u = QUuid::fromString(k.trimmed());
    return u.isNull() ? QVariant() : QVariant(u.toString(QUuid::WithoutBraces));
}

// An amount as the routine takes it; empty for one not given.
QVariant iznos(const std::optional<rtl::Currency>& c) {
    // Keeps "not given" apart from zero: a missing amount goes out as NULL, a zero as its own
    // text.
    return c ? QVariant(c->toSqlString()) : QVariant();
}

} // namespace

void PromijeniNacinPlacanjaRacuna(ado::TADOConnection& conn, const QString& RacunID, const QString& prethodni,
                                  const QString& novi, const QString& KarticaID) {
    if (!conn.InTransaction())
        throw std::logic_error("A receipt's payment method is changed inside a transaction");
    // A malformed receipt key stops the call here, before the database is reached. A malformed
    // KarticaID is not reported; it becomes NULL and counts as no card.
    const QVariant racun = kljuc(RacunID);
    if (racun.isNull())
        throw std::invalid_argument("A receipt's payment method is changed for a receipt key");
    ado::TADOQuery q(nullptr, QStringLiteral("qPromjenaPlacanja"));
    q.SetConnection(&conn);
    // The routine stands in the FROM clause, so opening the query runs it. The returned row is not
    // read; failure shows as an exception from Open.
    q.SQL.SetText(QStringLiteral("SELECT 1 AS Promijenjeno FROM welmo_putevi.PromijeniNacinPlacanjaRacuna("
                                 "CAST(:racun AS uuid), :prethodni, :novi, CAST(:kartica AS uuid))"));
    q.Parameters.ParamByName("racun").SetValue(racun);
    q.Parameters.ParamByName("prethodni").SetValue(prethodni);
    q.Parameters.ParamByName("novi").SetValue(novi);
    q.Parameters.ParamByName("kartica").SetValue(kljuc(KarticaID));
    q.Open();
}

void UpisiNapojnicuRacuna(ado::TADOConnection& conn, const QString& RacunID,
                          const NapojnicaRacuna& napojnica) {
    const QVariant racun = kljuc(RacunID);
    if (racun.isNull())
        throw std::invalid_argument("A receipt's tip is written for a receipt key");
    // Remembers who owns the transaction. If the caller already has one, commit and rollback stay
    // with the caller, and the tip is saved or lost together with the rest of that work.
    const bool vlastita = !conn.InTransaction();
    if (vlastita)
        conn.BeginTrans();
    try {
        ado::TADOQuery q(nullptr, QStringLiteral("qNapojnicaRacuna"));
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral(
            "SELECT 1 AS Upisano FROM welmo_putevi.UpisiNapojnicuRacuna(CAST(:racun AS uuid), CAST(:gotovina "
            "AS "
            "numeric), CAST(:kartice AS numeric), CAST(:cek AS numeric), CAST(:ostalo AS numeric), "
            "CAST(:djelatnik AS uuid), CAST(:udokumentu AS boolean))"));
        q.Parameters.ParamByName("racun").SetValue(racun);
        q.Parameters.ParamByName("gotovina").SetValue(iznos(napojnica.gotovina));
        q.Parameters.ParamByName("kartice").SetValue(iznos(napojnica.kartice));
        q.Parameters.ParamByName("cek").SetValue(iznos(napojnica.cek));
        q.Parameters.ParamByName("ostalo").SetValue(iznos(napojnica.ostalo));
        q.Parameters.ParamByName("djelatnik").SetValue(kljuc(napojnica.DjelatnikID));
        q.Parameters.ParamByName("udokumentu")
            .SetValue(napojnica.uDokumentu ? QStringLiteral("true") : QStringLiteral("false"));
        q.Open();
        if (vlastita)
            conn.CommitTrans();
    } catch (...) {
        if (vlastita)
            conn.RollbackTrans();
        // Passed on unchanged, so that the caller can still examine the original exception with
        // OdbilaRutinaPlacanja.
        throw;
    }
}

// True for a database error with the state WP001. Other database errors, and the logic_error and
// invalid_argument thrown above, give false.
bool OdbilaRutinaPlacanja(const std::exception& e) {
    const auto* greska = dynamic_cast<const ado::EDatabaseError*>(&e);
    return greska && greska->sqlState() == QLatin1String("WP001");
}

} // namespace funkcije
