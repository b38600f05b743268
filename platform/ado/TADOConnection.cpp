#include "platform/ado/TADOConnection.h"

#include "platform/ado/ActingScope.h"
#include "platform/ado/detail/Pg.h"
#include "platform/ado/detail/Spelling.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <poll.h>

namespace ado {

namespace {
// What a window is told when another window's unsaved entry holds the session's transaction.
const char* const kUnosUDrugomProzoru = "U drugom prozoru je u tijeku nespremljen unos: spremite ga ili "
                                        "odustanite od njega pa ponovite radnju.";

EDatabaseError heldByAnotherError() {
    return EDatabaseError(QString::fromUtf8(kUnosUDrugomProzoru), "25001", ErrorCategory::Unknown,
                          "Another window holds the transaction open on this session.");
}

enum class StatementKind { Read, Setting, Write };

// The first word of every statement of the text (outside quotes, comments and dollar quotes)
// decides: any statement but a read or a session setting makes the text a write.
StatementKind kindOf(const QByteArray& sql) {
    StatementKind kind = StatementKind::Setting;
    bool atStart = true;
    const int n = sql.size();
    int i = 0;
    auto word = [&](int from) {
        int j = from;
        while (j < n && (std::isalpha(static_cast<unsigned char>(sql[j])) || sql[j] == '_'))
            ++j;
        return sql.mid(from, j - from).toUpper();
    };
    while (i < n) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const int end = sql.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == ';') {
            atStart = true;
            ++i;
        } else if (atStart && c == '(') {
            ++i; // a parenthesised SELECT
        } else if (atStart) {
            atStart = false;
            const QByteArray w = word(i);
            static const QList<QByteArray> reads = {"SELECT", "WITH", "VALUES", "TABLE", "EXPLAIN"};
            static const QList<QByteArray> settings = {"SET", "RESET", "SHOW"};
            if (w.isEmpty() || (!reads.contains(w) && !settings.contains(w)))
                return StatementKind::Write;
            int next = i + w.size();
            while (next < n && std::isspace(static_cast<unsigned char>(sql[next])))
                ++next;
            if (w == "SET" && word(next) == "LOCAL")
                return StatementKind::Write; // it would stay with the held transaction
            if (reads.contains(w))
                kind = StatementKind::Read;
            i += w.size();
        } else if (c == '\'' || c == '"') {
            for (++i; i < n; ++i)
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c)
                        ++i;
                    else
                        break;
                }
            ++i;
        } else if (c == '$') {
            int j = i + 1;
            while (j < n && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_'))
                ++j;
            if (j < n && sql[j] == '$' &&
                !(j > i + 1 && std::isdigit(static_cast<unsigned char>(sql[i + 1])))) {
                const QByteArray tag = sql.mid(i, j - i + 1);
                const int end = sql.indexOf(tag, j + 1);
                i = end < 0 ? n : end + tag.size();
            } else {
                i = j;
            }
        } else {
            ++i;
        }
    }
    return kind;
}
} // namespace

