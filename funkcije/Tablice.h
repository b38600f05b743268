#pragma once

// Generic routines over a table and column named by the calling code: does a value exist,
// one column of one row, the type of a column, does a table or column exist, count, delete
// and drop, delete in batches; and the settings of the POS and A4 printers.
//
// Table and column names must be plain SQL names (letters, digits, underscore); any other
// name gets the routine's neutral answer without a query, so a name can never carry SQL.
// A connection's temporary table is named with a leading "#" as the callers have always
// written it; it lives in the connection's pg_temp schema under the name without the "#".

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// True when the column of the table holds the value (with the numeric flag the value is read
// as a Croatian number: "." removed, "," made "."), leaving out the row with the excluded ID
// and keeping to the entity when they are given. A number that does not read, or a failed
// query, shows the message and answers true: the callers refuse to save a value whose
// uniqueness could not be shown.
bool PostojiZapisUTablici(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                          bool Numericki, const QString& Vrijednost, const QString& IskljuceniID,
                          const QString& RadnaOrganizacijaID);

// The text of one column of the first row whose key column holds the key value (of the
// first row of the table when no key column is given). The column name must match the
// column's spelling exactly. Empty when there is no row or the column does not match; a
// failed query shows its message.
QString DohvatiPodatakKolone(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                             const QString& KljucnaKolona, const QString& VrijednostKljuca);
// The same, reading only that column (for large columns); a key column is required.
QString DohvatiPodatakJedneKolone(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                                  const QString& KljucnaKolona, const QString& VrijednostKljuca);

// The field type of the column: "ftGuid", "ftBoolean", "ftInteger", "ftDateTime", "ftFloat",
// "ftCurrency", "ftBCD", "ftString", "ftWideString", "ftWideMemo"; empty for another type,
// a missing column and on error.
QString DajTipKolone(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona);

// Rows of the table (of the header when given), with the calling code's extra condition
// (a ready SQL condition beginning with AND) appended; -1 on error.
int BrojZapisaUTablici(ado::TADOConnection& conn, const QString& Tablica, const QString& ZaglavljeID,
                       const QString& DodatniUvjet);
// DELETE FROM the table; errors ignored; true.
bool IsprazniTablicu(ado::TADOConnection& conn, const QString& Tablica);
// DELETE FROM the table WHERE the column holds the value; errors ignored; true.
bool ObrisiZapise(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona,
                  const QString& Vrijednost);
// Runs a DELETE statement of the form "DELETE FROM <table> [WHERE <condition>]" in passes of
// at most n rows, each pass committed on its own (inside the caller's transaction when there
// is one), until a pass removes fewer than n. True when it ran.
bool ObrisiUPaketima(ado::TADOConnection& conn, const QString& Naredba, int n);

bool TablicaPostoji(ado::TADOConnection& conn, const QString& Tablica);
bool KolonaPostoji(ado::TADOConnection& conn, const QString& Tablica, const QString& Kolona);
// The expression of a generated column; empty when the column is not generated.
QString DajDefinicijuIzracunateKolone(ado::TADOConnection& conn, const QString& Tablica,
                                      const QString& Kolona);
// DROP TABLE for a name not beginning with "#"; errors ignored; true. False for an empty
// name or a "#" name (nothing is run).
bool ObrisiTablicu(ado::TADOConnection& conn, const QString& Tablica);
// Drops the connection's temporary table ("#" name) when it exists; false for another name
// and on error.
bool ObrisiPrivremenuTablicu(ado::TADOConnection& conn, const QString& Tablica);

// A setting (template text ...) of the POS printer with the number; empty when none.
QString DohvatiPostavkuPOSPrintera(ado::TADOConnection& conn, const QString& Kolona, int Oznaka);
// A margin of the printer of the kind ("POS": POSPrinteri, else "POSPrinteri" + kind) in
// inches, with "." and 5 decimals (10 mm give 0.39370); empty when empty or none.
QString DohvatiMarginuPOSPrintera(ado::TADOConnection& conn, const QString& Vrsta, const QString& Kolona,
                                  int Oznaka);
bool DajPonistiFooterPrintera(ado::TADOConnection& conn, const QString& Vrsta, int Oznaka);
bool DajNeVracajPostavkePrintera(ado::TADOConnection& conn, const QString& Vrsta, int Oznaka);

} // namespace funkcije
