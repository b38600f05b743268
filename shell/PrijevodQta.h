#pragma once

namespace shell {

// Installs Qt's own Croatian texts into the application: the file dialogs ("Pogledaj u:",
// "Ime datoteke:", "već postoji"), the standard buttons and the edit boxes' context menus.
// The texts come with the system's Qt (Debian package qt6-translations-l10n); without them
// the dialogs stay in English, the program log says so and false is returned.
bool UcitajPrijevodQta();

} // namespace shell
