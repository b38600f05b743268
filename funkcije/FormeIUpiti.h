#pragma once

// Open windows and their queries: whether a form is open (and bringing it forward), whether a
// query of an open form is being edited, calling a form's own method by name, running an SQL
// statement and collecting its error, re-reading the current row of a query; and the sale
// screens of the till open in the main window's tabs.

#include <QString>

class QObject;
class QWidget;

namespace ado {
class TADOConnection;
class TCustomADODataSet;
} // namespace ado

namespace funkcije {

// Every form of the program (windows and MDI children) whose object name equals the name
// exactly; with the flag each one found is brought forward.
bool FormaOtvorena(const QString& nazivForme, bool aktiviraj);
// A query of that name (class TADOQuery) on an open MDI form of that name is in the edit or
// insert state; with the flag that form is brought forward.
bool UpitUUredjivanjuNaFormi(const QString& nazivForme, const QString& nazivUpita, bool aktiviraj);
// Calls the form's invokable method of that name without arguments; nothing when it has none.
void PozoviMetoduForme(QObject* forma, const QString& nazivMetode);
// Runs the statement; a failure is kept in the error text ("GREŠKA U IZVRŠENJU SQL-a: …"),
// never raised. The error text is empty after success.
void IzvrsiSQLNaredbu(ado::TADOConnection& conn, const QString& sql, QString& greska);
// Re-reads the current row from the server; false (the query unchanged) on any error.
bool OsvjeziTrenutniZapis(ado::TCustomADODataSet& upit);

// The till's sale screens among the open MDI forms: a form of the class (or a subclass) whose
// header table (its property FNazivTabliceZaglavlja) is the given one, and the counts. The
// sale screens are the classic and the touch one; classes are matched by their name without
// the namespace.
bool POSIzdavanjeOtvorenoZaBlagajnu(const QString& nazivTabliceZaglavlja);
bool POSRadniNaloziOtvorenoZaBlagajnu(const QString& nazivTabliceZaglavlja);
// Whether the window is of the class or descends from it, by the class's own name: the
// program's classes live in namespaces ("pos::klasicna::TfrmPOSKnjizenje"), callers name them bare.
bool JeKlaseForme(const QWidget* forma, const char* klasa);
int BrojOtvorenihPOSFormi();
int BrojOtvorenihPOSFormiNovo();
int BrojOtvorenihPOSFormiRadnihNaloga();
// Closes the tills' open windows (both sale screens and the work-order till); false when one of
// them refused to close.
bool ZatvoriPOSForme();
// The first open MDI form (in tab order) of the class or a subclass, by the class's name
// without its namespace, brought to the front when asked; nullptr when none is open.
QWidget* PrvaOtvorenaFormaKlase(const char* klasa, bool aktiviraj = false);

} // namespace funkcije
