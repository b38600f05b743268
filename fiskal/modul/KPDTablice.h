#pragma once

// The KPD 2025 product classification and its sectors, loaded from the product web service
// ("kpd2025", "kpdsektori2025") in one set-based statement each, inside one transaction.

namespace ado {
class TADOConnection;
}

namespace fiskal {

// Loads KPD when it does not hold the current data set (none of its marker rows); true
// when rows were loaded. A service that is off or sends no rows changes nothing.
bool KreirajKPDTablicu(ado::TADOConnection& veza);
// Loads KPDSektori when it is empty; true when rows were loaded.
bool KreirajKPDSektore(ado::TADOConnection& veza);

} // namespace fiskal
