#pragma once

// The administration module's one registration entry point: the backup on request
// ("PokreniBackupNaZahtjev"), the restore ("TfrmBackupRestore"), the users
// ("TfrmKorisnici"), the general settings ("TfrmPostavkeOpce") and the user's own settings
// ("TfrmPostavkeMoje"), all over the program's connection.

#include <functional>

class QWidget;

namespace framework {
class FormRegistry;
}

namespace admin {

void registriraj(framework::FormRegistry& registar);

// How the program ends and starts again after a restore; the composition root sets it, and a
// restore without it raises.
void postaviPonovnoPokretanje(std::function<void()> ponovnoPokreni);

// The backup after a till closing or from "Zaštita podataka" (automatic, the till-closing
// folders of the general settings; a folder that is not reachable is offered to the location
// choice dialog). The main window is disabled while it runs; its final message is shown.
void PokreniBackupPoZakljuckuBlagajne(QWidget* glavni);

} // namespace admin
