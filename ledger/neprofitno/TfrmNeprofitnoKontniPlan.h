#pragma once

// The non-profit chart of accounts ("Kontni plan"): the register of ledger/neprofitno's
// Registri on the code-list window, whose save is checked by ProvjeriNeprofitniKonto (the VAT
// positions, the method and the AOP marks of every statement); a refusal shows its message on
// the page of the column it names, with the focus there.

#include "masterdata/Sifarnici.h"

namespace ledger::neprofitno {

class TfrmNeprofitnoKontniPlan : public sales::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmNeprofitnoKontniPlan(QWidget* owner, const QString& modul);

    void qMainBeforePost(ado::TDataSet& dataSet) override;
};

} // namespace ledger::neprofitno
