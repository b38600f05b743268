#pragma once

#include "platform/ado/EDatabaseError.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace ado {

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

// The connection of the data layer: one libpq connection.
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
    bool InTransaction() const { return inTransaction_; }

    // The libpq handle, for the rest of the data layer only.
    void* nativeHandle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    ConnectionParams params_;
    bool inTransaction_ = false;
};

} // namespace ado