namespace detail {

namespace {

QString fromPg(const char* s) {
    return QString::fromUtf8(s ? s : "");
}

QString spellColumn(const QString& n) {
    return SpellingScope::spell(n);
}

// A kept statement refused by the server's own bookkeeping, before it did anything: the
// session no longer has it (DISCARD, DEALLOCATE), or a table it reads changed its row form
// since it was planned. The routine that raised it tells these apart from the same codes a
// statement's own work raises (any function may raise feature_not_supported), whatever the
// language of the server's messages.
bool stalePrepared(PGresult* r) {
    const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const char* routine = PQresultErrorField(r, PG_DIAG_SOURCE_FUNCTION);
    if (!state || !routine)
        return false;
    return (qstrcmp(state, "26000") == 0 && qstrcmp(routine, "FetchPreparedStatement") == 0) ||
           (qstrcmp(state, "0A000") == 0 && qstrcmp(routine, "RevalidateCachedQuery") == 0);
}

// The objects a text creates, alters or drops, by their names in lower case (without schema):
// false when it may change one whose name it does not show (a name built at run time, a
// rename, a kind not read here). Indexes change no row form and are left out.
bool changedObjects(const QByteArray& sql, QStringList& names) {
    static const QRegularExpression keyword("\\b(CREATE|ALTER|DROP)\\b",
                                            QRegularExpression::CaseInsensitiveOption);
    QString text = QString::fromUtf8(sql);
    if (!keyword.match(text).hasMatch())
        return true;
    // A rename, or a text that builds statements to run (a DO block's EXECUTE).
    static const QRegularExpression unread("\\b(RENAME|EXECUTE|DO)\\b",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression comments(R"(--[^\n]*|/\*.*?\*/)",
                                             QRegularExpression::DotMatchesEverythingOption);
    text.remove(comments);
    if (unread.match(text).hasMatch())
        return false;
    static const QString name =
        R"((?:[A-Za-z_][A-Za-z0-9_$]*|"[^"]+")(?:\.(?:[A-Za-z_][A-Za-z0-9_$]*|"[^"]+"))?)";
    static const QRegularExpression statement(
        R"(^(CREATE|ALTER|DROP)\s+(?:OR\s+REPLACE\s+)?(?:(?:GLOBAL|LOCAL)\s+)?(?:(?:TEMP|TEMPORARY|UNLOGGED)\s+)?)"
        R"((UNIQUE\s+INDEX|INDEX|TABLE|VIEW|MATERIALIZED\s+VIEW|FUNCTION|PROCEDURE|SEQUENCE|TYPE|DOMAIN)\s+)"
        R"((?:CONCURRENTLY\s+)?(?:IF\s+(?:NOT\s+)?EXISTS\s+)?(?:ONLY\s+)?()" +
            name + R"((?:\s*,\s*)" + name + R"()*))",
        QRegularExpression::CaseInsensitiveOption);
    // The words inside one statement that change nothing else: a table's own columns and
    // constraints (ALTER TABLE ... DROP COLUMN, ALTER COLUMN), a work table's end (ON COMMIT
    // DROP).
    static const QRegularExpression inner(R"(\bCOMMIT\s+DROP\b)", QRegularExpression::CaseInsensitiveOption);
    for (const QString& piece : text.split(';')) {
        const QString st = piece.trimmed();
        if (!keyword.match(st).hasMatch())
            continue;
        const auto m = statement.match(st);
        if (!m.hasMatch())
            return false;
        int rest = 0;
        for (auto it = keyword.globalMatch(st); it.hasNext(); it.next())
            ++rest;
        rest -= 1 + static_cast<int>(st.count(inner));
        const bool table = m.captured(2).compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0;
        if (rest > 0 && !(table && m.captured(1).compare(QLatin1String("ALTER"), Qt::CaseInsensitive) == 0))
            return false;
        if (m.captured(2).endsWith(QLatin1String("INDEX"), Qt::CaseInsensitive))
            continue;
        for (QString n : m.captured(3).split(',')) {
            n = n.trimmed();
            names << n.mid(n.lastIndexOf('.') + 1).remove('"').toLower();
        }
    }
    return true;
}

// Whether a statement's text names one of the objects (as a whole word, in any case).
bool mentions(const std::string& key, const QStringList& names) {
    const QString text = QString::fromUtf8(key.c_str()).toLower();
    for (const QString& n : names) {
        for (qsizetype i = text.indexOf(n); i >= 0; i = text.indexOf(n, i + 1)) {
            const auto part = [](QChar ch) { return ch.isLetterOrNumber() || ch == '_' || ch == '$'; };
            const qsizetype end = i + n.size();
            if ((i == 0 || !part(text[i - 1])) && (end >= text.size() || !part(text[end])))
                return true;
        }
    }
    return false;
}

} // namespace

EDatabaseError errorOf(PGresult* r, PGconn* conn) {
    if (!r || (!PQresultErrorField(r, PG_DIAG_SQLSTATE) && PQstatus(conn) != CONNECTION_OK))
        return connectionLostError(fromPg(r ? PQresultErrorMessage(r) : PQerrorMessage(conn)));
    ServerError e;
    e.sqlState = fromPg(PQresultErrorField(r, PG_DIAG_SQLSTATE));
    e.primary = fromPg(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    e.detail = fromPg(PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL));
    e.column = fromPg(PQresultErrorField(r, PG_DIAG_COLUMN_NAME));
    e.table = fromPg(PQresultErrorField(r, PG_DIAG_TABLE_NAME));
    e.constraint = fromPg(PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME));
    if (e.primary.isEmpty())
        e.primary = fromPg(PQresultErrorMessage(r)).trimmed();
    e.raised = qstrcmp(PQresultErrorField(r, PG_DIAG_SOURCE_FUNCTION), "exec_stmt_raise") == 0;
    return errorFromServer(e, spellColumn);
}

void ConnectionCore::checkOpen() const {
    if (!conn)
        throw connectionNotOpenError();
}

void ConnectionCore::setupSession() {
    // The connection's own settings go in the same first command, after the layer's (which they
    // may override) and before anything that resolves a name: a session that pins its search
    // path has it pinned before its first query.
    QByteArray setup = "SET datestyle = 'ISO, MDY'; SET intervalstyle = 'postgres'; SET "
                       "extra_float_digits = 1; SET standard_conforming_strings = on";
    if (owner)
        for (const QString& s : owner->SessionSettings)
            setup += "; " + s.toUtf8();
    PgResultPtr r = wrap(PQexec(conn, setup.constData()));
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
        throw errorOf(r.get(), conn);
    // Qualified throughout: it runs before anything else in every session, under whatever search
    // path the database's owner gave the database.
    r = wrap(PQexec(conn,
                    "SELECT (SELECT oid FROM pg_catalog.pg_type WHERE typname OPERATOR(pg_catalog.=) "
                    "'citext'::pg_catalog.name LIMIT 1), (SELECT oid FROM pg_catalog.pg_type WHERE typname "
                    "OPERATOR(pg_catalog.=) 'kwbit'::pg_catalog.name LIMIT 1)"));
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw errorOf(r.get(), conn);
    citextOid = static_cast<Oid>(strtoul(PQgetvalue(r.get(), 0, 0), nullptr, 10));
    bitOid = static_cast<Oid>(strtoul(PQgetvalue(r.get(), 0, 1), nullptr, 10));
}

bool ConnectionCore::reconnect() {
    PQreset(conn);
    // A new session has none of the old one's prepared statements.
    forgetPrepared();
    if (PQstatus(conn) != CONNECTION_OK)
        return false;
    if (cancel)
        PQfreeCancel(cancel);
    cancel = PQgetCancel(conn);
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    try {
        setupSession();
    } catch (const EDatabaseError&) {
        return false;
    }
    return true;
}

void ConnectionCore::ensureAlive() {
    checkOpen();
    if (transactionLost)
        throw connectionLostError({}, QString::fromUtf8(kVezaPrekinutaUTransakciji));
    if (PQstatus(conn) == CONNECTION_OK && PQisBusy(conn) == 0) {
        const auto tx = PQtransactionStatus(conn);
        // Reads what waits (the server's farewell, then the end of the stream) without
        // blocking; a closed stream makes the status bad.
        for (int i = 0; i < 8 && PQstatus(conn) == CONNECTION_OK; ++i) {
            pollfd p{PQsocket(conn), POLLIN, 0};
            if (poll(&p, 1, 0) <= 0 || !PQconsumeInput(conn))
                break;
        }
        if (PQstatus(conn) == CONNECTION_OK)
            return;
        if (inTransaction || tx == PQTRANS_INTRANS || tx == PQTRANS_INERROR)
            lost(true, fromPg(PQerrorMessage(conn)));
    }
    if (PQstatus(conn) != CONNECTION_OK) {
        if (inTransaction)
            lost(true, fromPg(PQerrorMessage(conn)));
        const QString detail = fromPg(PQerrorMessage(conn));
        if (!reconnect())
            throw connectionLostError(detail + " " + fromPg(PQerrorMessage(conn)),
                                      QString::fromUtf8(kVezaPrekinutaBezSpajanja));
    }
}

void ConnectionCore::lost(bool inTransactionBlock, const QString& detail) {
    const bool wasInTransaction = inTransactionBlock || inTransaction;
    inTransaction = false;
    beginPending = false;
    if (wasInTransaction) {
        transactionLost = true;
        throw connectionLostError(detail, QString::fromUtf8(kVezaPrekinutaUTransakciji));
    }
    if (reconnect())
        throw connectionLostError(detail, QString::fromUtf8(kVezaPrekinutaPonovljeno));
    throw connectionLostError(detail, QString::fromUtf8(kVezaPrekinutaBezSpajanja));
}

std::shared_ptr<AsyncResult> ConnectionCore::sendAsync(const Statement& st) {
    checkOpen();
    std::lock_guard lock(mutex);
    finishPending();
    ensureAlive();
    if (beginPending || PQtransactionStatus(conn) != PQTRANS_IDLE)
        return nullptr;
    if (owner && owner->OnWillExecute && !st.internal)
        owner->OnWillExecute(QString::fromUtf8(st.displaySql.isEmpty() ? st.sql : st.displaySql));
    send(st);
    pending_ = std::make_shared<AsyncResult>();
    pendingTimeout_ = st.timeoutSeconds;
    return pending_;
}

bool ConnectionCore::pollPending() {
    std::lock_guard lock(mutex);
    if (pending_)
        takePending(false);
    return !pending_;
}

void ConnectionCore::finishPending() {
    std::lock_guard lock(mutex);
    if (pending_)
        takePending(true);
}

// Takes the results that have come; without wait it returns as soon as the rest has not.
void ConnectionCore::takePending(bool wait) {
    AsyncResult& a = *pending_;
    const auto ok = [this] { return conn && PQstatus(conn) == CONNECTION_OK; };
    for (;;) {
        if (!ok())
            break;
        if (!wait && (!PQconsumeInput(conn) || PQisBusy(conn))) {
            if (ok())
                return;
            break;
        }
        PGresult* r = waitResult(pendingTimeout_, a.timedOut);
        if (!r)
            break; // the statement's results are complete
        PgResultPtr g = wrap(r);
        const auto status = PQresultStatus(r);
        if (status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE) {
            if (!a.failure)
                a.failure = g;
        } else {
            a.result = g;
        }
    }
    if (a.failure || !ok())
        a.result.reset();
    a.done = true;
    pending_.reset();
}

void ConnectionCore::close() {
    if (pending_) {
        pending_->done = true;
        pending_.reset();
    }
    if (cancel) {
        PQfreeCancel(cancel);
        cancel = nullptr;
    }
    if (conn) {
        PQfinish(conn);
        conn = nullptr;
    }
    inTransaction = false;
    beginPending = false;
    transactionLost = false;
    tables.clear();
    forgetPrepared();
}

void ConnectionCore::throwFrom(PGresult* r) {
    EDatabaseError e = errorOf(r, conn);
    if (PQstatus(conn) != CONNECTION_OK)
        lost(false, e.message());
    throw e;
}

// Waits for the next result; cancels the statement when the time runs out. timedOut
// tells the caller that the error it gets is the timeout's.
PGresult* ConnectionCore::waitResult(int timeoutSeconds, bool& timedOut) {
    using clock = std::chrono::steady_clock;
    const auto deadline =
        timeoutSeconds > 0 ? clock::now() + std::chrono::seconds(timeoutSeconds) : clock::time_point::max();
    bool cancelled = false;
    while (PQisBusy(conn)) {
        pollfd p{PQsocket(conn), POLLIN, 0};
        int waitMs = -1;
        if (!cancelled && deadline != clock::time_point::max()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
            waitMs = static_cast<int>(std::max<long long>(0, left.count()));
        }
        const int n = poll(&p, 1, waitMs);
        if (n == 0 && !cancelled) {
            char err[256];
            PQcancel(cancel, err, sizeof err);
            cancelled = true;
            timedOut = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (!PQconsumeInput(conn))
            return nullptr;
    }
    return PQgetResult(conn);
}

void ConnectionCore::send(const Statement& st) {
    std::vector<const char*> values(st.values.size());
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = st.isNull[i] ? nullptr : st.values[i].constData();
    const int ok =
        PQsendQueryParams(conn, st.sql.constData(), static_cast<int>(values.size()),
                          st.types.empty() ? nullptr : st.types.data(), values.data(), nullptr, nullptr, 0);
    if (!ok)
        throwFrom(nullptr);
}

PgResultPtr ConnectionCore::runPlain(const QByteArray& sql) {
    checkOpen();
    std::lock_guard lock(mutex);
    finishPending();
    ensureAlive();
    const bool begin = beginPending;
    const QByteArray text = begin ? "BEGIN; " + sql : sql;
    PgResultPtr r = wrap(PQexec(conn, text.constData()));
    // The BEGIN ran when the session is in a block now (a failed one too); a text the server
    // refused whole, or a broken session, ran nothing.
    if (begin && PQtransactionStatus(conn) != PQTRANS_IDLE && PQtransactionStatus(conn) != PQTRANS_UNKNOWN)
        beginPending = false;
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        throwFrom(r.get());
    return r;
}

// Inside a transaction: [the transaction's BEGIN when it has not gone out yet,] SAVEPOINT, the
// statement and RELEASE go out in one pipeline (one round trip); a failure rolls back to the savepoint so the
// transaction stays usable. A kept statement not yet on the server is prepared in the same round trip.
PgResultPtr ConnectionCore::runPipelined(const Statement& st, bool savepoint, Prepared* p) {
    static const Statement savepointSt{"SAVEPOINT ado_statement", {}, {}, {}, 0, false};
    static const Statement release{"RELEASE SAVEPOINT ado_statement", {}, {}, {}, 0, false};
    static const Statement beginSt{"BEGIN", {}, {}, {}, 0, false};
    if (!PQenterPipelineMode(conn))
        throwFrom(nullptr);
    int main = 0;
    const bool begin = beginPending;
    if (begin) {
        send(beginSt);
        ++main;
    }
    if (savepoint) {
        send(savepointSt);
        ++main;
    }
    const bool parse = p && !p->onServer;
    if (parse) {
        if (!PQsendPrepare(conn, p->name.c_str(), st.sql.constData(), static_cast<int>(st.types.size()),
                           st.types.empty() ? nullptr : st.types.data()))
            throwFrom(nullptr);
        ++main;
    }
    if (p) {
        std::vector<const char*> values(st.values.size());
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = st.isNull[i] ? nullptr : st.values[i].constData();
        if (!PQsendQueryPrepared(conn, p->name.c_str(), static_cast<int>(values.size()), values.data(),
                                 nullptr, nullptr, 0))
            throwFrom(nullptr);
    } else {
        send(st);
    }
    if (savepoint)
        send(release);
    PQpipelineSync(conn);
    PgResultPtr failure;
    PgResultPtr last;
    bool timedOut = false;
    int query = 0;
    for (;;) {
        PGresult* r = waitResult(st.timeoutSeconds, timedOut);
        if (!r) {
            if (PQstatus(conn) != CONNECTION_OK)
                break;
            ++query; // end of one query's results
            continue;
        }
        PgResultPtr g = wrap(r);
        const auto status = PQresultStatus(r);
        if (status == PGRES_PIPELINE_SYNC)
            break;
        if (status == PGRES_FATAL_ERROR && !failure)
            failure = g;
        else if (parse && query == main - 1 && status == PGRES_COMMAND_OK)
            p->onServer = true;
        else if (query == main && (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK))
            last = g;
    }
    PQexitPipelineMode(conn);
    if (PQstatus(conn) != CONNECTION_OK)
        lost(savepoint, fromPg(PQerrorMessage(conn)));
    // The block is open on the server now, whatever became of the statement.
    if (begin)
        beginPending = false;
    if (failure) {
        if (savepoint)
            wrap(PQexec(conn, "ROLLBACK TO SAVEPOINT ado_statement; RELEASE SAVEPOINT ado_statement"));
        if (timedOut)
            throw timeoutError();
        preparedStale_ = p && PQstatus(conn) == CONNECTION_OK && stalePrepared(failure.get());
        throwFrom(failure.get());
    }
    return last;
}

namespace {

// Whether a text is one plain query or data change (the statements worth keeping prepared).
bool keepable(const QByteArray& sql) {
    qsizetype i = 0;
    while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '('))
        ++i;
    for (const char* w : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"}) {
        const qsizetype n = qstrlen(w);
        if (sql.size() - i > n && qstrnicmp(sql.constData() + i, w, n) == 0 &&
            !std::isalnum(static_cast<unsigned char>(sql[i + n])) && sql[i + n] != '_')
            return true;
    }
    return false;
}

std::string keyOf(const Statement& st) {
    std::string key(st.sql.constData(), static_cast<size_t>(st.sql.size()));
    key.push_back('\0');
    key.append(reinterpret_cast<const char*>(st.types.data()), st.types.size() * sizeof(Oid));
    return key;
}

} // namespace

void ConnectionCore::forgetPrepared() {
    prepared_.clear();
    preparedUse_.clear();
    runOnce_.clear();
}

// Only where a statement can run (in a failed transaction the next change of objects does
// it). A statement stays in the list and is prepared again on its next run, in the same round
// trip, under a new name (one the server might still hold is never reused).
void ConnectionCore::unprepare(const QStringList* names) {
    const auto tx = PQtransactionStatus(conn);
    if (tx != PQTRANS_IDLE && tx != PQTRANS_INTRANS)
        return;
    QByteArray sql;
    for (auto& [key, p] : prepared_) {
        if (!p.onServer || (names && !mentions(key, *names)))
            continue;
        sql += "DEALLOCATE " + QByteArray::fromStdString(p.name) + ";";
        p.onServer = false;
        p.name = "ado_" + std::to_string(++preparedNumber_);
    }
    if (!sql.isEmpty())
        freeOnServer(sql);
}

ConnectionCore::Prepared* ConnectionCore::preparedFor(const std::string& key) {
    auto it = prepared_.find(key);
    if (it != prepared_.end()) {
        preparedUse_.splice(preparedUse_.begin(), preparedUse_, it->second.use);
        return &it->second;
    }
    // A text run once is only noted; one that comes again is kept.
    if (runOnce_.insert(key).second) {
        if (runOnce_.size() > kNajviseZapamcenih)
            runOnce_.clear();
        return nullptr;
    }
    runOnce_.erase(key);
    if (prepared_.size() >= kNajviseSpremljenih)
        dropPrepared(preparedUse_.back());
    preparedUse_.push_front(key);
    Prepared& p = prepared_[key];
    p.name = "ado_" + std::to_string(++preparedNumber_);
    p.use = preparedUse_.begin();
    return &p;
}

// Forgets a kept statement and frees it on the server.
void ConnectionCore::dropPrepared(const std::string& key) {
    auto it = prepared_.find(key);
    if (it == prepared_.end())
        return;
    const bool onServer = it->second.onServer;
    const std::string name = it->second.name;
    preparedUse_.erase(it->second.use);
    prepared_.erase(it);
    if (onServer)
        freeOnServer("DEALLOCATE " + QByteArray::fromStdString(name));
}

// Runs DEALLOCATE statements, under their own savepoint inside a transaction: a statement the
// session no longer has cannot end the transaction.
void ConnectionCore::freeOnServer(const QByteArray& sql) {
    const bool block = PQtransactionStatus(conn) == PQTRANS_INTRANS;
    if (block)
        wrap(PQexec(conn, "SAVEPOINT ado_statement"));
    PgResultPtr r = wrap(PQexec(conn, sql.constData()));
    if (block)
        wrap(PQexec(conn, PQresultStatus(r.get()) == PGRES_COMMAND_OK
                              ? "RELEASE SAVEPOINT ado_statement"
                              : "ROLLBACK TO SAVEPOINT ado_statement; RELEASE SAVEPOINT ado_statement"));
}

PgResultPtr ConnectionCore::run(const Statement& st) {
    checkOpen();
    std::lock_guard lock(mutex);
    finishPending();
    ensureAlive();
    if (owner && owner->OnWillExecute && !st.internal)
        owner->OnWillExecute(QString::fromUtf8(st.displaySql.isEmpty() ? st.sql : st.displaySql));
    if (st.multi || st.learn) {
        learnSpellings(QString::fromUtf8(st.sql));
        const QByteArray upper = st.sql.toUpper();
        if (upper.contains("CREATE") || upper.contains("ALTER"))
            bitNamesLoaded = false;
    }
    // Before the session changes objects, the kept statements that read them are prepared
    // anew: the new forms give their untyped values the new types, and a temporary table
    // hides another.
    if ((st.multi || !keepable(st.sql)) && !prepared_.empty()) {
        QStringList names;
        if (!changedObjects(st.sql, names))
            unprepare(nullptr);
        else if (!names.isEmpty())
            unprepare(&names);
    }
    PgResultPtr result;
    // The server's own view decides (a transaction begun by a statement text counts too), and
    // a transaction begun here whose BEGIN goes out with this statement.
    const auto tx = PQtransactionStatus(conn);
    const bool inBlock = beginPending || tx == PQTRANS_INTRANS;
    const bool isolated = st.readOnly && inBlock;
    if (!isolated && !st.multi && (inBlock || tx == PQTRANS_IDLE) && keepable(st.sql)) {
        const std::string key = keyOf(st);
        if (Prepared* p = preparedFor(key)) {
            try {
                preparedStale_ = false;
                return runPipelined(st, inBlock, p);
            } catch (const EDatabaseError&) {
                if (!preparedStale_)
                    throw;
            }
            // Prepared again (the failed run did nothing): a table changed since gives its
            // new row form.
            if (p->onServer)
                freeOnServer("DEALLOCATE " + QByteArray::fromStdString(p->name));
            p->onServer = false;
            return runPipelined(st, inBlock, p);
        }
    }
    if (inBlock && !st.multi && !isolated) {
        result = runPipelined(st, true);
    } else {
        if (isolated)
            runPlain("SAVEPOINT ado_statement; SET LOCAL transaction_read_only = on");
        else if (inBlock)
            runPlain("SAVEPOINT ado_statement");
        if (st.multi) {
            if (!PQsendQuery(conn, st.sql.constData()))
                throwFrom(nullptr);
        } else {
            send(st);
        }
        PgResultPtr failure;
        bool timedOut = false;
        for (;;) {
            PGresult* r = waitResult(st.timeoutSeconds, timedOut);
            if (!r)
                break;
            PgResultPtr g = wrap(r);
            const auto status = PQresultStatus(r);
            if (status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE) {
                if (!failure)
                    failure = g;
            } else {
                result = g;
            }
        }
        if (PQstatus(conn) != CONNECTION_OK)
            lost(inBlock, failure ? errorOf(failure.get(), conn).message() : fromPg(PQerrorMessage(conn)));
        if (failure || isolated) {
            if (inBlock)
                runPlain("ROLLBACK TO SAVEPOINT ado_statement; RELEASE SAVEPOINT ado_statement");
        }
        if (failure) {
            if (timedOut)
                throw timeoutError();
            // A read of another window that called a function that writes (read_only_sql_transaction).
            const char* state = PQresultErrorField(failure.get(), PG_DIAG_SQLSTATE);
            if (isolated && state && qstrcmp(state, "25006") == 0)
                throw heldByAnotherError();
            throwFrom(failure.get());
        }
        if (inBlock && !isolated && PQtransactionStatus(conn) == PQTRANS_INTRANS)
            runPlain("RELEASE SAVEPOINT ado_statement");
    }
    return result;
}

void ConnectionCore::loadTables(const std::vector<Oid>& oids) {
    std::lock_guard lock(mutex);
    std::vector<Oid> missing;
    for (Oid o : oids)
        if (o && !tables.count(o) && std::find(missing.begin(), missing.end(), o) == missing.end())
            missing.push_back(o);
    if (missing.empty())
        return;
    QByteArray list = "{";
    for (size_t i = 0; i < missing.size(); ++i)
        list += (i ? "," : "") + QByteArray::number(missing[i]);
    list += "}";
    Statement st;
    st.sql = "SELECT a.attrelid, a.attnum, a.attname, a.atttypid, a.atttypmod, a.attnotnull, a.atthasdef, "
             "a.attidentity <> '' OR a.attgenerated <> '', "
             "EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = a.attrelid AND i.indisprimary "
             "AND a.attnum = ANY (i.indkey)) "
             // A view written through its own triggers is keyed by its ID column.
             "OR (c.relkind = 'v' AND a.attname = 'id' AND EXISTS (SELECT 1 FROM pg_trigger t "
             "WHERE t.tgrelid = c.oid)), a.attrelid::regclass::text, c.relname "
             "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
             "WHERE a.attrelid = ANY ($1::oid[]) AND a.attnum > 0 AND NOT a.attisdropped";
    st.values = {list};
    st.isNull = {0};
    st.types = {0};
    st.timeoutSeconds = 0;
    st.internal = true;
    PgResultPtr r = run(st);
    std::unordered_map<Oid, std::shared_ptr<TableMeta>> loaded;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        const Oid rel = static_cast<Oid>(strtoul(PQgetvalue(r.get(), i, 0), nullptr, 10));
        auto& t = loaded[rel];
        if (!t) {
            t = std::make_shared<TableMeta>();
            t->oid = rel;
            t->sqlName = fromPg(PQgetvalue(r.get(), i, 9));
            t->bareName = fromPg(PQgetvalue(r.get(), i, 10));
        }
        ColumnMeta c;
        const int attnum = atoi(PQgetvalue(r.get(), i, 1));
        c.name = fromPg(PQgetvalue(r.get(), i, 2));
        c.typeOid = static_cast<Oid>(strtoul(PQgetvalue(r.get(), i, 3), nullptr, 10));
        c.typmod = atoi(PQgetvalue(r.get(), i, 4));
        c.notNull = PQgetvalue(r.get(), i, 5)[0] == 't';
        c.hasDefault = PQgetvalue(r.get(), i, 6)[0] == 't';
        c.generated = PQgetvalue(r.get(), i, 7)[0] == 't';
        c.primaryKey = PQgetvalue(r.get(), i, 8)[0] == 't';
        c.isBit = bitOid && c.typeOid == bitOid;
        if (c.primaryKey)
            t->primaryKey.push_back(attnum);
        t->columns.emplace(attnum, std::move(c));
    }
    for (auto& [oid, t] : loaded) {
        std::sort(t->primaryKey.begin(), t->primaryKey.end());
        tables[oid] = t;
    }
}

