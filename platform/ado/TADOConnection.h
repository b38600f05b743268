#pragma once

#include "platform/ado/EDatabaseError.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace ado {

namespace detail {
struct ConnectionCore;
struct Statement;
} // namespace detail

// Where and as whom to connect. Server is a host name, an address, or the folder of a
// Unix socket (a value that begins with "/").
struct ConnectionParams {
    QString Server;
    int Port = 5432;
    QString Database;
    QString User;
    QString Password;
    QString ApplicationName = "Welmo";
};

// Whether a database server answers at the place the parameters name, without logging in.
enum class ServerState {
    Running,       // it answers (also when it would refuse this login)
    NoResponse,    // nothing answers there
    BadParameters, // the parameters cannot name a server
};
// Waits at most `timeoutSeconds` for the answer.
ServerState PingServer(const ConnectionParams& params, int timeoutSeconds = 5);

// The connection of the data layer: one libpq connection. Every call is serialized by
// a lock, so threads may share a connection (each statement runs whole); workers that
// need to run in parallel open a connection of their own.
//
// Inside a transaction every statement runs under a savepoint: a failing statement is
// undone alone and the transaction stays usable, as the screens expect.
class TADOConnection {
public:
    TADOConnection();
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    void Open(const ConnectionParams& params);
    void Close();
    bool Connected() const;
    const ConnectionParams& Params() const { return params_; }

    // Runs one or more statements that return no rows; the result is the number of rows
    // the last statement touched.
    int Execute(const QString& sql);
    // First column of the first row, or a null QVariant when there is no row.
    QVariant ExecuteScalar(const QString& sql);

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;
    // The window that keeps the transaction open from its "Dodaj" or edit to its save or
    // cancel (its key: the owner of its data sets); cleared when the transaction ends. While
    // it holds it, a write of any other window is refused before anything is written
    // (CheckHolder), so that its work is neither joined to the held transaction nor lost with it.
    void HoldTransaction(const QObject* holder, const void* holderKey);
    // Whether a window holds the open transaction and the work that runs now is not its own
    // (ado::IsOwnWork).
    bool HeldByAnother() const;
    // Refuses the work that runs now, with the message the user reads, when another window holds
    // the open transaction.
    void CheckHolder() const;
    // A statement given as text (Execute, ExecuteScalar, a query's Open or ExecSQL) while another
    // window holds the transaction: one that writes is refused as CheckHolder does, before it is
    // sent; a read (SELECT, WITH, VALUES, EXPLAIN) runs read-only and leaves nothing behind, so
    // a function that writes is refused by the server; SET, RESET and SHOW run as they are.
    void CheckDirect(detail::Statement& st) const;
    // Work that waits for the open transaction to end (by commit or rollback, also when the end
    // fails, the transaction being over either way): each runs once, in the order given, after
    // the end, outside any transaction, told whether the transaction was committed; what it
    // throws is dropped. With no transaction open it runs at once, told "committed".
    void AfterTransaction(std::function<void(bool committed)> work);

    // Seconds to wait for the server when connecting (0: no limit).
    int ConnectionTimeout = 15;
    // Seconds a statement may run before it is cancelled with the time-out error
    // (0: no limit). Data sets have their own CommandTimeout; this one serves Execute.
    int CommandTimeout = 30;
    // Statements run after connecting, e.g. "SET search_path ..." (session settings).
    QStringList SessionSettings;
    // Called with the text of every statement before it is sent.
    std::function<void(const QString& sql)> OnWillExecute;

    // Cancels the statement that runs now (from any thread); it fails with SQLSTATE 57014.
    void Cancel();

    // The libpq handle, for the rest of the data layer only.
    void* nativeHandle() const;
    detail::ConnectionCore& core() const { return *d; }

private:
    std::unique_ptr<detail::ConnectionCore> d;
    void runAfterTransaction(bool committed);

    QPointer<QObject> holder_;
    const void* holderKey_ = nullptr;
    std::vector<std::function<void(bool)>> afterTransaction_;
    ConnectionParams params_;
};

} // namespace ado
