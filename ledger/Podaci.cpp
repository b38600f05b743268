/*
 * Reads the entity's ID off the session's already open dataset, opening nothing itself and
 * treating a closed dataset as no entity.
 */
#include "ledger/Podaci.h"

#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"

namespace ledger {

QString TrenutnaRadnaOrganizacija() {
    if (!shell::dmMain)
        return {};
    ado::TADOQuery& ro = shell::dmMain->qRadneOrganizacije;
    return ro.Active() && !ro.IsEmpty() ? ro.FieldByName("ID").AsString() : QString();
}

} // namespace ledger
