#pragma once

// Stock of goods (FakturiranjeStanje): the stock of one goods item in a business unit and year,
// and the rebuild of the table from the items of the sales ledger's documents.

#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QList>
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

// What a rebuild covers: one unit or all (empty), the goods whose column StupacRobe ("Naziv",
// "Oznaka", "KataloskaOznaka", "BarCode", or "ID" for one item) holds VrijednostRobe, or all (empty column).
// With Inicijaliziraj the rows of the unit and of the goods item RobaID (each only when given) are deleted
// first, in the same transaction.
struct OpsegObnoveStanja {
    QString PoslovnaJedinicaID;
    QString RobaID;
    QString StupacRobe;
    QString VrijednostRobe;
    bool Inicijaliziraj = false;
};

// One stock row the rebuild added or corrected: its key's names and the old and new sums (old
// ones 0 for a new row).
struct PromjenaStanja {
    int Godina = 0;
    QString RadnaOrganizacija, PoslovnaJedinica, Roba;
    rtl::Currency StariUlaz, StariIzlaz, StaroStanje, NoviUlaz, NoviIzlaz;
};

// The rebuild with its list of changes, in the order of year, entity, unit and goods names.
// Only items whose header, entity, unit, goods and kind rows exist count. The deletion and the
// recomputation are one transaction under the rebuild's lock: on an exception (thrown on) the
// table is as it was. A failed deletion says so ("Nije uspjelo brisanje stavki u tablicu
// FakturiranjeStanje.").
QList<PromjenaStanja> ObnoviStanjeZaliha(ado::TADOConnection& conn, const OpsegObnoveStanja& opseg);

} // namespace funkcije
