#pragma once

// What the payroll windows share: the session's connection, money as the screen shows it, and
// read-only grids filled from a query with their key in a hidden first column.

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLayout;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ado {
class TADOConnection;
}

namespace payroll::obracun {

ado::TADOConnection& Veza();
// A decimal text as the screen shows money: a point between thousands, a comma and two decimals.
QString Iznos(const QString& t);
// Fills the grid with the query's rows; the first column (the key) is kept hidden; the columns
// listed in `iznosi` are shown as money.
void Napuni(QTableWidget* g, const QString& sql, const QStringList& naslovi, const QList<int>& iznosi);
// "&Traži" over a grid Napuni filled from `sql`: the find dialog over the same rows, each column
// under the grid's title (the columns must be named in the query); every row it finds becomes
// the grid's current row.
void TraziUMrezi(QWidget* vlasnik, QTableWidget* g, const QString& sql);
// The key of the grid's current row.
QString Kljuc(const QTableWidget* g);
QTableWidget* Mreza(QWidget* roditelj, const char* ime);
QPushButton* Gumb(QWidget* roditelj, QLayout* l, const QString& tekst, const char* ime);
// F8 on a cell chosen from a list: the lookup dialog with its caption over the query's rows (the
// key, then the text looked for), opened on the first row whose text begins with the cell's,
// ignoring case; OK chooses that row in the cell. False when nothing was chosen.
bool IzaberiSPopisa(QWidget* vlasnik, QComboBox* k, const QString& naslov, const QString& sql);

} // namespace payroll::obracun
