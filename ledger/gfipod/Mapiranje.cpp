/*
 * Keeps the assignment of accounts to one position directly in the chart-of-accounts table: one
 * column of the account's row holds the position's code and three flag columns hold the
 * calculation method. Both list queries alias the flags to the same names, so a single reader
 * turns either result into rows. Dodaj checks the method before it writes, and Ukloni sets code
 * and flags to NULL, which makes the account free again for Slobodna. Nothing is cached here, so a
 * list read earlier does not show a later change. Table and column names are concatenated into the
 * SQL, while values go in as parameters.
 */
#include "ledger/gfipod/Mapiranje.h"

#include "ledger/gfipod/Pozicije.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace ledger::gfipod {

namespace {

// sIznosima may be true only for a query that selects the four sum columns, as Slobodna's does;
// with false the sums keep their default 0. A flag counts as set only when it is exactly 1.
std::vector<KontoMapiranja> procitaj(ado::TADOQuery& q, bool sIznosima) {
    std::vector<KontoMapiranja> v;
    for (q.First(); !q.Eof(); q.Next()) {
        KontoMapiranja k;
        k.id = q.FieldByName("ID").AsString();
        k.konto = q.FieldByName("Konto").AsString();
        k.naziv = q.FieldByName("Naziv").AsString();
        k.dugovni = q.FieldByName("KontoDugovni").AsInteger() == 1;
        k.potrazni = q.FieldByName("KontoPotrazni").AsInteger() == 1;
        k.saldo = q.FieldByName("KontoSaldo").AsInteger() == 1;
        if (sIznosima) {
            k.dug = q.FieldByName("Dugovni").AsFloat();
            k.pot = q.FieldByName("Potrazni").AsFloat();
            k.dugOtvoren = q.FieldByName("DugovniOtvoren").AsFloat();
            k.potOtvoren = q.FieldByName("PotrazniOtvoren").AsFloat();
        }
        v.push_back(k);
    }
    return v;
}

} // namespace

// Four of the eight combinations pass: debit or credit, each alone or with balance. All three
// together are caught by the second test, so the last one sees only a lone balance.
QString ProvjeriNacinObracuna(bool dugovni, bool potrazni, bool saldo) {
    if (!dugovni && !potrazni && !saldo)
        return QStringLiteral("Niste odabrali način obračuna.");
    if (dugovni && potrazni)
        return QStringLiteral("U načinu obračuna ne mogu biti istovremeno označeni i Dugovni i Potražni.");
    if (saldo && !dugovni && !potrazni)
        return QStringLiteral("U načinu obračuna ne može biti označen samo Saldo.");
    return {};
}

// The number only picks the column: "012" gives 12 for StupacMapiranja, while the code itself
// stays the text "012" with its leading zero, and that text is what gets stored and compared.
MapiranjeAop::MapiranjeAop(ado::TADOConnection& conn, const QString& aopOznaka)
    : MapiranjeAop(conn, aopOznaka, StupacMapiranja(aopOznaka.toInt())) {}

// knjiga is kept as a reference, like the connection, so both must outlive this object.
MapiranjeAop::MapiranjeAop(ado::TADOConnection& conn, const QString& aopOznaka, const QString& stupac,
                           const Knjiga& knjiga, const QString& sufiksNacina)
    : conn_(conn), oznaka_(aopOznaka), stupac_(stupac), sufiks_(sufiksNacina), knjiga_(knjiga) {}

// The aliases drop the suffix, so the reader needs no knowledge of it. With the prefix "k." and a
// suffix "X" the first item becomes "k.KontoDugovniX AS KontoDugovni".
QString MapiranjeAop::zastavice(const QString& a) const {
    return a + "KontoDugovni" + sufiks_ + " AS KontoDugovni, " + a + "KontoPotrazni" + sufiks_ +
           " AS KontoPotrazni, " + a + "KontoSaldo" + sufiks_ + " AS KontoSaldo";
}

std::vector<KontoMapiranja> MapiranjeAop::Dodijeljena() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qKonta"));
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, Konto, Naziv, " + stupac_ + ", " + zastavice({}) + " FROM " +
                  QString::fromLatin1(knjiga_.kontniPlan) + " WHERE " + stupac_ +
                  " = :Oznaka ORDER BY Konto");
    q.Parameters.ParamByName("Oznaka").SetValue(oznaka_);
    q.Open();
    return procitaj(q, false);
}

