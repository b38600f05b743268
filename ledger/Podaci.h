#pragma once

// What the ledger's screens read of the session: the entity the user works in and the
// database user's uid.

#include "framework/Upit.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger {

// The current business entity of the main data module; empty when there is none.
QString TrenutnaRadnaOrganizacija();

// The signed-in user whose settings rows the ledgers' windows keep.
using framework::UidKorisnika;

} // namespace ledger
