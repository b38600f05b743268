#pragma once

// Copies of employee rows: the rows of a table chosen by one column are inserted anew with new
// keys, every column copied but the key and the audit columns, some columns given other values.
// And the copy of whole employees into the current business entity.

#include <QHash>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::hr {

// Inserts a copy of each row of `tablica` whose `kolona` equals `vrijednost` (a key); `zamjene`
// maps a column (lower case) to the SQL expression it takes instead of its value. Answers the
// new keys in the order of the source rows' keys.
QStringList KopirajRedove(ado::TADOConnection& conn, const QString& tablica, const QString& kolona,
                          const QString& vrijednost, const QHash<QString, QString>& zamjene);

// The child tables copied with an employee, in their order.
const QStringList& TabliceKopijeDjelatnika();

// Copies the employee into the entity: a new employee row and the rows of every child table
// of TabliceKopijeDjelatnika, with the work places (and every row that names an entity) in the
// entity and no organisational unit; loans and notices stay behind. One transaction. Answers
// the new employee's key.
QString KopirajDjelatnika(ado::TADOConnection& conn, const QString& djelatnikID,
                          const QString& radnaOrganizacijaID);

// The two lists of the copy window: employees of other entities whose OIB no employee of the
// entity has, and the employees of the entity.
QString SqlDjelatnikaOstalihOrganizacija(const QString& radnaOrganizacijaID);
QString SqlDjelatnikaOrganizacije(const QString& radnaOrganizacijaID);

} // namespace payroll::hr
