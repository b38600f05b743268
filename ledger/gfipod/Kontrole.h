#pragma once

// The control rules of GFI-POD 2017: the general data of the first page and the sheet pages
// (G1 to G33), then the sums recomputed, then the rules of the statement's amounts (A1 to A33).
// Each failed rule gives one line of the official wording; the check never stops the print. A
// failure of the balance (total assets against total liabilities, off-balance-sheet items of
// both sides) also keeps the statement out of the spreadsheet export.

#include "ledger/gfipod/Pozicije.h"

#include <QHash>
#include <QString>
#include <initializer_list>

namespace ledger::gfipod {

// The general data as the form holds them, by control name: edit texts, the chosen item's text
// of a list (empty when nothing is chosen), "1" or "0" for a check box.
using OpciPodaci = QHash<QString, QString>;

struct NalazKontrole {
    QString poruka;                     // every failed rule's line, each ended by CR LF; empty: all passed
    bool bilancaNijeUskladjena = false; // A1 or A2 failed
};

// The whole check; it also changes the data as the form keeps them afterwards: a registration
// number of 7 digits gets its leading 0, and the amounts are normalised and summed.
NalazKontrole ProvjeriObrazac(OpciPodaci& podaci, IznosiGfiPod& iznosi);

// The notice of a form made for an entity whose post office is not chosen: "Poštanski broj i
// mjesto:" is the number and name of the post office chosen in the register of business entities
// ("HR PTT broj:"), so without one it stays empty and the user is told where to choose it, or to
// type both into the form.
QString PorukaBezPoste();

// The comparison primitives, per column ('a' and 'b'); a failure in either column fails.
bool ProvjeraAOPBroja(const IznosiGfiPod& i, int aop, double n);
bool ProvjeraJednakosti(const IznosiGfiPod& i, int prvi, int drugi);
bool ProvjeraNejednakosti(const IznosiGfiPod& i, int prvi, int drugi, const QString& znak);
bool ProvjeraNejednakostiOp(const IznosiGfiPod& i, std::initializer_list<int> AOPGlBr,
                            std::initializer_list<int> AOPBr, const QString& znak, const QString& oper,
                            const QString& odstupanje);

} // namespace ledger::gfipod
