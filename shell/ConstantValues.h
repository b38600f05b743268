#pragma once

// Unit ConstantValues: the initial data of a new database from "constantvalues.ini".

#include <QString>

namespace ado {
class TADOConnection;
}

namespace shell {

// The 1-based position of the first occurrence of the separator at which the number of
// double quotes from the start of the text up to it (its own first character included) is
// even; 0 when there is none.
int PozicijaIzvanNavodnika(const QString& separator, const QString& tekst);

// Loads the initial-data file (read whole; UTF-8 when it starts with a byte-order mark,
// else windows-1250). False when it cannot be read. Without a call, the first read loads
// "constantvalues.ini" from the program folder.
bool UcitajDatotekuKonstanti(const QString& datoteka);
// The line of key "insert" (vrsta 0) or "update" (vrsta 1) of the section; empty when
// missing. With `godina` every "#YearOfDate#" (any letter case) becomes the current year.
QString ProcitajTekstIzIni(const QString& sekcija, int vrsta, bool godina);

// Inserts the rows of an insert text into the table when it is empty or `prisilno` is set;
// true when it inserted. A row the database refuses is skipped. An empty text touches
// nothing and gives false. Errors of the count and of reference look-ups reach the caller.
bool UveziTablicuIzIni(ado::TADOConnection& conn, const QString& tablica, const QString& tekst,
                       bool prisilno);
// The one row of a settings table (the general settings, whose row the schema makes): the section's
// row fills the row's empty columns, literals and references alike, or is inserted when the table
// is empty; true when it wrote. A column unknown or a value unfit for its column writes nothing.
bool UveziPostavkeIzIni(ado::TADOConnection& conn, const QString& tablica, const QString& tekst);
// Runs the update rows of an update text against the table; errors reach the caller.
void UveziAzuriranjaIzIni(ado::TADOConnection& conn, const QString& tablica, const QString& tekst);

// Fills the code tables that are still empty from the file (default: constantvalues.ini of
// the program folder) and tells the user when done. False when the file is missing or the
// run ended on an error (after its message). The KPD classification file beside it missing is
// no error: the message of the done run says so and where to import it.
bool InicijalizacijaPodataka(ado::TADOConnection& conn, const QString& datoteka = {});

} // namespace shell