bool ConnectionCore::isBitColumnName(const QString& name) {
    std::lock_guard lock(mutex);
    if (!bitOid)
        return false;
    if (!bitNamesLoaded) {
        Statement st;
        st.sql = "SELECT DISTINCT lower(a.attname) FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                 "WHERE a.atttypid = " +
                 QByteArray::number(bitOid) + " AND NOT a.attisdropped AND c.relkind IN ('r', 'p', 'v')";
        st.internal = true;
        st.timeoutSeconds = 0;
        PgResultPtr r = run(st);
        bitColumnNames.clear();
        for (int i = 0; i < PQntuples(r.get()); ++i)
            bitColumnNames.insert(PQgetvalue(r.get(), i, 0));
        bitNamesLoaded = true;
    }
    return bitColumnNames.count(name.toLower().toStdString()) > 0;
}

std::shared_ptr<const TableMeta> ConnectionCore::table(Oid oid) {
    std::lock_guard lock(mutex);
    auto it = tables.find(oid);
    if (it == tables.end()) {
        loadTables({oid});
        it = tables.find(oid);
        if (it == tables.end())
            return nullptr;
    }
    return it->second;
}

} // namespace detail

using detail::ConnectionCore;

ServerState PingServer(const ConnectionParams& params, int timeoutSeconds) {
    const QByteArray host = params.Server.toUtf8();
    const QByteArray port = QByteArray::number(params.Port);
    const QByteArray db = params.Database.toUtf8();
    const QByteArray user = params.User.toUtf8();
    const QByteArray timeout = QByteArray::number(timeoutSeconds);
    // Empty values are left to libpq's defaults, as a connection would have them.
    const char* keys[] = {"host", "port", "dbname", "user", "connect_timeout", nullptr};
    const char* values[] = {host.isEmpty() ? nullptr : host.constData(),
                            port.constData(),
                            db.isEmpty() ? nullptr : db.constData(),
                            user.isEmpty() ? nullptr : user.constData(),
                            timeout.constData(),
                            nullptr};
    switch (PQpingParams(keys, values, 0)) {
    case PQPING_OK:
    case PQPING_REJECT:
        return ServerState::Running;
    case PQPING_NO_RESPONSE:
        return ServerState::NoResponse;
    default:
        return ServerState::BadParameters;
    }
}

