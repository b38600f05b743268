#pragma once

// "Popuni obrazac" of the VAT returns of 2010.01, 2012.03 and 2013.01: the 41 amounts of
// rows I to III for a period, from the ledger's VAT books, as one set-based query built from
// the row table. The double-entry ledgers (general, non-profit) sum the book rows of the
// vouchers dated in the period by the VAT-return position of the item's account; the
// craftsmen's books count each invoice with the share of it paid in the period (links to
// receipts-and-expenses items outside "TEM" books) and the issued invoices of "BLA" books
// whole by their document date. Every amount is summed, divided by its rate and rounded to
// cents in the database, halves away from zero.

#include "tax/stari/RedoviObrascaPDVStari.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace tax::stari {

struct RazdobljePunjenja {
    QString radnaOrganizacijaID;
    QDate od, do_;
};

// The query text of the fill: one row whose columns are named by the 41 edits.
QString UpitPunjenja(Izgled i, Knjigovodstvo k, const RazdobljePunjenja& r);

// The edits' texts as the fill writes them (two decimals, "." between thousands), in 2009.03
// with part VII set to zero; the query may run for the seconds given.
QMap<QString, QString> NapuniObrazac(ado::TADOConnection& conn, Izgled i, Knjigovodstvo k,
                                     const RazdobljePunjenja& r, int vrijemeDohvata = 30);

// The shared return of 2013.07 to 2015.01: the cells of lines 101 to 315 (the store), zeroed
// and refilled from the sums of the ledger's books by the layout's sources for the way of
// counting, as the edits' texts. A query the database refuses ends the fill with
// tax::GreskaDohvataPDV ("Greška u dohvatu podataka.", the error and the query's text).
// napredak hears the progress line before each source's query. With sqlTekst given, each
// source's query is appended to it under its heading ("-- Dohvat IRA (101-110):"), two line
// breaks, the SQL and two line breaks.
QMap<QString, QString> NapuniZajednickiObrazac(ado::TADOConnection& conn, Izgled i, Knjigovodstvo k,
                                               NacinPunjenja n, const RazdobljePunjenja& r,
                                               const std::function<void(const QString&)>& napredak = {},
                                               QString* sqlTekst = nullptr);

} // namespace tax::stari
