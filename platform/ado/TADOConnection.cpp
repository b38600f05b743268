#include "platform/ado/TADOConnection.h"

#include <libpq-fe.h>

namespace ado {

namespace {

QString fromPg(const char* s) { return QString::fromUtf8(s ? s : ""); }

struct ResultGuard {
    PGresult* r;
    ~ResultGuard() { PQclear(r); }
};

EDatabaseError errorFromResult(PGresult* r, PGconn* conn) {
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    QString text = r ? fromPg(PQresultErrorMessage(r)) : fromPg(PQerrorMessage(conn));
    if (!state && PQstatus(conn) != CONNECTION_OK)
        return EDatabaseError(text.trimmed(), "08006", ErrorCategory::Connection);
    return EDatabaseError(text.trimmed(), fromPg(state));
}

} // namespace

struct TADOConnection::Impl {
    PGconn* conn = nullptr;
};

TADOConnection::TADOConnection() : d(std::make_unique<Impl>()) {}

TADOConnection::~TADOConnection() { Close(); }

void TADOConnection::Open(const ConnectionParams& params) {
    Close();
    params_ = params;
    const QByteArray host = params.Server.toUtf8();
    const QByteArray port = QByteArray::number(params.Port);
    const QByteArray db = params.Database.toUtf8();
    const QByteArray user = params.User.toUtf8();
    const QByteArray pass = params.Password.toUtf8();
    const QByteArray app = params.ApplicationName.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "password", "application_name", "client_encoding",
                          nullptr};
    const char* values[] = {host.constData(), port.constData(), db.constData(), user.constData(),
                            pass.constData(), app.constData(), "UTF8", nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString text = fromPg(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        if (text.contains("password authentication failed") || text.contains("no password supplied") ||
            text.contains("role \"") && text.contains("does not exist"))
            throw EDatabaseError(QString("Login failed for user '%1'. %2").arg(params.User, text), "28P01",
                                 ErrorCategory::LoginFailed);
        if (text.contains("database \"") && text.contains("does not exist"))
            throw EDatabaseError(QString("Cannot open database \"%1\" requested by the login. %2")
                                     .arg(params.Database, text),
                                 "3D000", ErrorCategory::DatabaseMissing);
        throw EDatabaseError(text, "08001", ErrorCategory::Connection);
    }
    d->conn = conn;
    Execute("SET datestyle = 'ISO, DMY'; SET intervalstyle = 'postgres'");
}

void TADOConnection::Close() {
    if (d->conn) {
        PQfinish(d->conn);
        d->conn = nullptr;
    }
    inTransaction_ = false;
}

bool TADOConnection::Connected() const { return d->conn && PQstatus(d->conn) == CONNECTION_OK; }

void* TADOConnection::nativeHandle() const { return d->conn; }

int TADOConnection::Execute(const QString& sql) {
    if (!d->conn)
        throw EDatabaseError("Connection is not open.", "08003", ErrorCategory::Connection);
    ResultGuard g{PQexec(d->conn, sql.toUtf8().constData())};
    const auto st = PQresultStatus(g.r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        throw errorFromResult(g.r, d->conn);
    return QString::fromLatin1(PQcmdTuples(g.r)).toInt();
}

QVariant TADOConnection::ExecuteScalar(const QString& sql) {
    if (!d->conn)
        throw EDatabaseError("Connection is not open.", "08003", ErrorCategory::Connection);
    ResultGuard g{PQexec(d->conn, sql.toUtf8().constData())};
    if (PQresultStatus(g.r) != PGRES_TUPLES_OK)
        throw errorFromResult(g.r, d->conn);
    if (PQntuples(g.r) == 0 || PQnfields(g.r) == 0 || PQgetisnull(g.r, 0, 0))
        return {};
    return fromPg(PQgetvalue(g.r, 0, 0));
}

void TADOConnection::BeginTrans() {
    Execute("BEGIN");
    inTransaction_ = true;
}

void TADOConnection::CommitTrans() {
    Execute("COMMIT");
    inTransaction_ = false;
}

void TADOConnection::RollbackTrans() {
    Execute("ROLLBACK");
    inTransaction_ = false;
}

} // namespace ado
