#pragma once

// What the ledger's screens read of the session: the entity the user works in and the
// database user's uid.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger {

// The current business entity of the main data module; empty when there is none.
QString TrenutnaRadnaOrganizacija();

// The uid of the connection's database user (the owner of its settings rows).
int UidKorisnika(ado::TADOConnection& conn);

} // namespace ledger