TADOConnection::TADOConnection() : d(std::make_unique<ConnectionCore>()) {
    d->owner = this;
}

TADOConnection::~TADOConnection() {
    Close();
}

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
                            pass.constData(), app.constData(),  "UTF8",         nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        if (text.contains("password authentication failed") || text.contains("no password supplied") ||
            (text.contains("role \"") && text.contains("does not exist")))
            throw EDatabaseError(
                QString("Prijava korisnika \"%1\" nije uspjela: pogrešno korisničko ime ili lozinka.")
                    .arg(params.User),
                "28P01", ErrorCategory::LoginFailed, text);
        if (text.contains("database \"") && text.contains("does not exist"))
            throw EDatabaseError(
                QString("Baza podataka \"%1\" ne postoji na poslužitelju: provjerite naziv baze "
                        "u prijavi ili u postavke.ini.")
                    .arg(params.Database),
                "3D000", ErrorCategory::DatabaseMissing, text);
        if (text.contains("permission denied for database") || text.contains("not permitted to log in"))
            throw EDatabaseError(QString("Korisnik \"%1\" nema pravo prijave u bazu \"%2\": pravo daje "
                                         "administrator u prozoru \"Korisnici\".")
                                     .arg(params.User, params.Database),
                                 "28000", ErrorCategory::LoginFailed, text);
        throw connectionLostError(text);
    }
    d->conn = conn;
    d->cancel = PQgetCancel(conn);
    // Server notices ("... does not exist, skipping") are not errors and are not shown.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    try {
        d->setupSession();
    } catch (...) {
        d->close();
        throw;
    }
}

