#include "platform/ado/Copy.h"
#include "platform/ado/detail/Pg.h"

#include <libpq-fe.h>

namespace ado {

namespace {

struct ResultGuard {
    PGresult* r;
    ~ResultGuard() { PQclear(r); }
};

// Starts the COPY: the transaction's BEGIN goes out first when it has not yet.
void startCopy(detail::ConnectionCore& core, const QString& sql, ExecStatusType expected) {
    core.checkOpen();
    core.finishPending();
    core.ensureAlive();
    if (core.beginPending)
        core.runPlain(QByteArray());
    ResultGuard g{PQexec(core.conn, sql.toUtf8().constData())};
    if (PQresultStatus(g.r) != expected)
        throw detail::errorOf(g.r, core.conn);
}

// The result that ends a COPY.
void finishCopy(detail::ConnectionCore& core) {
    PGresult* last = nullptr;
    while (PGresult* r = PQgetResult(core.conn)) {
        PQclear(last);
        last = r;
    }
    ResultGuard g{last};
    if (!last || PQresultStatus(last) != PGRES_COMMAND_OK)
        throw detail::errorOf(last, core.conn);
}

} // namespace

QByteArray CopyOut(TADOConnection& connection, const QString& sql) {
    detail::ConnectionCore& core = connection.core();
    std::lock_guard lock(core.mutex);
    startCopy(core, sql, PGRES_COPY_OUT);
    QByteArray rows;
    char* buffer = nullptr;
    int length = 0;
    while ((length = PQgetCopyData(core.conn, &buffer, 0)) > 0) {
        rows.append(buffer, length);
        PQfreemem(buffer);
    }
    finishCopy(core);
    return rows;
}

void CopyIn(TADOConnection& connection, const QString& sql, const QByteArray& rows) {
    detail::ConnectionCore& core = connection.core();
    std::lock_guard lock(core.mutex);
    startCopy(core, sql, PGRES_COPY_IN);
    const bool sent = PQputCopyData(core.conn, rows.constData(), static_cast<int>(rows.size())) == 1;
    PQputCopyEnd(core.conn, sent ? nullptr : "copy aborted");
    finishCopy(core);
}

} // namespace ado
