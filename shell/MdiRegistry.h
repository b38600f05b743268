#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace shell {

// Every module window is an MDI child of the main window, maximised inside it. The tab set
// tsMain of the main window is the list of open windows: one tab per window, the window as
// the tab's object; the title bar shows the caption of the window in front.

using FormClass = std::function<QWidget*(QWidget* owner)>;

// Creates a window of the class with the main window as owner and registers it; nullptr
// when the creation failed (the failure is swallowed).
QWidget* KreirajFormu(const FormClass& formClass);
// Registers a created window: maximised child, title bar, one tab selected.
void OtvoriMDIFormu(QWidget* forma);
// Brings an open window to the front.
void AktivirajFormu(QWidget* forma);
// Closes the windows whose caption begins with the prefix (all for an empty prefix); with
// the flag the ribbon shows the Program tab.
void ZatvoriOtvoreneForme(const QString& prefiks, bool naKarticuProgram);
// Closes every window of the user who signs out, each as its own closing would (a form with
// unsaved changes asks whether to save them): the MDI children and the program's windows of their
// own beside the main window. The closed windows and their tabs are gone when it returns. False
// when a window stayed open (its closing was refused); the windows closed before it stay closed.
bool ZatvoriSveProzore();

// Tab text of a newly registered window: "Financijsko knjigovodstvo - Knjiženje" gives
// "FK - Knjiženje".
QString TekstKarticeForme(const QString& naslov);
// Tab text after a caption change: "Financijsko knjigovodstvo - Knjiženje" gives
// "FK Knjiženje".
QString InicijaliNaslova(const QString& naslov);

} // namespace shell
