#pragma once

// The access password of a business entity, asked whenever the entity is opened.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// True when the entity has no access password or the user types it exactly; false after the
// message when the dialog is cancelled or the password differs. Asks once.
bool ProvjeriLozinkuPoslovnogSubjekta(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);

} // namespace funkcije
