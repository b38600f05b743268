#pragma once

// The currency conversion rates: for prices in a currency during a period, also show prices
// in a display currency, divided or multiplied by a rate. Only the database owner edits them.

#include "masterdata/PravilaPoslovnogSubjekta.h"

namespace masterdata {

class TfrmSifarnik;

// The reasons a row cannot be saved, as one message ("Ne možete nastaviti iz ovih razloga:"
// and one line per reason); empty when it can. Dates are the row's texts (dd.MM.yyyy or ISO).
QString ProvjeriTecajKonverzije(const Zapis& z);

// The window's additions: choosing a currency copies its name into the row.
void TecajKonverzijeDodaci(TfrmSifarnik& forma);

} // namespace masterdata
