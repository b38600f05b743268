#pragma once

// Before a ledger removes a link of two items whose payment was reported to the tax
// administration ("PRIJAVLJEN U PU"), the reported payment is copied into the ledger's table of
// unlinkings (<ledger>Odveze), from which its cancellation is reported in turn. The links are
// locked until the caller removes them, so a payment being reported meanwhile is copied once its
// answer is written.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace fiskalmodul {

// Every link of the item (as item 1 or 2), each reported track of it giving one unlinking.
// The ledger word is "Financijsko", "Neprofitno" or "Obrtnici"; ro is the current entity.
void ProvjeriPrijavuVezaStavki(ado::TADOConnection& veza, const QString& ro, const QString& knjiga,
                               const QString& stavkaID);
// The same for one link; nothing unless exactly one link has the key.
void ProvjeriPrijavuStavke(ado::TADOConnection& veza, const QString& ro, const QString& knjiga,
                           const QString& vezaID);
// Builds the payment of the link and inserts the unlinking (nothing unless exactly one row
// is read for the link). iks: the link's flag; drugiTrag: the reported track is the second.
void ZapisiOdvezuPrijavljeneVeze(ado::TADOConnection& veza, const QString& ro, const QString& knjiga,
                                 const QString& vezaID, bool iks, bool drugiTrag);

} // namespace fiskalmodul
