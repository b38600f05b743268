#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace framework {

// One ":name" value of a statement.
using Vrijednost = std::pair<QString, QVariant>;

// Runs a statement with ":name" parameters on a connection and gives the first column of
// its first row (a null QVariant when there is no row). Values go only through parameters.
QVariant Skalar(ado::TADOConnection& conn, const QString& sql,
                std::initializer_list<Vrijednost> vrijednosti = {});

// The uid (sysusers) of the connection's signed-in user, found by his login as the database's
// own checks find him (the owner's name there is "dbo"); -1 when the login is no user of the
// database. The one way the program finds whose settings rows are the user's.
int UidKorisnika(ado::TADOConnection& conn);
// Runs a statement that returns no rows; the number of rows it touched. Refused, as UTransakciji
// is, while another window holds the connection's transaction (TADOConnection::HoldTransaction).
int Izvrsi(ado::TADOConnection& conn, const QString& sql, std::initializer_list<Vrijednost> vrijednosti = {});
// Runs posao in the transaction open on the connection, or in one of its own that is
// committed at the end and rolled back on any exception; refused before it begins while another
// window's unsaved entry holds the open transaction.
void UTransakciji(ado::TADOConnection& conn, const std::function<void()>& posao);
// Takes the transaction-scoped advisory lock on a key text: another connection asking for
// the same key waits until this transaction ends.
void Zakljucaj(ado::TADOConnection& conn, const QString& kljuc);
// Throws std::invalid_argument unless the text is a plain SQL identifier (table or column
// names that code puts into a statement's text).
const QString& Identifikator(const QString& ime);

} // namespace framework
