#pragma once

// The administration's data packages: a main table with every table it depends on (referenced
// tables first, each written once; the partners and articles a row names without a foreign key
// too, under their own keys) as one text of rows of column-value pairs, foreign keys as look-ups
// by the referenced table's unique column (by the row's key where that column is only the first
// of several), dates and times year first, packed as "<entity> <tab>.welmo"; the import hands
// each table's rows to the initial-data loader, which inserts what is not there yet, and then
// knows each carried row by the key it has here (its own, or that of the same row by a unique
// index within the package's entity), so that later rows name the rows the database has.

#include "platform/ado/TADOConnection.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace admin {

// A foreign key of `referencirajuca` on `stupac` to `referencirana`.
struct VezaTablice {
    QString referencirana, stupac, referencirajuca;
};

// Appends the table's foreign keys (and the partners and articles it names by a column without
// one) and, depth first, those of the tables it references (each table visited once, at most 200
// links).
void DodajVezeTablice(ado::TADOConnection& conn, const QString& tablica, QList<VezaTablice>& veze);

// Writes the main table (with the tables it depends on unless `bezVeza`) into the text: a line
// with the table's name, then a line per row. Rows of tables with a RadnaOrganizacijaID are
// those of the entity; `uvjet` limits the main table only.
void IzveziTablicuSVezama(ado::TADOConnection& conn, QTextStream& izlaz, const QString& tablica, bool bezVeza,
                          const QString& uvjet, const QString& radnaOrganizacijaID);

// The tables the tab's export writes (lower case): its main tables and those they take along; the
// import takes no other.
QSet<QString> tabliceIzvoza(ado::TADOConnection& conn, const QString& kartica);

// The package's name: the entity's name, a blank, the ribbon tab's caption and ".welmo".
QString nazivPaketa(const QString& nazivRadneOrganizacije, const QString& kartica);
// The largest package the import takes from the transfer server (1 GB): a larger one is not
// downloaded.
inline constexpr qint64 kNajveciPaketPodataka = 1024LL * 1024 * 1024;

// Writes the tab's tables into the package in `mapa`; empty on success, else the message.
QString izveziPaket(ado::TADOConnection& conn, const QString& kartica, const QString& radnaOrganizacijaID,
                    const QString& nazivRadneOrganizacije, const QString& mapa, QString* paket = nullptr);

// Reads the package `datoteka` (its name must be the entity's and the tab's) into the database;
// empty on success, else the message.
QString uveziPaket(ado::TADOConnection& conn, const QString& datoteka, const QString& nazivRadneOrganizacije,
                   const QString& kartica);

} // namespace admin
