#pragma once

// Rights of the connected user as the Prava table holds them. The database owner ("dbo")
// holds every right.

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace masterdata {

// The user's right (a column of Prava such as "VazniMaticniIFiskalniPodaci"); false for a
// name that is not a plain column name or a user without a row.
bool ImaPravo(ado::TADOConnection& conn, const QString& pravo);
// True when the user's Prava row sets a barring column (such as "NeUvidNabavneCijene"); the
// database owner is never barred, nor a user without a row.
bool ImaZabranu(ado::TADOConnection& conn, const QString& zabrana);
// True when the connected user is the database owner.
bool JeVlasnikBaze(ado::TADOConnection& conn);
// Checks the right and shows the refusal when it is missing; answers whether it is held.
bool ProvjeriPravo(ado::TADOConnection& conn, const QString& pravo, const QString& poruka);

} // namespace masterdata
