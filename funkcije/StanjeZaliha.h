#pragma once

// Stock of goods (FakturiranjeStanje): the stock of one goods item in a business unit and year,
// and the rebuild of the table from the items of the sales ledger's documents.

#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// The Stanje of the row of the entity, unit, goods and year; 0 when there is none. With a valid
// moment only a row changed after it counts (an invalid moment: no limit).
rtl::Currency DajStanjeZaliha(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& PoslovnaJedinicaID, const QString& RobaID, int Godina,
                              const QDateTime& promijenjenoNakon = {});

// Rebuilds the stock rows from the document items (all entities; one unit or all for an empty
// ID; one goods item or all): per year, entity, unit and goods, Ulaz is the input quantity of
// input kinds and Izlaz the output quantity of output kinds. A missing row is added; a row is
// rewritten only when its Stanje differs from Ulaz - Izlaz at 3 decimals. Rows of keys without
// items stay as they are. One statement in one transaction; two rebuilds run one after the
// other. False (the message shown, nothing changed) when it failed.
bool RobnoAzurirajStanjeZaliha(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                               const QString& RobaID);

} // namespace funkcije