void TADOConnection::Close() {
    d->close();
}

bool TADOConnection::Connected() const {
    return d->conn && PQstatus(d->conn) == CONNECTION_OK;
}

void* TADOConnection::nativeHandle() const {
    return d->conn;
}

bool TADOConnection::InTransaction() const {
    return d->inTransaction;
}

void TADOConnection::CheckDirect(detail::Statement& st) const {
    if (!holder_ || !InTransaction() || !HeldByAnother())
        return;
    switch (kindOf(st.sql)) {
    case StatementKind::Write:
        throw heldByAnotherError();
    case StatementKind::Read:
        st.readOnly = true;
        break;
    case StatementKind::Setting:
        break;
    }
}

int TADOConnection::Execute(const QString& sql) {
    detail::Statement st;
    st.sql = sql.toUtf8();
    st.multi = true;
    st.timeoutSeconds = CommandTimeout;
    CheckDirect(st);
    return detail::rowsAffected(d->run(st));
}

QVariant TADOConnection::ExecuteScalar(const QString& sql) {
    detail::Statement st;
    st.sql = sql.toUtf8();
    st.multi = true;
    st.timeoutSeconds = CommandTimeout;
    CheckDirect(st);
    detail::PgResultPtr r = d->run(st);
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) == 0 ||
        PQnfields(r.get()) == 0 || PQgetisnull(r.get(), 0, 0))
        return {};
    return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
}

