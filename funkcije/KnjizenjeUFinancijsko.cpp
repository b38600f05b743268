/*
 * Holds the one program-wide set of hooks, built on first use.
 */
#include "funkcije/KnjizenjeUFinancijsko.h"

namespace funkcije {

KnjizenjeUFinancijskoUsluge& knjizenjeUFinancijskoUsluge() {
    static KnjizenjeUFinancijskoUsluge usluge;
    return usluge;
}

} // namespace funkcije
