#pragma once

// A finished till receipt printed again by its ID (the receipt list, the change of payment
// method, a late card confirmation): an HTML page printed at once on the default printer when
// the workstation has no receipt printer or the receipt's register prints HTML, else text sent
// raw to the receipt printer. The receipt itself is written by the till's receipt print, reached
// through a hook that the composition root sets (funkcije may not call a module).

#include "platform/rtl/Hook.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

struct PonovniIspisRacunaUsluge {
    // Appends the till receipt to the open report: the kind's name steers its print settings,
    // Format is "HTML" or "TXT", Valuta the home currency code of the receipt's date; the last
    // flag but one is the reprint caller's, passed on unchanged (one copy, the other options as a
    // reprint has them, are the print's own); the last says whether the template's drawer tags
    // open the drawer: for the receipt just issued, never for a copy.
    rtl::Hook<void(const QString& ZaglavljeID, const QString& NazivDokumenta, const QString& Format,
                   const QString& Valuta, bool IspisSlika, bool OtvoriLadicu)>
        IspisiPOSRacun{"PonovniIspisRacunaUsluge::IspisiPOSRacun"};
};
PonovniIspisRacunaUsluge& ponovniIspisRacunaUsluge();

// Prints the receipt again. The workstation's receipt printer (its index and number) and the
// report file come from the report environment. A receipt that cannot be read or does not exist
// gets its message and nothing is printed; print failures are those of the report writer and of
// the raw print (which aborts silently after its own message).
void PonovoIspisiPOSRacun(ado::TADOConnection& conn, const QString& ZaglavljeID, bool IspisSlika);

} // namespace funkcije
