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
    UndefinedObject,     // 42P01, 42703, 3F000 and kin
    Syntax,              // 42xxx
    DataSet,             // misuse of a data set (not in edit mode, field not found ...)
};

ErrorCategory categoryOfSqlState(const QString& sqlState);

// The one exception class for database failures. A failed statement's message() (and what()) is a
// Croatian sentence that says what happened and what to do; a text raised by a trigger or a check
// of the schema (the program's own words) follows it on the line below. The server's own words are
// kept apart in serverText() for the program log; screens tell the kinds apart by category().
class EDatabaseError : public std::runtime_error {
public:
    EDatabaseError(const QString& message, const QString& sqlState = {}, ErrorCategory category = {},
                   const QString& serverText = {});

    const QString& message() const { return message_; }
    // The server's own message and detail of a failed statement (empty for the layer's own errors).
    const QString& serverText() const { return serverText_; }
    const QString& sqlState() const { return sqlState_; }
    ErrorCategory category() const { return category_; }

private:
    QString message_;
    QString sqlState_;
    ErrorCategory category_;
    QString serverText_;
};

// The text of any failure: the database's message, or what() of another exception.
QString messageOf(const std::exception& e);

// What the server said about a failed statement (the fields of its error report).
struct ServerError {
    QString sqlState;
    QString primary; // the server's own message
    QString detail;
    QString column;      // column name (not-null violations)
    QString table;       // table name
    QString constraint;  // constraint name
    bool raised = false; // raised by a trigger or a function of the schema: the program's own words
};

// Builds the exception with the Croatian account of the failure, e.g. for 23505
// "Takav zapis već postoji u tablici 'T' (jedinstveni ključ 'x', vrijednost (v)): ..."; the
// server's message is kept in serverText(). columnSpelling gives a column name its canonical spelling.
EDatabaseError errorFromServer(const ServerError& e, QString (*columnSpelling)(const QString&) = nullptr);

// How the accounts begin, for code that sees only a message's text: a duplicate key, a missing
// required value (the column follows in the first single quotes), a reference to a missing row
// (the constraint follows as veza "name"), a value of the wrong kind or length.
extern const char* const kTekstDupliKljuc;
extern const char* const kTekstObavezanPodatak;
extern const char* const kTekstNemaVezanogZapisa;
extern const char* const kTekstNeispravanPodatak;

// The earlier platform's own lines for the failures the layer itself detects: a row another user
// changed or deleted meanwhile, a lost connection, a connection not open, a subquery of several rows.
// Code that tells these failures by their text finds them in serverText() (the category tells them
// too); the user's message is the Croatian account alone.
extern const char* const kTekstRedakNijePronaden;
extern const char* const kTekstMreznaGreska;
extern const char* const kTekstVezaNijeOtvorena;
extern const char* const kTekstVisePodupita;

// The texts of the failures the layer itself detects.
EDatabaseError rowNotFoundError();
EDatabaseError timeoutError();
// A statement on a connection that is not open.
EDatabaseError connectionNotOpenError();
// A lost server connection: the Croatian account of what happened (by default: the connection was
// lost), with the reason in Croatian where the client library's words name one; those words and the
// network error line go to serverText().
EDatabaseError connectionLostError(const QString& detail, const QString& what = {});
// The Croatian reason of a failed or lost connection from the client library's words (empty when
// they name none the program knows).
QString connectionFailureReason(const QString& text);
// The Croatian accounts of a lost connection.
extern const char* const kVezaPrekinutaPonovljeno;   // lost outside a transaction, connected again
extern const char* const kVezaPrekinutaBezSpajanja;  // lost, and connecting again failed
extern const char* const kVezaPrekinutaUTransakciji; // lost inside a transaction: rolled back

} // namespace ado
