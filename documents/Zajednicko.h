#pragma once

// What the overview and the generators share: statements with a list of values, the copy of
// a row with some columns set anew, the fiscal-number rule on a written header, the incoming
// document type "Interna prijenosnica" and the ID lists handed to set-based statements.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace documents {

using Vrijednosti = QList<std::pair<QString, QVariant>>;

// The first column of the first row (null when there is none); values only as parameters.
QVariant Skalar(ado::TADOConnection& conn, const QString& sql, const Vrijednosti& v);
// A statement without rows; the rows it touched.
int Izvrsi(ado::TADOConnection& conn, const QString& sql, const Vrijednosti& v);

// The writable columns of a table in their order (lower case, as the database keeps them),
// without the excluded ones (compared without regard to case).
QStringList StupciZaKopiju(ado::TADOConnection& conn, const QString& tablica, const QStringList& izuzeti);

// Inserts a copy of the row izvorID of the table: every writable column but ID, the excluded
// ones and those given in postavi, which get their values. The new row's ID.
QString KopirajRed(ado::TADOConnection& conn, const QString& tablica, const QString& izvorID,
                   const QStringList& izuzeti, const Vrijednosti& postavi);

// Applies the fiscal numbering rule to a written FakturiranjeZaglavlja row that is not
// closed (issue time and provisional fiscal number) and writes what it set.
void PrimijeniFiskalniBroj(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                           const QString& zaglavljeID);

// The ID of the incoming document type "Interna prijenosnica", added (Oznaka "IP") when missing.
QString IDInternePrijenosnice(ado::TADOConnection& conn);

// IDs as one parameter for "CAST(string_to_array(:ids, ',') AS uuid[])", in their order.
QString PopisID(const QStringList& ids);

// A date as the documents show it: "31.12.2025".
QString TekstDatuma(const QDate& d);

// A setting or column read as an ID: empty for null, blank and the nil GUID.
QString ID(const QVariant& v);

} // namespace documents

namespace documents {

// The payment term in days on a date: the partner's valid sales condition when it is not 0,
// else the entity's ProdajaRokPlacanjaDana, else 30. Raises when the partner's term cannot be read.
int RokPlacanjaDana(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& partnerID,
                    const QDate& datum);

} // namespace documents
