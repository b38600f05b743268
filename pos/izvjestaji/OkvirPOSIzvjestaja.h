#pragma once

// What the POS report pages share: the page head, the parameter rows gathered for the company
// header, literals of keys and dates, amounts, the query that ends the run with the report's
// message when it fails, and the date shortcut buttons of the parameter window.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QPair>
#include <QString>

#include <memory>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos::izvjestaji {

// The page up to the opened body, and the start of the parameter table.
void GlavaPOSStranice(const QString& naslov);
// One parameter row: bold label, value (text, escaped here); gore: the label aligned to the top.
void ParametarPOS(const QString& oznaka, const QString& vrijednost, bool gore = false);
// The parameter table closed with a spacer, the company header, and a spacer after it.
void ZaglavljePOS(const QString& vrsta, const QString& naziv);
void KrajPOSStranice();

// An amount with n decimals, "." thousands and "," decimals.
QString IznosPOS(rtl::Currency iznos, int n = 2);
// A table cell: <td class="klasa" align="poravnanje" dodatno>html</td>; html is written as given.
QString CelijaPOS(const QString& klasa, const char* poravnanje, const QString& html,
                  const QString& dodatno = {});
// The same cell appended to a row being built (a report of many rows builds each row in one
// text instead of a text per cell).
void DodajCelijuPOS(QString& red, const QString& klasa, const char* poravnanje, const QString& html,
                    const QString& dodatno = QString());
// The head of a full-width list table repeated on every printed page, from its cells.
void GlavaTablicePOS(const QString& celije);
QString DatumPOS(const QDate& d);
// Literals of the SQL text: a key ('...'::uuid) and a date.
QString KljucSql(const QString& id);
QString DatumSqlPOS(const QDate& d);

// Opens the query; a failure shows poruka, an empty line and the database's text, and aborts.
std::unique_ptr<ado::TADOQuery>
OtvoriPOSUpit(ado::TADOConnection& conn, const QString& sql,
              const QString& poruka = QStringLiteral("Neuspio dohvat podataka."));

} // namespace pos::izvjestaji
