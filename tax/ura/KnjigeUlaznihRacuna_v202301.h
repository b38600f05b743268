/*
 * Each constructor hands the shared base form its ledger's KnjigovodstvoURA, and that argument is
 * the whole difference between the three classes, which add no state or behaviour. They are
 * separate types so that registriraj can offer each one under its own class name.
 */
#pragma once

// The received-invoice books (layout 2023.01) of the three ledgers: the shared form over the
// ledger's data.

#include "tax/ura/IspisKnjigaUlaznihRacuna_v202301.h"

namespace tax::ura {

class TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301 : public TfrmIspisKnjigaUlaznihRacuna_v202301 {
public:
    explicit TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301(QWidget* owner)
        : TfrmIspisKnjigaUlaznihRacuna_v202301(owner, FinancijskoURA()) {}
};

class TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301 : public TfrmIspisKnjigaUlaznihRacuna_v202301 {
public:
    explicit TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301(QWidget* owner)
        : TfrmIspisKnjigaUlaznihRacuna_v202301(owner, NeprofitnoURA()) {}
};

class TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301 : public TfrmIspisKnjigaUlaznihRacuna_v202301 {
public:
    explicit TfrmObrtniciIspisKnjigaUlaznihRacuna_v202301(QWidget* owner)
        : TfrmIspisKnjigaUlaznihRacuna_v202301(owner, ObrtniciURA()) {}
};

} // namespace tax::ura
