#pragma once

// The administration module's one registration entry point: the backup on request
// ("PokreniBackupNaZahtjev"), the restore ("TfrmBackupRestore"), the users
// ("TfrmKorisnici"), the general settings ("TfrmPostavkeOpce") and the user's own settings
// ("TfrmPostavkeMoje"), all over the program's connection.

namespace framework {
class FormRegistry;
}

namespace admin {

void registriraj(framework::FormRegistry& registar);

} // namespace admin
