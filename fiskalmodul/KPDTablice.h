#pragma once

// The KPD 2025 product classification and its sectors, loaded from the product web service
// ("kpd2025", "kpdsektori2025") in one set-based statement each, inside one transaction.

class QString;

namespace ado {
class TADOConnection;
}

namespace fiskalmodul {

// Loads KPD when it does not hold the current data set (none of its marker rows); true
// when rows were loaded. A service that is off or sends no rows changes nothing.
bool KreirajKPDTablicu(ado::TADOConnection& veza);
// Loads KPDSektori when it is empty; true when rows were loaded.
bool KreirajKPDSektore(ado::TADOConnection& veza);
// Marks the sector of the entity's activity code as used, when no sector is marked yet: a
// code of five characters ("56.10") is the KPD mark as it stands, one of four ("5610") is
// written with the dot; the sector is that of the one KPD row with that mark. True when a
// sector was marked.
bool PostaviKPDSektorSubjekta(ado::TADOConnection& veza, const QString& sifraDjelatnosti);

} // namespace fiskalmodul
