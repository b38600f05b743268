#pragma once

#include "ledger/neprofitno/TfrmNeprofitnoIspis.h"

class QComboBox;

namespace ledger::neprofitno {

// "Neprofitno knjigovodstvo - Financijski plan": the period and the entity's plan ("P&roračun:",
// "Naziv:"); "&Prikaži" checks them and shows the plan against the ledger
// (ledger::izvjestaji::FinancijskiPlan over the non-profit tables).
class TfrmNeprofitnoIspisFinancijskiPlan : public TfrmNeprofitnoIspis {
    Q_OBJECT
public:
    explicit TfrmNeprofitnoIspisFinancijskiPlan(QWidget* owner, const Knjiga& knjiga = Neprofitno());

    QComboBox* leProracun;
    void FormShow() override;

protected:
    void Prikazi() override;
};

} // namespace ledger::neprofitno
