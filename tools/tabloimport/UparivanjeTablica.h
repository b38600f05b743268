#pragma once

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <QStringList>

// The rules of TabloImport: the SQL of the seven views of one table in two databases and
// the repairs of the rows shown (copy both ways with their keys, the destination's keys
// taken from the reference, blanks to NULL, foreign keys left unvalidated).
namespace tabloimport {

// The name under which the reference session reads the destination table.
inline const QString kLinkedServerOdrediste = "LinkedServerOdrediste";

enum class NacinPrikaza {
    Sve,                   // every row of both tables
    NePostojeUOdredisnoj,  // reference rows whose condition values the destination lacks
    Iste,                  // rows whose condition values occur in the other table
    NePostojeUReferentnoj, // destination rows whose condition values the reference lacks
    IsteRazlicitogIDa,     // as Iste, with an ID the other table does not have
    SaPrazninom,           // rows with an empty or blank condition column
    Duple,                 // rows whose condition values repeat in their own table
};

struct SQLPrikaza {
    QString referentni;
    QString odredisni;
};

// The two statements of a view: `kolone` shown, `uvjet` the condition columns in the
// condition list's order, `sort` and `smjer` the sort column and direction (may be empty).
// `referentna` and `odredisna` are the two tables as the reference session names them.
SQLPrikaza FormirajSQLPrikaza(NacinPrikaza nacin, const QStringList& kolone, const QStringList& uvjet,
                              const QString& sort, const QString& smjer, const QString& referentna,
                              const QString& odredisna);

// Copies the rows of `izvor` whose ID is in `idovi` into the same table of `cilj`, keys as
// they are: in batches by COPY, all in one transaction of `cilj`. Empty on success, else the
// error text; `preneseno` (when given) gets the rows copied, 0 after a failure.
QString UveziIzabraneStavke(ado::TADOConnection& izvor, ado::TADOConnection& cilj, const QString& tablica,
                            const QStringList& kolone, const QStringList& idovi, int* preneseno = nullptr);

// Gives destination rows the IDs of their reference partners (pairs by position), with every
// referencing column of the destination database, in one transaction: the foreign keys to the
// table are taken off for the change and put back (checked) at its end, so a pair either moves
// with all its references or nothing changes. A failure is told by its step (taking the keys off,
// the table's key, a referencing column, putting the keys back) with its statement.
QString AzurirajIDove(ado::TADOConnection& odrediste, const QString& tablica,
                      const QStringList& referentniIDovi, const QStringList& odredisniIDovi);

// The statement that turns empty or blank values of the columns (named as the catalogue holds
// them) into NULL; `tablica` comes quoted.
QString SQLPraznina(const QString& tablica, const QStringList& uvjet);

// Foreign keys of the connection's database that are not checked against their rows, and
// their check (empty on success, else the error text).
QStringList PrikaziIskljuceneFK(ado::TADOConnection& veza);
QString UkljuciSveIskljuceneFKuBazi(ado::TADOConnection& veza);

} // namespace tabloimport
