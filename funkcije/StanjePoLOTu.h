#pragma once

// Issues of one LOT of an item in one business unit, valued first in, first out: the input
// and output lines of the year up to a date are read with two queries, returns to the
// supplier are netted against the inputs, every output line is valued at the purchase
// prices of the inputs it consumed, and a customer's return gives its quantity back.
// Nothing is written. Database errors reach the caller.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QString>

namespace funkcije {

// Totals over the output lines: quantity, pieces, and the sum of their unit prices. The sum
// of unit prices is no price once the LOT went out more than once; ProsjecnaCijena is the one
// to value the LOT's goods at: the output lines' value over their quantity, or, when their
// quantities come to 0, the mean of their unit prices.
struct TStanjeLOT {
    double Kolicina = 0;
    double Komada = 0;
    double Cijena = 0;
    double ProsjecnaCijena = 0;
};

// The switch does not change the result (the one caller passes true).
TStanjeLOT IzracunajStanjePoLOTu(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                 const QString& RobaID, const QString& LOTBroj, const QDateTime& datum,
                                 bool prekidac = true);

} // namespace funkcije