void TADOConnection::BeginTrans() {
    std::lock_guard lock(d->mutex);
    if (d->inTransaction)
        throw EDatabaseError(QString::fromUtf8(kUnosUDrugomProzoru), "25001", ErrorCategory::Unknown,
                             "Cannot start more transactions on this session.");
    // A transaction lost with the connection and never ended is over now.
    d->transactionLost = false;
    holder_.clear();
    holderKey_ = nullptr;
    // A session the server ended meanwhile is made again now, outside the transaction; the
    // BEGIN itself goes out with the first statement.
    d->checkOpen();
    d->finishPending();
    d->ensureAlive();
    d->beginPending = true;
    d->inTransaction = true;
}

void TADOConnection::HoldTransaction(const QObject* holder, const void* holderKey) {
    holder_ = const_cast<QObject*>(holder);
    holderKey_ = holderKey;
}

bool TADOConnection::HeldByAnother() const {
    if (!holder_ || !InTransaction())
        return false;
    return !IsOwnWork(holder_, holderKey_);
}

void TADOConnection::CheckHolder() const {
    if (HeldByAnother())
        throw heldByAnotherError();
}

void TADOConnection::AfterTransaction(std::function<void(bool committed)> work) {
    if (!work)
        return;
    afterTransaction_.push_back(std::move(work));
    if (!InTransaction())
        runAfterTransaction(true);
}

