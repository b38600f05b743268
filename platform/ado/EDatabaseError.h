#pragma once

#include <QString>
#include <stdexcept>

namespace ado {

// Category of a database failure, derived from the SQLSTATE.
enum class ErrorCategory {
    Unknown,
    UniqueViolation,     // 23505
    NotNullViolation,    // 23502
    ForeignKeyViolation, // 23503
    CheckViolation,      // 23514
    DataError,           // 22xxx
    RowNotFound,         // optimistic update touched no row
    Timeout,             // 57014
    LoginFailed,         // 28P01, 28000
    DatabaseMissing,     // 3D000
    Connection,          // 08xxx, lost connection
    Cardinality,         // 21000
    UndefinedObject,     // 42P01 and kin
    Syntax,              // 42xxx
};

ErrorCategory categoryOfSqlState(const QString& sqlState);

// The one exception class for database failures. message() is worded the way the
// screens test it ("Cannot insert duplicate key ...", "Login failed for user ...").
class EDatabaseError : public std::runtime_error {
public:
    EDatabaseError(const QString& message, const QString& sqlState = {}, ErrorCategory category = {});

    const QString& message() const { return message_; }
    const QString& sqlState() const { return sqlState_; }
    ErrorCategory category() const { return category_; }

private:
    QString message_;
    QString sqlState_;
    ErrorCategory category_;
};

} // namespace ado
