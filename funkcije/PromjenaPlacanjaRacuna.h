#pragma once

// The payment method of an issued till receipt changed after the tax administration approved the
// change: the database's routine (welmo_putevi.PromijeniNacinPlacanjaRacuna) checks the user's
// right and the receipt, moves the receipt's whole paid amount to the new method in the receipt
// and in the sales document it is booked into, and records the change with what was reported, in
// the caller's transaction. No other write changes an issued receipt's payment split. Its tips
// likewise change only by the database's routine of the tip entry
// (welmo_putevi.UpisiNapojnicuRacuna).

#include "platform/rtl/Currency.h"

#include <QString>

#include <exception>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// `prethodni` and `novi` are the payment letters of the report ("G" cash, "K" card, "O" other);
// a card change names the card. Must run inside a transaction; the database's refusal (no right,
// a receipt of a closed day or a posted document, a cancelled one ...) reaches the caller as its
// error, in Croatian.
void PromijeniNacinPlacanjaRacuna(ado::TADOConnection& conn, const QString& RacunID, const QString& prethodni,
                                  const QString& novi, const QString& KarticaID);

// The tip of an issued receipt of the till or of sales: an amount not given keeps what the
// receipt holds; the member of staff who receives it, empty for none; whether the sales document a
// till receipt is booked into keeps the tip also when a member of staff receives it (a waiters'
// device's tip for the issuing waiter).
struct NapojnicaRacuna {
    std::optional<rtl::Currency> gotovina, kartice, cek, ostalo;
    QString DjelatnikID;
    bool uDokumentu = false;
};

// Writes the tip by the database's routine, which checks the user's right and the receipt, rounds
// the amounts to the cent, refuses one below zero, moves the sales document a till receipt is
// booked into when no member of staff receives the tip or the document keeps it (by the change
// from the tip the receipt holds now) and records the change, in the caller's transaction (one of its own
// when there is none). The database's refusal reaches the caller as its error, in Croatian.
void UpisiNapojnicuRacuna(ado::TADOConnection& conn, const QString& RacunID,
                          const NapojnicaRacuna& napojnica);

// Whether the failure is a refusal of the database's routines of an issued receipt's payment or
// tips (the user's right, the receipt, the amounts), whose message is for the user as it is; any
// other failure is a write that failed.
bool OdbilaRutinaPlacanja(const std::exception& e);

} // namespace funkcije
