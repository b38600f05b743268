#pragma once

// What the routines of the shared business functions have in common: literals of keys,
// dates and numbers, the message box of a failed routine and the counters of numbers.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <exception>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// A GUID text as an SQL literal ('…'::uuid); empty when the text is not a GUID. A key that
// is not a GUID can match no row, so callers give their neutral answer without a query.
QString KljucLiteral(const QString& id);
// True when the text is a GUID (braced or bare, any case).
bool JeGuid(const QString& id);
// A key in the braced upper-case form the program shows and passes; empty for null.
QString KljucTekst(const QVariant& v);

// The date as an ISO literal ('yyyy-MM-dd'::timestamp); the date and time likewise.
QString DatumLiteral(const QDate& datum);
QString DatumVrijemeLiteral(const QDateTime& datumVrijeme);
// A number in SQL notation (never in exponent form, so it reads back exactly).
QString BrojLiteral(double broj);

// A date from a database value: invalid for null (the zero date of the program).
QDateTime DatumIzVrijednosti(const QVariant& v);

// A GUID literal, or NULL for a text that is not a GUID.
QString NullIli(const QString& literal);
// A plain SQL name (letters, digits, underscore), safe to paste as a table or column.
bool JeNaziv(const QString& naziv);
// The text of an error as the message boxes show it.
QString TekstGreske(const std::exception& e);

// The message box of a routine that failed: its message, then the error's own text.
void PorukaGreske(const QString& tekst);

// The next number of a counter (see FunkcijeSljedeciBroj in the schema): the candidate of
// the counting query, moved past the numbers that other live connections have been given
// and, with `postoji` (a query of one boolean over the number $1), past numbers in use.
qint64 SljedeciBroj(ado::TADOConnection& conn, const QString& kljuc, const QString& upit,
                    const QString& postoji = {});

} // namespace funkcije
