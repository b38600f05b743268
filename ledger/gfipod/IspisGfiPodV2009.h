#pragma once

// The HTML print of GFI-POD 2009.03 and 2010.01: the title page with the general data, the
// balance sheet (POD-BIL), the profit and loss account (POD-RDG) and the additional data
// (POD-DOP), each on its own printed page with its signature block; the column heads repeat on
// every page. Amounts print as whole numbers with a dot between thousands, an empty one "0".

#include "ledger/gfipod/IspisGfiPod.h"
#include "ledger/gfipod/PozicijeV2009.h"

namespace ledger::gfipod::v2009 {

// The warnings about the general data, each line ended by CR LF (empty: none). A registration
// number of 7 digits gets its leading "0" in the data.
QString ProvjeriOpcePodatke(OpciPodaci& podaci, Izgled izgled);

// Writes the whole report (RepBegin and RepEnd are the caller's), one progress step per row.
void UpisiHtml(const OpciPodaci& podaci, const IznosiGfiPod& iznosi, const NaziviPozicija& nazivi,
               Izgled izgled);

} // namespace ledger::gfipod::v2009