std::vector<KontoMapiranja> MapiranjeAop::Slobodna(const QString& ro, const QDate& od,
                                                   const QDate& doDatuma) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qKontaSlobodna"));
    q.SetConnection(&conn_);
    // Entity and period are filtered inside the subquery, so the left join still lists an account
    // without postings, with NULL sums. Coalesce turns a NULL code into the same literal it is
    // compared with, and the cast to text allows that for a column of another type.
    q.SQL.SetText("SELECT k.ID, k.Konto, k.Naziv, " + zastavice(QStringLiteral("k.")) +
                  ", s.Dugovni, s.Potrazni, s.DugovniOtvoren, s.PotrazniOtvoren FROM " +
                  QString::fromLatin1(knjiga_.kontniPlan) +
                  " k LEFT JOIN "
                  "(SELECT st.KontoID, sum(st.Dugovni) AS Dugovni, sum(st.Potrazni) AS Potrazni, "
                  "sum(st.DugovniOtvoren) AS DugovniOtvoren, sum(st.PotrazniOtvoren) AS PotrazniOtvoren "
                  "FROM " +
                  knjiga_.Tablica("Stavke") + " st JOIN " + knjiga_.Tablica("Zaglavlja") +
                  " z ON z.ID = st.ZaglavljeID "
                  "WHERE z.RadnaOrganizacijaID = :RO AND z.Datum >= :Od AND z.Datum < :Do "
                  "GROUP BY st.KontoID) s ON s.KontoID = k.ID WHERE coalesce(k." +
                  stupac_ + "::text, '') = '' ORDER BY k.Konto");
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("Od").SetValue(od);
    // The upper bound is exclusive and one day later, so postings on the last day count even if
    // Datum carries a time: an end of 31 December becomes "before 1 January".
    q.Parameters.ParamByName("Do").SetValue(doDatuma.addDays(1));
    q.Open();
    return procitaj(q, true);
}

QString MapiranjeAop::Dodaj(const QString& kontoID, bool dugovni, bool potrazni, bool saldo) {
    if (const QString p = ProvjeriNacinObracuna(dugovni, potrazni, saldo); !p.isEmpty())
        return p;
    if (kontoID.isEmpty())
        return QStringLiteral("Niste odabrali konto.");
    ado::TADOQuery q(nullptr, QStringLiteral("qDodaj"));
    q.SetConnection(&conn_);
    q.SQL.SetText("UPDATE " + QString::fromLatin1(knjiga_.kontniPlan) + " SET " + stupac_ +
                  " = :Oznaka, KontoDugovni" + sufiks_ + " = :D, KontoPotrazni" + sufiks_ +
                  " = :P, KontoSaldo" + sufiks_ + " = :S WHERE ID = :ID");
    q.Parameters.ParamByName("Oznaka").SetValue(oznaka_);
    // Written as 1 or 0, the form the reader tests for.
    q.Parameters.ParamByName("D").SetValue(int(dugovni));
    q.Parameters.ParamByName("P").SetValue(int(potrazni));
    q.Parameters.ParamByName("S").SetValue(int(saldo));
    q.Parameters.ParamByName("ID").SetValue(kontoID);
    q.ExecSQL();
    return {};
}

void MapiranjeAop::Ukloni(const QString& kontoID) {
    if (kontoID.isEmpty())
        return;
    ado::TADOQuery q(nullptr, QStringLiteral("qUkloni"));
    q.SetConnection(&conn_);
    q.SQL.SetText("UPDATE " + QString::fromLatin1(knjiga_.kontniPlan) + " SET " + stupac_ +
                  " = NULL, KontoDugovni" + sufiks_ + " = NULL, KontoPotrazni" + sufiks_ +
                  " = NULL, KontoSaldo" + sufiks_ + " = NULL WHERE ID = :ID");
    q.Parameters.ParamByName("ID").SetValue(kontoID);
    q.ExecSQL();
}

std::pair<QDate, QDate> RazdobljeMapiranja(const QString& godina, const QDate& knjizenjeOd,
                                           const QDate& knjizenjeDo) {
    bool ok = false;
    // " 2017 " gives 1 January to 31 December 2017; an empty or non-numeric text fails the
    // conversion and falls back to the posting period. Both ends are inclusive, as Slobodna
    // expects of its dates.
    const int g = godina.trimmed().toInt(&ok);
    if (!ok)
        return {knjizenjeOd, knjizenjeDo};
    return {QDate(g, 1, 1), QDate(g, 12, 31)};
}

} // namespace ledger::gfipod
