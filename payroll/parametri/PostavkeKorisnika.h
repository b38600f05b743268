#pragma once

// The payroll settings row of the logged-in user. A user who has none yet gets his row as a copy
// of the installation's (the administrator's, which a new database ships with the posting rules
// on the shipped chart of accounts), so that his first run posts without his typing the rules.

namespace ado {
class TADOConnection;
}

namespace payroll::parametri {

// Makes the user's row when he has none: the posting rules of the administrator's row, or an
// empty row when there is none either. False when the database refuses.
bool PripremiPostavkeKorisnika(ado::TADOConnection& conn);

} // namespace payroll::parametri
