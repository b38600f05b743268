/*
 * Runs the statement synchronously through PQexecParams, so the whole result is in memory before
 * its cells are added up, nulls skipped.
 */
#include "platform/ado/RawLibpq.h"

#include <cstdlib>
#include <libpq-fe.h>

namespace ado {

long long rawLibpqSumColumn(TADOConnection& conn, const QByteArray& sql, int column) {
    PGconn* c = static_cast<PGconn*>(conn.nativeHandle());
    PGresult* r = PQexecParams(c, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const QString text = QString::fromUtf8(PQresultErrorMessage(r));
        // The message belongs to the result, so it is copied before PQclear frees both.
        PQclear(r);
        throw EDatabaseError(text);
    }
    long long sum = 0;
    const int n = PQntuples(r);
    for (int i = 0; i < n; ++i)
        if (!PQgetisnull(r, i, column))
            sum += std::strtoll(PQgetvalue(r, i, column), nullptr, 10);
    PQclear(r);
    return sum;
}

} // namespace ado
