#pragma once

// Helpers of the card-terminal payment of the till: the progress of one terminal transaction
// in its row, amounts between the program's decimal text and the terminal's amount text, and
// the payment-card type a terminal reports by its application name.

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace funkcije {

// Status and NazivTerminala of the transaction row; nothing for an empty ID, every error
// swallowed (a lost status does not stop the payment).
void PostaviStatusPaymentPOS(ado::TADOConnection& conn, const QString& id, const QString& status);
void PostaviNazivTerminala(ado::TADOConnection& conn, const QString& id, const QString& naziv);

// The amount in hundredths, digits only with a leading "-" (12,5 gives 1250); "0" when the
// text holds anything but digits, signs, "," and ".".
QString FormatirajIznosZaTerminal(const QString& iznos);
// The terminal's hundredths as a decimal text with "," (1250 gives 12,50; 7 gives 0,07).
QString FormatirajIznosSTerminala(const QString& iznos);

// ID of the card type of that name (trimmed, without regard to case); with the switch a missing
// one is added (commission 1.5). Empty for an empty name. Database errors reach the caller.
QString DohvatiIliDodajKarticu(ado::TADOConnection& conn, const QString& naziv, bool dodaj);

} // namespace funkcije
