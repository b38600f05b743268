#pragma once

#include "framework/Upit.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// Statements whose ":name" values are only known at run time.
QVariant SkalarS(ado::TADOConnection& conn, const QString& sql,
                 const QList<framework::Vrijednost>& vrijednosti);
int IzvrsiS(ado::TADOConnection& conn, const QString& sql, const QList<framework::Vrijednost>& vrijednosti);

// The writable columns of a table in the database's (lower-case) spelling, in table order.
QStringList StupciTablice(ado::TADOConnection& conn, const QString& tablica);

// How a row is copied inside the database: the columns left to their defaults, and the
// columns that get an SQL expression instead of the source's value. Keys are lower case;
// the source row is "z" for a header and "s" for an item (with its goods as "r").
struct PravilaKopije {
    QSet<QString> izuzeti;
    QMap<QString, QString> izrazi;
    QList<framework::Vrijednost> vrijednosti;
};

// The audit columns a copied row never takes over.
const QSet<QString>& AuditStupci();

// Copies one header of FakturiranjeZaglavlja (parameter :izvor) in one statement; the new ID.
QString KopirajZaglavlje(ado::TADOConnection& conn, const QString& izvorID, const PravilaKopije& pravila);

// Copies every item of the source header into the new one in one statement, in the order of
// their numbers; the number of items written.
int KopirajStavke(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID,
                  const PravilaKopije& pravila);

// "-x" for a column that exists, so negated amounts follow the table as it is.
void Negiraj(PravilaKopije& pravila, const QStringList& stupci, const QStringList& koje, const QString& red);

} // namespace sales::dokumenti
