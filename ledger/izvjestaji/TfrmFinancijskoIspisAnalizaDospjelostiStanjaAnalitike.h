#pragma once

// The form of "Analiza dospjelosti stanja analitike": the frame's period, accounts, chart and
// project, and its own previous period, payment-term criterion, ordering and contact data.

#include "ledger/izvjestaji/TfrmFinancijskoIspisVlastiti.h"

class QCheckBox;
class QLineEdit;

namespace ledger::izvjestaji {

class TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike : public TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    explicit TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike(QWidget* owner);

    QCheckBox* cbPrethodnaGodina;
    framework::TKWDateEdit *dtpPrethodnaGodinaOdDatuma, *dtpPrethodnaGodinaDoDatuma;
    QCheckBox* cbDospjeloKriterijOdDo;
    QLineEdit *edtDospjeloKriterijOd, *edtDospjeloKriterijDo;
    QCheckBox *cbPoredakPoDugovnomPrometu, *cbPoredakPoPotraznomPrometu, *cbPoredakPoSalduPrometa;
    QCheckBox* cbIspisiPodatkeOKontaktu;

    void FormShow() override;
    void Prikazi() override;
};

} // namespace ledger::izvjestaji
