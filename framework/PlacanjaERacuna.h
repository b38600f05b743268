#pragma once

// What the ledgers' screens use of the e-invoice exchange, which they may not include: the
// intermediary the current entity exchanges e-invoices through (the e-invoice module sets it at
// its registration) and the report of a ledger's e-invoice payments to the product's own
// e-invoice service (the fiscal module, which owns that upload, sets it at its registration).
// A hook called unset raises rtl::EHookNotSet with its name.

#include "platform/rtl/Hook.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace framework {

struct PlacanjaERacuna {
    // The name of the current entity's e-invoice intermediary ("Dravik", "Moj_eRacun",
    // "ePoslovanje"), empty when it has none.
    rtl::Hook<QString()> NazivPosrednika{"PlacanjaERacuna::NazivPosrednika"};
    // Reports the entity's registered e-invoices whose item in the ledger ("Financijsko",
    // "Neprofitno", "Obrtnici") changed since their last upload, of the book "URA", "IRA" or
    // "SVE", with the progress window when asked; the service's log.
    rtl::Hook<QString(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                      const QString& knjigovodstvo, const QString& knjiga, bool prikaziNapredak)>
        OsvjeziPlacanjaERacuna{"PlacanjaERacuna::OsvjeziPlacanjaERacuna"};
};
PlacanjaERacuna& placanjaERacuna();

// On leaving a ledger's book: when the entity exchanges e-invoices through the product's own
// service ("Dravik"), its payments in the ledger's books are reported there. An error is shown
// and does not keep the window open.
void PrijaviPlacanjaERacunaPosredniku(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                                      const QString& knjigovodstvo);

} // namespace framework
