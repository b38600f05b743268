#pragma once

// Columns withheld from plain program users: the stored credentials of outside services
// (the schema lists them in TajniStupci). Only the database owner and the members of
// welmo_tajne may read or change them, so a register that shows one asks first and, for
// everyone else, carries it empty and turns its controls off.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace framework {

// Whether the user may read and change the column.
bool SmijeTajniStupac(ado::TADOConnection& conn, const QString& tablica, const QString& stupac);
// The column for a SELECT list: "Tablica.Stupac" for a user who may read it, else an empty
// value under the column's name, which the register reads as empty and never writes back.
QString TajniStupac(ado::TADOConnection& conn, const QString& tablica, const QString& stupac);

// Of the columns of a table, those the user may not change (in the server's lower-case
// spelling): the columns that say where a credential is sent are changed only by those who
// may change the credential. A column the table does not have is not listed.
QStringList StupciBezPravaPromjene(ado::TADOConnection& conn, const QString& tablica,
                                   const QStringList& stupci);

// The hint on a control of a withheld column that the user may not use.
inline constexpr const char* kBezPravaNaTajne =
    "Pohranjene pristupne podatke mogu vidjeti i mijenjati samo vlasnik baze i korisnici s tim pravom.";

} // namespace framework
