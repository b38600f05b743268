#include "platform/ado/EDatabaseError.h"

namespace ado {

ErrorCategory categoryOfSqlState(const QString& s) {
    if (s == "23505")
        return ErrorCategory::UniqueViolation;
    if (s == "23502")
        return ErrorCategory::NotNullViolation;
    if (s == "23503")
        return ErrorCategory::ForeignKeyViolation;
    if (s == "23514")
        return ErrorCategory::CheckViolation;
    if (s.startsWith("22"))
        return ErrorCategory::DataError;
    if (s == "57014")
        return ErrorCategory::Timeout;
    if (s == "28P01" || s == "28000")
        return ErrorCategory::LoginFailed;
    if (s == "3D000")
        return ErrorCategory::DatabaseMissing;
    if (s.startsWith("08") || s == "57P01" || s == "57P02" || s == "57P03")
        return ErrorCategory::Connection;
    if (s == "21000")
        return ErrorCategory::Cardinality;
    if (s == "42P01" || s == "42703" || s == "42883")
        return ErrorCategory::UndefinedObject;
    if (s.startsWith("42"))
        return ErrorCategory::Syntax;
    return ErrorCategory::Unknown;
}

EDatabaseError::EDatabaseError(const QString& message, const QString& sqlState, ErrorCategory category)
    : std::runtime_error(message.toStdString()), message_(message), sqlState_(sqlState),
      category_(category == ErrorCategory::Unknown ? categoryOfSqlState(sqlState) : category) {}

} // namespace ado
