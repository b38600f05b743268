/*
 * Makes and drops work tables by calling the database's own routines; the layout and table names
 * travel as quoted literals, and a database error passes straight to the caller.
 */
#include "funkcije/RadneTablice.h"

#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

namespace funkcije {

// Without a related table the third argument is left out altogether; no empty string is sent in
// its place.
QString NaredbaRadneTablice(const QString& izgled, const QString& naziv, const QString& povezana) {
    return "SELECT welmo_radne.KreirajRadnuTablicu(" + rtl::QuotedStr(izgled) + ", " + rtl::QuotedStr(naziv) +
           (povezana.isEmpty() ? QString() : ", " + rtl::QuotedStr(povezana)) + ")";
}

void KreirajRadnuTablicu(ado::TADOConnection& conn, const QString& izgled, const QString& naziv,
                         const QString& povezana) {
    conn.Execute(NaredbaRadneTablice(izgled, naziv, povezana));
}

bool ObrisiRadnuTablicu(ado::TADOConnection& conn, const QString& naziv) {
    return conn.ExecuteScalar("SELECT welmo_radne.ObrisiRadnuTablicu(" + rtl::QuotedStr(naziv) + ")::int")
               .toInt() == 1;
}

} // namespace funkcije
