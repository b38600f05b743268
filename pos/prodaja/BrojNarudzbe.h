#pragma once

// The order number of a business unit, shown on the sale screen and given to each receipt for
// the kitchen and the guest: numbering on or off, a start and an end number, and the number
// given last, kept in the unit's row. Numbering starts again each day and after the end number.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

struct BrojeviNarudzbe {
    bool aktivni = false;
    int start = 0, kraj = 0;
    int broj = 0; // the number the next receipt gets
};

// The unit's numbering as the screen opens: off (all 0) unless the unit has it on.
BrojeviNarudzbe InicBrojNarudzbe(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                                 const QDate& danas);

// The number the next receipt gets: the unit's stored one (the start number when none), or
// the start number on the first receipt of a new day.
int DohvatiBrojNarudzbe(ado::TADOConnection& conn, const QString& poslovnaJedinicaID, int start,
                        const QDate& danas);

// After a receipt was issued: the unit's number goes one up, back to the start number past the
// end number, in one statement on the unit's row (so two screens never hand out one number
// twice); `b.broj` takes the stored number. Nothing while numbering is off.
void PovecajBrojNarudzbe(ado::TADOConnection& conn, const QString& poslovnaJedinicaID, BrojeviNarudzbe& b,
                         const QDate& danas);

} // namespace pos::prodaja
