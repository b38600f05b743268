#pragma once

// The touch sale screen's payment hook: the payment dialog over the position's header row,
// issuing the receipt on the program's connection with the session's fiscal settings object.

namespace pos::naplata {

void RegistrirajNaplatu();

} // namespace pos::naplata
