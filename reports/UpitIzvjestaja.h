#pragma once

// The SQL text of a report run and the page pieces every analysis writes. A statement is
// assembled fragment by fragment, each a line of its own; values go in only as literals: keys
// as uuid literals (a text that is no key matches nothing), dates as ISO literals, texts
// quoted, numbers in SQL notation.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace reports {

QString KljucSql(const QString& id);
QString DatumSql(const QDate& d);
QString TekstSql(const QString& t);

// The classifiers with their order key: the place of the code's lower-case text (as the case-blind
// code compares) among all codes, equal codes in one place and a missing code none (NULL, sorted
// last, as the rows of no classifier), worked out once per classifier in a subquery kept apart, so
// that the rows that join it sort on a number instead of comparing the collated text again and
// again: FakturiranjeKlasifikatori's ID, Oznaka and Naziv and OznakaPoretka.
QString KlasifikatoriSPoretkom();

class SqlIzvjestaja {
public:
    // Appends one fragment as a line beginning with two blanks.
    SqlIzvjestaja& operator<<(const QString& fragment);
    // "AND column = key" when the key is not empty.
    SqlIzvjestaja& Uvjet(const QString& stupac, const QString& kljuc);
    const QString& tekst() const { return tekst_; }

private:
    QString tekst_;
};

// Amounts as the reports print them: rounded half away from zero, "." thousands, "," decimals.
QString Iznos(rtl::Currency x, int decimala = 2);
QString Iznos(long double x, int decimala = 2);
// As Iznos, "&nbsp;" for zero.
QString IznosNbsp(rtl::Currency x, int decimala = 2);
QString DatumTekst(const QDate& d);

// The head of a report page: document type, windows-1250, "print.css", the title, an optional
// style element, the opened body; the parameter block begun.
void GlavaStranice(const QString& naslov, const QString& stil = {});
// One parameter row of the company header: bold label and value (value already HTML).
void Parametar(const QString& oznaka, const QString& vrijednostHtml);
// A row of one bold cell over both columns.
void ParametarPreko(const QString& tekstHtml);
// The currency row of the to-date, the block closed.
void KrajParametara(const QString& valuta);
void KrajStranice();

} // namespace reports
