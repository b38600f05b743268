#pragma once

// A receipt issued or cancelled from a waiter's device, through the classes of the payment
// dialog: the closing tests of the sale screen (stock), the position's total, the device's
// payment (all in cash, or all by the card named), then the dialog's confirm sequence
// (`ObradaRacuna`: number under the counter's lock, receipt, booking and emptying in one
// transaction, fiscalization after the commit, the stock charge). A cancellation is built by
// the storno dialog's rule (`PripremaRacuna`) at a new position below zero and issued the same
// way. Called on the user-interface thread with the request's connection.

#include "pos/konobari/UslugeKonobara.h"

#include <QString>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace pos::konobari {

struct IshodRacunaKonobara {
    QString ZaglavljeID;        // the issued receipt; empty when none was issued
    QString KarticaID, Kartica; // the card kind of a card named by its name, with its key
    QString poruka;             // why nothing was issued, or the problems of an issued receipt
};

// `kartica`: empty for cash, else a card kind's key or name (a name not known adds the kind).
// `paymentPOSID`: the soft-POS transaction row of a card payment, or empty.
IshodRacunaKonobara IzdajRacunKonobara(ado::TADOConnection& veza, const TPodaciPOSBlagajne& blagajna,
                                       int pozicija, const QString& kartica, const QString& paymentPOSID,
                                       fiskal::TKWF* kwf);

// The storno of an issued receipt, paid back the way the receipt was paid.
IshodRacunaKonobara StornirajRacunKonobara(ado::TADOConnection& veza, const TPodaciPOSBlagajne& blagajna,
                                           const QString& racunID, const QString& paymentPOSID,
                                           fiskal::TKWF* kwf);

} // namespace pos::konobari
