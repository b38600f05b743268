#pragma once

// The form of "Financijski plan": the frame's period and chart, and the budget of the entity.

#include "ledger/izvjestaji/TfrmFinancijskoIspisVlastiti.h"

namespace ledger::izvjestaji {

class TfrmFinancijskoIspisFinancijskiPlan : public TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    explicit TfrmFinancijskoIspisFinancijskiPlan(QWidget* owner);

    Izbor Proracun; // leProracun

    void FormShow() override;
    void Prikazi() override;
};

} // namespace ledger::izvjestaji
