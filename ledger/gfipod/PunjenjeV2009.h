#pragma once

// The filling of GFI-POD 2009.03 and 2010.01 from the books: every position of the ledger's pages
// that is not a sum takes the entity's vouchers of the year (column b) and of the year before
// (column a) through the account-to-AOP mapping, the balance-sheet assets and the net values of
// the additional data less their value adjustments; the staff figures come from payroll
// (ZaposleniIzPlaca) and the number of local units is 1. The head counts of the general data
// come from payroll too.

#include "ledger/gfipod/Punjenje.h"
#include "ledger/gfipod/ZaposleniIzPlaca.h"

namespace ledger::gfipod::v2009 {

// The value the fill writes into a ledger position 1..268 for the year (empty: a sum or a
// position the ledger does not fill).
QString VrijednostPozicije(const KnjigeZaObrazac& knjige, int n, int godina);

// The whole fill: every amount and note emptied, the ledger positions and the staff figures
// written for Y - 1 (a) and Y (b), 275 and 276 "1", then the sums.
void PopuniIzKnjiga(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina,
                    IznosiGfiPod& iznosi);

} // namespace ledger::gfipod::v2009
