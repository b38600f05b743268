/*
 * Reads and writes the link between chart accounts and one statement position, kept in columns of
 * the account row itself: a position code and three method flags. The statement description names
 * those columns, so the SQL is assembled from it and passed through its Sql() to get the right
 * ledger's tables. Both lists share one column list and one row reader. Dodaj and Ukloni write
 * straight to the database, and the object caches no accounts, so a list has to be read again
 * after a change.
 */
#include "ledger/neprofitno/MapiranjeObrasca.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace ledger::neprofitno {

namespace {

// Reads from the query's current row to the end, so the query must already be open. sIznosima may
// be true only if the SELECT also returns the four sums, because those fields are looked up by
// name.
std::vector<KontoMapiranja> procitaj(ado::TADOQuery& q, bool sIznosima) {
    std::vector<KontoMapiranja> r;
    for (; !q.Eof(); q.Next()) {
        KontoMapiranja k;
        k.id = q.FieldByName("ID").AsString();
        k.konto = q.FieldByName("Konto").AsString();
        k.naziv = q.FieldByName("Naziv").AsString();
        k.dugovni = q.FieldByName("D").AsInteger() == 1;
        k.potrazni = q.FieldByName("P").AsInteger() == 1;
        k.saldo = q.FieldByName("S").AsInteger() == 1;
        if (sIznosima) {
            k.dug = q.FieldByName("Dugovni").AsFloat();
            k.pot = q.FieldByName("Potrazni").AsFloat();
            k.dugOtvoren = q.FieldByName("DugovniOtvoren").AsFloat();
            k.potOtvoren = q.FieldByName("PotrazniOtvoren").AsFloat();
        }
        r.push_back(k);
    }
    return r;
}

} // namespace

// The connection and the statement description are held by reference and must outlive this object;
// the code is copied.
MapiranjeObrasca::MapiranjeObrasca(ado::TADOConnection& conn, const OpisObrasca& obrazac,
                                   const QString& oznaka)
    : conn_(conn), o_(obrazac), oznaka_(oznaka) {}

// Column names cannot be bound as parameters, so they are concatenated from the description. The
// aliases D, P and S let procitaj read different statements alike, and coalesce turns an unset
// flag into 0. The caller's FROM must alias the chart as k.
QString MapiranjeObrasca::stupci() const {
    return "k.ID, k.Konto, k.Naziv, coalesce(k." + QString::fromLatin1(o_.dugovni) +
           ", 0) AS D, coalesce(k." + QString::fromLatin1(o_.potrazni) + ", 0) AS P, coalesce(k." +
           QString::fromLatin1(o_.saldo) + ", 0) AS S";
}

std::vector<KontoMapiranja> MapiranjeObrasca::Dodijeljena() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qKonta"));
    q.SetConnection(&conn_);
    q.SQL.SetText(o_.Sql("SELECT " + stupci() + " FROM NeprofitnoKontniPlan k WHERE k." +
                         QString::fromLatin1(o_.stupacAop) + " = CAST(:Oznaka AS text) ORDER BY k.Konto"));
    q.Parameters.ParamByName("Oznaka").SetValue(oznaka_);
    q.Open();
    return procitaj(q, false);
}

std::vector<KontoMapiranja> MapiranjeObrasca::Slobodna(const QString& ro, const QDate& od,
                                                       const QDate& doDatuma) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qKontaSlobodna"));
    q.SetConnection(&conn_);
    // The entity and period conditions sit inside the grouped subquery. In the outer WHERE they
    // would drop accounts without postings, which the LEFT JOIN keeps in the list.
    q.SQL.SetText(
        o_.Sql("SELECT " + stupci() +
               ", s.Dugovni, s.Potrazni, s.DugovniOtvoren, s.PotrazniOtvoren FROM NeprofitnoKontniPlan k "
               "LEFT JOIN (SELECT st.KontoID, sum(st.Dugovni) AS Dugovni, sum(st.Potrazni) AS Potrazni, "
               "sum(st.DugovniOtvoren) AS DugovniOtvoren, sum(st.PotrazniOtvoren) AS PotrazniOtvoren "
               "FROM NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID "
               "WHERE z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND z.Datum >= :Od AND z.Datum <= :Do "
               "GROUP BY st.KontoID) s ON s.KontoID = k.ID WHERE coalesce(k." +
               QString::fromLatin1(o_.stupacAop) + "::text, '') = '' ORDER BY k.Konto"));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("Od").SetValue(od);
    q.Parameters.ParamByName("Do").SetValue(doDatuma);
    q.Open();
    return procitaj(q, true);
}

QString MapiranjeObrasca::Dodaj(const QString& kontoID, bool dugovni, bool potrazni, bool saldo) {
    // The method is checked before the account, so with both wrong the user sees the method's
    // message.
    if (const QString p = gfipod::ProvjeriNacinObracuna(dugovni, potrazni, saldo); !p.isEmpty())
        return p;
    if (kontoID.isEmpty())
        return QStringLiteral("Niste odabrali konto.");
    // Only a free account takes the position: a code typed for another account writes nothing,
    // and an account mapped meanwhile (another dialog, another user) is not reported as added.
    const int upisano = framework::Izvrsi(
        conn_,
        o_.Sql("UPDATE NeprofitnoKontniPlan SET " + QString::fromLatin1(o_.stupacAop) + " = :Oznaka, " +
               QString::fromLatin1(o_.dugovni) + " = :D, " + QString::fromLatin1(o_.potrazni) + " = :P, " +
               QString::fromLatin1(o_.saldo) + " = :S WHERE ID = CAST(:ID AS uuid) AND coalesce(" +
               QString::fromLatin1(o_.stupacAop) + "::text, '') = ''"),
        {{"Oznaka", oznaka_}, {"D", int(dugovni)}, {"P", int(potrazni)}, {"S", int(saldo)}, {"ID", kontoID}});
    // No updated row means that the id matches no account or that its position column is already
    // filled; both give the same message.
    if (upisano == 0)
        return QStringLiteral("Odabrani konto više nije slobodan.");
    return {};
}

void MapiranjeObrasca::Ukloni(const QString& kontoID) {
    if (kontoID.isEmpty())
        return;
    // The row is found by its id alone, without comparing oznaka_. The code and the three flags
    // are cleared together, so no method stays behind on a free account, and Slobodna lists the
    // account again.
    framework::Izvrsi(conn_,
                      o_.Sql("UPDATE NeprofitnoKontniPlan SET " + QString::fromLatin1(o_.stupacAop) +
                             " = NULL, " + QString::fromLatin1(o_.dugovni) + " = NULL, " +
                             QString::fromLatin1(o_.potrazni) + " = NULL, " + QString::fromLatin1(o_.saldo) +
                             " = NULL WHERE ID = CAST(:ID AS uuid)"),
                      {{"ID", kontoID}});
}

} // namespace ledger::neprofitno
