#pragma once

// Matching of ledger items through the database's matching functions (one transaction each,
// the items locked in key order; schema 1401, the closing functions as 1474 makes them anew):
// closing an item against a counter item, removing one link, removing every link of an item.
// A link is marked Iks = 1 when the counter item closes item 1 from the opposite side (an
// invoice by its payment), 0 for a same-side pairing (an invoice by its credit note). A
// refusal of the database (an open amount that would fall below 0 or rise above its item's
// amount, a missing item) comes back as ado::EDatabaseError with its Croatian message, and
// nothing is written.

#include "ledger/Knjige.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace ledger {

// Closes item 1 against counter item 2: iznosDug of item 2's debit side, iznosPot of its
// credit side (negative for a storno pairing).
void ZatvoriStavku(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& stavka1ID,
                   const QString& stavka2ID, rtl::Currency iznosDug, rtl::Currency iznosPot);
// One pair of a batch: item 1 closed against counter item 2 by the amounts of its sides.
struct ParZatvaranja {
    QString stavka1ID, stavka2ID;
    rtl::Currency iznosDug, iznosPot;
};
// Closes many pairs at once, with the same effects as ZatvoriStavku for each pair in turn, in
// one transaction of a few statements: the first pair that ZatvoriStavku would refuse refuses
// the batch with its message, and nothing is written. The number of links made.
int ZatvoriParove(ado::TADOConnection& conn, const Knjiga& knjiga, const std::vector<ParZatvaranja>& parovi);
// Removes one link; false when it was gone already.
bool OtvoriVezu(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& vezaID);
// Removes every link of the item; the number removed.
int OtvoriStavku(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& stavkaID);

} // namespace ledger
