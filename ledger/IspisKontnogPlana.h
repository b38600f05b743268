#pragma once

// The chart-of-accounts print of any of the three ledgers ("Pregled kontnog plana"): the
// ticked columns of every account, or of the accounts whose numbers lie between two numbers
// (compared as text), as an HTML report.

#include "ledger/Knjige.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger {

struct StupciKontnogPlana {
    bool Konto = true, Naziv = true, Vrsta = true, Tip = true, PDVPozicija = true, Opis = true;
};

// Writes the report (not yet shown); the number of accounts, 0 when none (nothing written
// then). With a range, `od` and `do_` are account numbers and their names head the report.
int NapisiKontniPlan(ado::TADOConnection& conn, const Knjiga& knjiga, const StupciKontnogPlana& stupci,
                     bool raspon, const QString& od, const QString& do_);

} // namespace ledger
