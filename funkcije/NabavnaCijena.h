#pragma once

// Purchase-price costing of issues: an issue line consumes the open receipt lines of its
// goods in the business unit, oldest first, at their purchase prices (see
// FunkcijeObradiNabavnuCijenu in the schema: one statement, receipt lines locked in order,
// all or nothing).

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Costs the issue line; the weighted purchase price of what it took (0 when nothing was
// costed or the entity leaves costing off). A failure shows its message, writes nothing
// and gives 0.
double RobnoObradiNabavnuCijenu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                const QString& IzlazID, const QString& RobaID,
                                const QString& PoslovnaJedinicaID, double Kolicina);
// Costs a line saved again: the slices it consumed before go back to their receipt lines
// first, in the same statement (see FunkcijePonovoObradiNabavnuCijenu). Result and failure as
// RobnoObradiNabavnuCijenu.
double RobnoPonovoObradiNabavnuCijenu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                      const QString& IzlazID, const QString& RobaID,
                                      const QString& PoslovnaJedinicaID, double Kolicina);
// Removes the costing records of a receipt or issue line (every record when the ID is empty, which
// only the database's owner may). The line is written first in the user's own rights, so the
// records of a line he may not change stay. Rests are not given back here; deleting a line gives
// its slices back in the database.
// False when the entity leaves costing off or on failure.
bool RobnoObrisiNabavnuCijenu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& StavkaID);

} // namespace funkcije
