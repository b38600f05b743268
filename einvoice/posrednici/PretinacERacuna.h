#pragma once

// The work table of one inbox or outbox listing, _tempERacunPretinacZaglavlja: an ordinary
// table of the database, dropped and created anew before every listing.

namespace ado {
class TADOConnection;
}

namespace einvoice::posrednici {

// Drops the table when it exists and creates it; on failure shows "[eRačun] Neuspjelo
// formiranje tablice spremnika računa (Zaglavlja)." with the error and answers false.
bool KreirajTablicuPretinca(ado::TADOConnection& veza);

} // namespace einvoice::posrednici
