#pragma once

// Health of the database schema for the administrator: tables without a primary key, foreign
// keys and triggers that were switched off (a data import that failed half-way), whether an
// index exists, and switching all keys or all triggers back on.
//
// A list text has one line "- " + table + CR LF per table; empty when nothing is found or the
// query failed.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// User tables without a primary key, except the program's work tables (_temp…, _Temp…) and
// "dtproperties" / "sysdiagrams"; ordered by schema and name.
QString DohvatiTabliceBezPrimarnogKljuca(ado::TADOConnection& conn, QString& lista);
// The table's object id (its oid as text) when it has an index of that name, else empty. A
// database error reaches the caller.
QString DohvatiObjectIDIndeksa(ado::TADOConnection& conn, const QString& tablica, const QString& indeks,
                               QString& tekst);
// Tables with a foreign key whose triggers are off (each table once, the table that holds the key).
QString DohvatiIskljuceneRelacije(ado::TADOConnection& conn, QString& lista);
// Tables of the user triggers that are off, once per trigger, ordered by table.
QString DohvatiIskljuceneTrigere(ado::TADOConnection& conn, QString& lista);
// Switches the foreign keys back on, table by table after checking the rows (a table whose rows
// break a key stays off); false when one stayed off or on any error, without a message.
bool UkljuciIskljuceneRelacije(ado::TADOConnection& conn);
// Switches every user trigger back on; false on any error, without a message.
bool UkljuciIskljuceneTrigere(ado::TADOConnection& conn);

} // namespace funkcije
