#pragma once

// Data-entry helpers of unit Common around date edits and grids. The other helpers of data
// entry (first input control, key strokes, save errors, empty grid rows, lists from data
// sets, navigator captions) are the form framework's (framework/FormHelpers.h).

#include <QVariant>

namespace framework {
class TKWDateEdit;
class TDBGrid;
} // namespace framework

namespace shell {

// Display scale of the program's windows in percent, 0 = none (a workstation setting).
extern int PostotakPrikaza;

// True when the edit holds a valid date or none; otherwise the edit's tab page (a page whose
// name begins with "ts") is brought to the front, the edit gets the focus and the Home key,
// and the result is false.
bool ProvjeriDatumKontrole(framework::TKWDateEdit* edit);
// Both edits checked; each invalid one in turn gets the focus and the Home key.
bool ProvjeriRazdobljeDatuma(framework::TKWDateEdit* od, framework::TKWDateEdit* doDatuma);
// Null when the edit shows the empty-date text, else the edit's date.
QVariant DatumIliNull(framework::TKWDateEdit* edit);
// The last four (audit) columns shown or hidden by the main window's PrikazLogPolja, width 100.
// The running program's switch "Prikaz log polja" (off at start, never stored) shows them too.
void PostaviStupceKorisnika(framework::TDBGrid* grid, bool prikazLogPolja);
extern bool PrikazLogPolja;

} // namespace shell
