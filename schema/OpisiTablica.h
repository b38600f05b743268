#pragma once

#include "platform/ado/TADOConnection.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace schema {

// A table's current shape as text: its columns (type, NOT NULL, default), its constraints, its
// indexes and its triggers, in a stable order, names spelled as the schema scripts write them.
// schema/tablice/<Tablica>.sql holds one per table of a new installation, so that a reader finds
// what a table is today without following the scripts that created and altered it.
struct OpisTablice {
    QString naziv; // "FakturiranjeZaglavlja"
    QString tekst;
};

// Every table of the public schema, read from the server's catalogue in four statements, in
// the order of their names.
QList<OpisTablice> opisiTablica(ado::TADOConnection& conn);

// Writes <mapa>/<naziv>.sql for each table and removes the .sql files of tables that are gone;
// returns the names of the files written anew or changed.
QStringList zapisiOpiseTablica(const QList<OpisTablice>& opisi, const QString& mapa);

// What differs between the files of <mapa> and the tables: one line per file missing, changed or
// left over from a table that is gone; empty when they agree.
QStringList razlikeOpisaTablica(const QList<OpisTablice>& opisi, const QString& mapa);

} // namespace schema
