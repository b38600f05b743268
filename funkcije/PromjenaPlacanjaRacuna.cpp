#include "funkcije/PromjenaPlacanjaRacuna.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QUuid>
#include <QVariant>

#include <stdexcept>

namespace funkcije {

namespace {

// A key as the routine takes it; empty for none.
QVariant kljuc(const QString& k) {
    const QUuid u = QUuid::fromString(k.trimmed());
    return u.isNull() ? QVariant() : QVariant(u.toString(QUuid::WithoutBraces));
}

} // namespace

void PromijeniNacinPlacanjaRacuna(ado::TADOConnection& conn, const QString& RacunID, const QString& prethodni,
                                  const QString& novi, const QString& KarticaID) {
    if (!conn.InTransaction())
        throw std::logic_error("A receipt's payment method is changed inside a transaction");
    const QVariant racun = kljuc(RacunID);
    if (racun.isNull())
        throw std::invalid_argument("A receipt's payment method is changed for a receipt key");
    ado::TADOQuery q(nullptr, QStringLiteral("qPromjenaPlacanja"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT 1 AS Promijenjeno FROM welmo_putevi.PromijeniNacinPlacanjaRacuna("
                                 "CAST(:racun AS uuid), :prethodni, :novi, CAST(:kartica AS uuid))"));
    q.Parameters.ParamByName("racun").SetValue(racun);
    q.Parameters.ParamByName("prethodni").SetValue(prethodni);
    q.Parameters.ParamByName("novi").SetValue(novi);
    q.Parameters.ParamByName("kartica").SetValue(kljuc(KarticaID));
    q.Open();
}

} // namespace funkcije
