#pragma once

// libpq inside the data layer only: no header outside platform/ado includes this file.

#include "platform/ado/TADOConnection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <libpq-fe.h>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ado::detail {

using PgResultPtr = std::shared_ptr<PGresult>;
inline PgResultPtr wrap(PGresult* r) {
    return PgResultPtr(r, PQclear);
}

// Well-known type OIDs of the server.
enum : Oid {
    kBoolOid = 16,
    kByteaOid = 17,
    kCharOid = 18,
    kNameOid = 19,
    kInt8Oid = 20,
    kInt2Oid = 21,
    kInt4Oid = 23,
    kTextOid = 25,
    kOidOid = 26,
    kFloat4Oid = 700,
    kFloat8Oid = 701,
    kMoneyOid = 790,
    kBpcharOid = 1042,
    kVarcharOid = 1043,
    kDateOid = 1082,
    kTimeOid = 1083,
    kTimestampOid = 1114,
    kTimestamptzOid = 1184,
    kNumericOid = 1700,
    kUuidOid = 2950,
};

// One statement to run: text with $n placeholders and its values in text form.
struct Statement {
    QByteArray sql;
    std::vector<QByteArray> values;
    std::vector<char> isNull;
    std::vector<Oid> types;
    int timeoutSeconds = 30;
    bool multi = false;    // several statements, no parameters
    bool internal = false; // the layer's own (catalog) statement: no pre-execute hook
    bool learn = false;    // may create or alter tables (an executed statement)
    // Another window's read inside a transaction a window holds: it runs read-only under a
    // savepoint that is rolled back after, so it leaves nothing in the held transaction.
    bool readOnly = false;
    QByteArray displaySql = {}; // for the pre-execute hook: the text with its values as literals
};

struct ColumnMeta {
    QString name; // as stored (lower case unless quoted)
    Oid typeOid = 0;
    int typmod = -1;
    bool notNull = false;
    bool hasDefault = false;
    bool generated = false; // identity or generated column
    bool primaryKey = false;
    bool isBit = false; // the 0/1 bit domain
};

struct TableMeta {
    Oid oid = 0;
    QString sqlName;  // quoted where needed, schema-qualified where needed
    QString bareName; // relation name alone
    std::map<int, ColumnMeta> columns;
    std::vector<int> primaryKey; // attribute numbers
};

// A statement sent without waiting for its result (ConnectionCore::sendAsync): the result
// arrives while the program goes on, and any other statement on the connection first waits
// for it.
struct AsyncResult {
    bool done = false;
    PgResultPtr result;  // the rows, when done without failure
    PgResultPtr failure; // the server's error
    bool timedOut = false;
};

// The state behind a TADOConnection.
struct ConnectionCore {
    TADOConnection* owner = nullptr;
    PGconn* conn = nullptr;
    PGcancel* cancel = nullptr;
    std::recursive_mutex mutex;
    bool inTransaction = false;
    // BeginTrans was called and its BEGIN has not gone out yet: it travels with the next
    // statement (one round trip less), and a transaction that runs nothing sends nothing.
    bool beginPending = false;
    // The connection broke inside a transaction: every statement fails until the caller
    // ends the transaction (the server has rolled it back).
    bool transactionLost = false;
    std::atomic<bool> cancelledForTimeout{false};
    Oid citextOid = 0;
    Oid bitOid = 0;
    // Names (lower case) of the bit-domain columns of the database, read on first need and
    // again after statements that create or alter tables.
    bool bitNamesLoaded = false;
    std::unordered_set<std::string> bitColumnNames;
    bool isBitColumnName(const QString& name);
    std::unordered_map<Oid, std::shared_ptr<const TableMeta>> tables;

    // Runs a statement (under a savepoint inside a transaction); throws EDatabaseError.
    // The result is the last result of the statement (rows or command status).
    PgResultPtr run(const Statement& st);
    // Runs without savepoint, hook or timeout (transaction control, session set-up); a BEGIN
    // still to go out goes ahead of it in the same text.
    PgResultPtr runPlain(const QByteArray& sql);
    // Sends a statement outside a transaction block and returns at once; null (nothing sent)
    // inside a block.
    std::shared_ptr<AsyncResult> sendAsync(const Statement& st);
    // Takes in what has arrived of the statement on its way without waiting; true when there
    // is none left (its result is complete).
    bool pollPending();
    // Waits for the statement on its way (every other use of the connection does this first).
    void finishPending();
    // The socket to watch for the result of the statement on its way; -1 without a connection.
    int socket() const { return conn ? PQsocket(conn) : -1; }
    // Metadata of base tables, loaded on first use (one round trip for all missing ones).
    void loadTables(const std::vector<Oid>& oids);
    std::shared_ptr<const TableMeta> table(Oid oid);
    void forgetTable(Oid oid) {
        std::lock_guard lock(mutex);
        tables.erase(oid);
    }

