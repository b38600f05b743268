#pragma once

#include "platform/rtl/SqlLiteral.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QComboBox;
class QDialog;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;
namespace ado {
class TDataSet;
class TDataSource;
class EDatabaseError;
} // namespace ado

namespace framework {

class TDBGrid;
class TDataAware;

// Focuses the first enabled and visible control of a container, in tab order (inside
// pages, panels and group boxes). Nothing happens without one; errors are swallowed.
void FokusirajPrvuKontrolu(QWidget* container);

// Simulates one key stroke: it reaches whichever control has the focus when the event
// loop processes it.
void PosaljiTipku(int key, Qt::KeyboardModifiers shift = Qt::NoModifier, const QString& text = {});

// A text as a quoted SQL (and filter) literal: the one of platform/rtl.
using rtl::QuotedStr;

// A new GUID key as braced upper-case text.
QString NoviGUID();

// A key in the one form it is compared in: a GUID braced and upper case, whatever its spelling
// ("{0A1B...}", "0a1b...", surrounding spaces); any other key trimmed and upper case.
QString NormaliziraniKljuc(const QString& kljuc);
// Whether two keys are the same, compared in their normalised form (two empty keys are).
bool IstiKljuc(const QString& a, const QString& b);
// The index of the combo box's item whose data in the role is the key, compared as keys; -1 for an
// empty key or none.
int IndeksKljuca(const QComboBox* c, const QString& kljuc, int uloga = Qt::UserRole);

// The control of a form bound to a field of a data set, or bound to a lookup field whose
// key field is that column; nullptr when there is none.
QWidget* KontrolaPolja(QWidget* form, ado::TDataSet* dataSet, const QString& column, bool skipReadOnly);

// The column named in a missing required value's message ("... kolona 'X' u tablici ..."):
// the text between the first two single quotes.
QString StupacIzGreske(const QString& errorText);

// The save error of an entry panel turned into the Croatian message; answers whether it
// was handled (the operation is then abandoned).
bool ObradiGreskuSpremanja(QWidget* panel, ado::TDataSet* query, const QString& errorText);
// The same for a data grid.
bool ObradiGreskuSpremanjaGrida(TDBGrid* grid, const QString& errorText);
// True when the grid's current row is blank: every column's field is null, zero or empty.
bool ProvjeriObaveznaPoljaGrida(TDBGrid* grid);
// The first field's text of every row (an empty item first when asked).
QStringList NapuniListuIzSkupa(ado::TDataSet* dataSet, bool emptyFirst);

// The table a SQL text reads from: the word after its first FROM (tabs, line breaks and
// double blanks normalized first).
QString TablicaIzSQL(const QString& sql);
// The lines table of a lines query: the word after the main FROM, sub-selects of the
// column list skipped (SELECT and FROM matched in upper case only).
QString TablicaStavkeIzSQL(const QString& sql);
// Requeries another query when its SQL text names the table of the main query's SQL
// (case-sensitive) and it is open; a failure of the requery is ignored unless asked.
void OsvjeziUpitZaTablicu(ado::TDataSet* mainQuery, ado::TDataSet* other, bool ignoreErrors = true);
// Writes the field's display text into every lookup and date edit of a form bound to the
// data set (their texts do not follow the record by themselves); read errors are ignored.
void PrikaziTekstovePolja(QWidget* form, ado::TDataSet& dataSet);
// A titled group box with radio buttons stacked in it, created in the order given.
QGroupBox* GrupaIzbora(QWidget* parent, const QString& naslov,
                       std::initializer_list<std::pair<QRadioButton**, QString>> izbori);
// Adds a row of "&Potvrdi" and a closing button (caption given, it rejects the dialog) to
// a dialog's layout; answers "&Potvrdi" for the caller to wire.
QPushButton* DodajPotvrdiZatvori(QDialog* dialog, QBoxLayout* layout, const QString& zatvori);
// The bottom row of a window at the right of its column: the default button potvrdi
// ("btnPrikazi", for the caller to wire) and zatvori ("btnZatvori", which closes the window).
std::pair<QPushButton*, QPushButton*> DodajPrikaziZatvori(QWidget* prozor, QBoxLayout* stupac,
                                                          const QString& potvrdi, const QString& zatvori);
// A document caption with the chosen document kind after a single colon.
QString NaslovSVrstom(const QString& caption, const QString& naziv);

} // namespace framework
