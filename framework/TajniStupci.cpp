/*
 * Asks PostgreSQL's own column privileges whether the current user may use a column, and turns the
 * answer into text for a SELECT list or into a list of columns. Names are lowered and quoted for
 * the privilege checks, while the SELECT text keeps the caller's spelling.
 */
#include "framework/TajniStupci.h"

#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>
#include <stdexcept>

namespace framework {

bool SmijeTajniStupac(ado::TADOConnection& conn, const QString& tablica, const QString& stupac) {
    // The server keeps the names in lower case, and the check does not fold a column name.
    const QString t = rtl::QuotedStr(tablica.toLower()), s = rtl::QuotedStr(stupac.toLower());
    return conn.ExecuteScalar("SELECT CASE WHEN has_column_privilege(" + t + ", " + s +
                              ", 'SELECT') AND has_column_privilege(" + t + ", " + s +
                              ", 'UPDATE') THEN 1 ELSE 0 END")
               .toInt() == 1;
}

QString TajniStupac(ado::TADOConnection& conn, const QString& tablica, const QString& stupac) {
    // Both names go unquoted into the SELECT text, so a name such as "Racuni r" or an empty one
    // throws before any query is run.
    static const QRegularExpression ime(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ime.match(tablica).hasMatch() || !ime.match(stupac).hasMatch())
        throw std::invalid_argument("TajniStupac: not a plain name");
    return SmijeTajniStupac(conn, tablica, stupac) ? tablica + '.' + stupac
                                                   : QStringLiteral("NULL::citext AS ") + stupac;
}

QStringList StupciBezPravaPromjene(ado::TADOConnection& conn, const QString& tablica,
                                   const QStringList& stupci) {
    if (stupci.isEmpty())
        return {};
    QStringList imena;
    for (const QString& s : stupci)
        imena << rtl::QuotedStr(s.toLower());
    // to_regclass gives NULL for an unknown table, so no row matches and string_agg returns NULL;
    // SkipEmptyParts then makes that an empty list, not a list with one empty name.
    return conn
        .ExecuteScalar(
            "SELECT string_agg(a.attname::text, ',' ORDER BY a.attnum) FROM pg_catalog.pg_attribute a "
            "WHERE a.attrelid = pg_catalog.to_regclass(" +
            rtl::QuotedStr(tablica.toLower()) +
            ") AND a.attnum > 0 AND NOT a.attisdropped AND a.attname = ANY (ARRAY[" + imena.join(", ") +
            "]::name[]) AND NOT pg_catalog.has_column_privilege(a.attrelid, a.attnum, 'UPDATE')")
        .toString()
        .split(',', Qt::SkipEmptyParts);
}

} // namespace framework
