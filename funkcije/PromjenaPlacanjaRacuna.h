#pragma once

// The payment method of an issued till receipt changed after the tax administration approved the
// change: the database's routine (welmo_putevi.PromijeniNacinPlacanjaRacuna) checks the user's
// right and the receipt, moves the receipt's whole paid amount to the new method in the receipt
// and in the sales document it is booked into, and records the change with what was reported, in
// the caller's transaction. No other write changes an issued receipt's payment split.

#include <QString>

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

} // namespace funkcije