void TADOConnection::runAfterTransaction(bool committed) {
    // Work that begins a transaction of its own leaves the rest waiting for that one's end.
    while (!afterTransaction_.empty() && !InTransaction()) {
        std::function<void(bool)> work = std::move(afterTransaction_.front());
        afterTransaction_.erase(afterTransaction_.begin());
        try {
            work(committed);
        } catch (...) {
        }
    }
}

void TADOConnection::CommitTrans() {
    bool committed = false;
    // After the lock is given back: the waiting work may run statements of its own.
    const auto after = qScopeGuard([&] { runAfterTransaction(committed); });
    std::lock_guard lock(d->mutex);
    holder_.clear();
    holderKey_ = nullptr;
    if (d->transactionLost) {
        // The server rolled the work back when the connection broke: a commit cannot hold.
        d->transactionLost = false;
        throw connectionLostError({}, QString::fromUtf8(kVezaPrekinutaUTransakciji));
    }
    if (d->beginPending) {
        // Nothing ran: there is nothing on the server to commit.
        d->beginPending = false;
        d->inTransaction = false;
        committed = true;
        return;
    }
    try {
        d->runPlain("COMMIT");
        d->inTransaction = false;
        committed = true;
    } catch (...) {
        // The transaction is over either way.
        d->inTransaction = false;
        d->transactionLost = false;
        throw;
    }
}

void TADOConnection::RollbackTrans() {
    const auto after = qScopeGuard([this] { runAfterTransaction(false); });
    std::lock_guard lock(d->mutex);
    holder_.clear();
    holderKey_ = nullptr;
    if (!d->transactionLost) {
        try {
            d->ensureAlive();
        } catch (const EDatabaseError&) {
            if (!d->transactionLost)
                throw;
        }
    }
    if (d->transactionLost) {
        // Already rolled back by the server; the next statement connects again.
        d->transactionLost = false;
        d->inTransaction = false;
        return;
    }
    d->inTransaction = false;
    if (d->beginPending) {
        d->beginPending = false;
        return;
    }
    d->runPlain("ROLLBACK");
}

void TADOConnection::Cancel() {
    if (d->cancel) {
        char err[256];
        PQcancel(d->cancel, err, sizeof err);
    }
}

} // namespace ado
