#pragma once

// The chart of accounts of the general ledger (caption "Kontni plan (financijsko
// knjigovodstvo)"): the account's number, name, kind, type, description and VAT book, its
// VAT-return position and AOP marks with the calculation method, and the initial document of
// contracts. A save is checked by PravilaKonta (positions, marks, method, a number that another
// account has); an account that items use is not deleted. The print button opens the chart
// print for the general ledger.

#include "ledger/PravilaKonta.h"
#include "sales/Sifarnici.h"

class QCheckBox;

namespace framework {
class TDBGrid;
}

namespace ledger {

class TfrmFinancijskoKontniPlan : public sales::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmFinancijskoKontniPlan(QWidget* owner, const QString& modul);

    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void btnIspisiClick() override;

    static const sales::Sifarnik& Opis();

    // Page "Pregled": every account with its turnover in the entity's posting year (debit,
    // credit and their balances), opened when the page is shown; cbPrometna keeps only the
    // accounts with turnover. Page "Okvirni kontni plan": the framework chart, read only.
    QString RadnaOrganizacijaID; // the entity whose turnover the overview shows (the current one)
    QCheckBox* cbPrometna = nullptr;
    framework::TDBGrid* grdPregled = nullptr;
    framework::TDBGrid* grdOkvirni = nullptr;
    ado::TADOQuery* qPregled = nullptr;
    ado::TADOQuery* qOkvirni = nullptr;
    void OtvoriPregled();
    void cbPrometnaClick();

private:
    void stranicaPromijenjena(int indeks);
};

} // namespace ledger
