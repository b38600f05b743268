#pragma once

// What the payroll reports' pages and statements share: the key and run-list literals, the
// amounts as the reports print them, the page head and table cells.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace payroll::izvjestaji {

// A key as an SQL literal, NULL for a text that is not a key.
QString Kljuc(const QString& id);
// The runs as "(key, key, ...)", "(NULL)" when there are none.
QString PopisObracuna(const QStringList& obracuni);
// An amount with n decimals as the reports print it ("1.234,56").
QString Iznos(double v, int n = 2);
// Opens the query on the connection with the statement.
void Otvori(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& sql);

// A table cell with its attributes, and one aligned right.
QString Td(const QString& s, const QString& atr = {});
QString TdD(const QString& s, const QString& atr = {});
// The head of a payroll report page up to the opened body: the title escaped, the cells' style.
void GlavaStranice(QStringList& h, const QString& naslov, const QString& stil);

} // namespace payroll::izvjestaji
