#pragma once

// The administration module's one registration entry point: the backup on request
// ("PokreniBackupNaZahtjev"), the restore ("TfrmBackupRestore"), the users
// ("TfrmKorisnici"), the general settings ("TfrmPostavkeOpce") and the user's own settings
// ("TfrmPostavkeMoje"), all over the program's connection; the authorization dialog's refusal for
// want of a holder learns there where the users' window gives each right.

#include "admin/TObaviBackupDBThread.h"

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

// The backup runs (TObaviBackupDBThread.h): PokreniBackupPoZakljuckuBlagajne for a run on
// request or after a till closing, NapraviBackupPriIzlasku for the run on exit.

} // namespace admin
