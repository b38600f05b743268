#pragma once

// The cash drawer of the workstation's receipt printer, opened by both sale screens (Alt+L and
// "Otvori ladicu (Alt+L)").

#include "pos/sale/NarudzbeKuhinjiISanku.h"

namespace ado {
class TADOConnection;
}

namespace pos {

// Sends the drawer code of the receipt printer (`EscKodLadice` of its POSPrinteri row, its
// printer tags made escape sequences, bytes in the printers' code page 1250) raw to that
// printer; nothing without a receipt printer or a code.
void OtvoriLadicuBlagajne(ado::TADOConnection& conn, const PrinteriRadnogMjesta& printeri);

} // namespace pos
