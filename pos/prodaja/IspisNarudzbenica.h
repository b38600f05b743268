#pragma once

// One kitchen or bar slip (or a position's recapitulation) printed on a receipt printer: the
// slip text is written whole into the user's text report, the till footer under it when asked,
// and the file sent raw to the slip's printer. A slip wanted as an HTML page is written into an
// HTML report, shown in the report viewer and printed at once on the default printer.

#include "pos/ispis/NarudzbeniceKuhinjiISanku.h"
#include "pos/prodaja/NarudzbeKuhinjiISanku.h"

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// Throws when the slip was not printed.
void IspisiNarudzbenicuNaPrinter(ado::TADOConnection& conn, const Narudzbenica& n,
                                 const ispis::OkruzenjeNarudzbenica& o);

} // namespace pos::prodaja
