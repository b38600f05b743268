#pragma once

// The cash drawer of the workstation's receipt printer, opened by both sale screens (Alt+L and
// "Otvori ladicu (Alt+L)").

#include "pos/prodaja/NarudzbeKuhinjiISanku.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// The file the drawer code goes through: "Ladica_<login name>.txt" in the program folder's
// "izvjestaji", the user's own as the report files are.
QString DatotekaLadice();

// Sends the drawer code of the receipt printer (`EscKodLadice` of its POSPrinteri row, its
// printer tags made escape sequences, bytes in the printers' code page 1250) raw to that
// printer, written first as the whole content of DatotekaLadice(); nothing without a receipt
// printer or a code, and nothing printed when the file cannot be written (after its message).
void OtvoriLadicuBlagajne(ado::TADOConnection& conn, const PrinteriRadnogMjesta& printeri);

} // namespace pos::prodaja