    void close();
    void checkOpen() const;
    // Session settings of a fresh session (after Open and after a reconnect).
    void setupSession();
    // Before a statement: a session the server ended while it was idle is found here (its
    // farewell is already in the socket); outside a transaction the connection is made
    // again, inside one the loss is reported and the transaction counts as rolled back.
    void ensureAlive();
    // Whether the session still answers: what waits in the socket is read without blocking
    // (a farewell the server sent breaks it); it is not made again.
    bool stillWorks();
    // Makes the connection again with the same parameters; false when that fails.
    bool reconnect();
    // The connection broke during a statement: reports it (reconnecting outside a
    // transaction, so the next statement finds a session).
    [[noreturn]] void lost(bool inTransactionBlock, const QString& detail);
    // Whether standard_conforming_strings is on (backslashes in '...' are plain text).
    bool standardStrings() const {
        const char* v = conn ? PQparameterStatus(conn, "standard_conforming_strings") : nullptr;
        return !v || qstrcmp(v, "off") != 0;
    }
    // Inside a transaction block on the server (however it was begun), or in one begun here
    // whose BEGIN goes out with the next statement.
    bool inBlock() const { return conn && (beginPending || PQtransactionStatus(conn) == PQTRANS_INTRANS); }

    // Statements this session keeps prepared on the server: a text run a second time is
    // prepared on its way (in the same round trip), so the server parses and plans it no
    // more; after its first executions the server may keep one plan for every value.
    struct Prepared {
        std::string name;
        bool onServer = false; // its Parse succeeded
        std::list<std::string>::iterator use;
    };
    // The server holds a kept statement's analysed text and plan for the whole session: the
    // print's statements take some 0.7 MB each, so a session keeps a working set, not a
    // history.
    static constexpr size_t kNajviseSpremljenih = 32;
    // Texts run once are only noted (on the client): a statement that comes back between many
    // one-off texts is still found.
    static constexpr size_t kNajviseZapamcenih = 1024;
    std::unordered_map<std::string, Prepared> prepared_;
    std::list<std::string> preparedUse_; // keys, the most recently run first
    std::unordered_set<std::string> runOnce_;
    unsigned preparedNumber_ = 0;
    // The last failure of a kept statement was the server's own finding that the statement
    // is gone or its plan no longer fits (not the statement's work failing).
    bool preparedStale_ = false;
    void forgetPrepared();
    // Frees on the server the kept statements that name one of the objects (all without
    // them): before this session creates, alters or drops objects, whose new forms a kept
    // statement would otherwise read with the types it took from the old ones (its untyped
    // values) or not see (a temporary table that hides another).
    void unprepare(const QStringList* names);

private:
    std::shared_ptr<AsyncResult> pending_;
    int pendingTimeout_ = 0;
    void takePending(bool wait);
    // One round trip: [BEGIN], [SAVEPOINT], [Parse of p], the statement, [RELEASE], Sync.
    PgResultPtr runPipelined(const Statement& st, bool savepoint, Prepared* p = nullptr);
    // The kept statement of a text and its parameter types (made when it ran before); null
    // when it is not kept.
    Prepared* preparedFor(const std::string& key);
    void dropPrepared(const std::string& key);
    void freeOnServer(const QByteArray& sql);
    PGresult* waitResult(int timeoutSeconds, bool& timedOut);
    void send(const Statement& st);
    [[noreturn]] void throwFrom(PGresult* r);
};

// Rows touched by the statement of a result (0 for none).
inline int rowsAffected(const PgResultPtr& r) {
    return r ? QByteArray(PQcmdTuples(r.get())).toInt() : 0;
}

// The exception for a failed result (or a broken connection when r is null).
EDatabaseError errorOf(PGresult* r, PGconn* conn);

} // namespace ado::detail
