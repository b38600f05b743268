#pragma once

// The KPD register's import of the statistics office's classification file (KPD 2025):
// "Uvoz iz datoteke..." beside the register's navigator.

#include "shell/KlasifikacijaKPD.h"

namespace masterdata {

// The import itself (shell/KlasifikacijaKPD), which the first run's initial data also uses.
using shell::UvezeniKPD;
using shell::UveziKPD;

// The register's addition: "Uvoz iz datoteke..." beside its navigator.
class TfrmSifarnik;
void KPDDodaci(TfrmSifarnik& forma);

} // namespace masterdata
