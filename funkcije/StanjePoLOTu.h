#pragma once

// Issues of one LOT of an item in one business unit, valued first in, first out: the input
// and output lines of the year up to a date are read with two queries, returns to the
// supplier are netted against the inputs, every output line is valued at the purchase
// prices of the inputs it consumed, and a customer's return gives its quantity back.
// Nothing is written. Database errors reach the caller.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace funkcije {

// Totals over the output lines: quantity, pieces, and the sum of their unit prices. A customer's
// return lowers the issues it cancels and keeps its own negative quantity as well, so these
// totals count it twice, and the sum of unit prices is no price once the LOT went out more than
// once. What the LOT's goods are valued at is in the Izdano fields: the quantity and pieces that
// left the LOT for good (the issues as the returns left them, the returns not counted again), and
// ProsjecnaCijena, their value over their quantity, or, when that comes to 0, the mean of the
// issues' unit prices.
struct TStanjeLOT {
    double Kolicina = 0;
    double Komada = 0;
    double Cijena = 0;
    double IzdanoKolicina = 0;
    double IzdanoKomada = 0;
    double ProsjecnaCijena = 0;
};

// Called with each statement's text just before it is opened (the query display of the caller).
using PrijeUpitaLOTa = std::function<void(const QString& sql)>;

// The switch does not change the result (the one caller passes true).
TStanjeLOT IzracunajStanjePoLOTu(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                 const QString& RobaID, const QString& LOTBroj, const QDateTime& datum,
                                 bool prekidac = true, const PrijeUpitaLOTa& prijeUpita = {});

} // namespace funkcije
