#pragma once

// The waiters' server wired into the program: the sale screen's start hook, the connection
// parameters, and what runs on the user-interface thread (message, order slips, the tip
// check's box). The ordering back end's hooks are set by the composition root.

namespace pos::konobari {

void RegistrirajPOSHttpServer();

} // namespace pos::konobari
