/*
 * Asks the database to open a path past its hold on closed documents, either for a whole
 * transaction or for named document keys. Both ways insist on a running transaction, send the
 * path's name to welmo_putevi.OtvoriPut and return its yes or no. A misuse by the calling code
 * throws a standard exception before any query is sent, while a refusal by the database comes back
 * as false.
 */
#include "funkcije/DopusteniPut.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QUuid>

#include <stdexcept>

namespace funkcije {

QString NazivPuta(DopusteniPut put) {
    // There is no default branch, so a compiler can warn when a new path gets no name. The throw
    // below the switch catches a value outside the enumeration.
    switch (put) {
    case DopusteniPut::Prenumeriranje:
        return QStringLiteral("prenumeriranje");
    case DopusteniPut::PreracunZbogKorekcije:
        return QStringLiteral("preracun_zbog_korekcije");
    case DopusteniPut::GeneriranjeZaduzenja:
        return QStringLiteral("generiranje_zaduzenja");
    case DopusteniPut::ObradaNabavneCijene:
        return QStringLiteral("obrada_nabavne_cijene");
    case DopusteniPut::KorekcijaIznosa:
        return QStringLiteral("korekcija_iznosa");
    case DopusteniPut::UskladaNabavnihCijena:
        return QStringLiteral("usklada_nabavnih_cijena");
    case DopusteniPut::NabavneIzProsjecnogRUCa:
        return QStringLiteral("nabavne_iz_prosjecnog_ruca");
    case DopusteniPut::KnjizenjeRacunaBlagajne:
        return QStringLiteral("knjizenje_racuna_blagajne");
    case DopusteniPut::RacunIzDokumenata:
        return QStringLiteral("racun_iz_dokumenata");
    case DopusteniPut::StornoDokumenta:
        return QStringLiteral("storno_dokumenta");
    case DopusteniPut::AutomatskoZaduzenje:
        return QStringLiteral("automatsko_zaduzenje");
    case DopusteniPut::IspravakObracunaPlace:
        return QStringLiteral("ispravak_obracuna_place");
    }
    throw std::invalid_argument("Unknown path past the hold on closed documents");
}

bool PutZaCijeluTransakciju(DopusteniPut put) {
    switch (put) {
    case DopusteniPut::StornoDokumenta:
    case DopusteniPut::KnjizenjeRacunaBlagajne:
    case DopusteniPut::RacunIzDokumenata:
    case DopusteniPut::GeneriranjeZaduzenja:
    case DopusteniPut::AutomatskoZaduzenje:
    case DopusteniPut::IspravakObracunaPlace:
        return false;
    // A path not listed above counts as one for the whole transaction, so a new path that works on
    // named documents has to be added to the list.
    default:
        return true;
    }
}

bool OtvoriDopusteniPut(ado::TADOConnection& conn, DopusteniPut put) {
    if (!conn.InTransaction())
        throw std::logic_error("A path past the hold on closed documents is opened inside a transaction");
    // Only this overload tests the kind of path; the one with keys accepts any.
    if (!PutZaCijeluTransakciju(put))
        throw std::logic_error("This path is opened for the documents its run writes");
    ado::TADOQuery q(nullptr, QStringLiteral("qDopusteniPut"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT welmo_putevi.OtvoriPut(:put) AS Otvoren"));
    q.Parameters.ParamByName("put").SetValue(NazivPuta(put));
    q.Open();
    return q.FieldByName("Otvoren").AsBoolean();
}

bool OtvoriDopusteniPut(ado::TADOConnection& conn, DopusteniPut put, const QStringList& kljucevi) {
    if (!conn.InTransaction())
        throw std::logic_error("A path past the hold on closed documents is opened inside a transaction");
    QStringList uuidi;
    for (const QString& k : kljucevi) {
        // Braced and bare keys are both accepted. The whole list is checked before the query, so
        // one malformed key means that nothing is opened.
        const QUuid u = QUuid::fromString(k.trimmed());
        if (u.isNull())
            throw std::invalid_argument("A path past the hold is opened for document keys only");
        uuidi << u.toString(QUuid::WithoutBraces);
    }
    ado::TADOQuery q(nullptr, QStringLiteral("qDopusteniPut"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT welmo_putevi.OtvoriPut(:put, CAST(:kljucevi AS uuid[])) AS Otvoren"));
    q.Parameters.ParamByName("put").SetValue(NazivPuta(put));
    // The keys go over as one PostgreSQL array literal: two keys become {k1,k2} and an empty list
    // becomes {}. Their own braces were dropped above because braces delimit the array.
    q.Parameters.ParamByName("kljucevi")
        .SetValue(QStringLiteral("{") + uuidi.join(QLatin1Char(',')) + QStringLiteral("}"));
    q.Open();
    return q.FieldByName("Otvoren").AsBoolean();
}

} // namespace funkcije
