#pragma once

// The chart of accounts of the general ledger (caption "Kontni plan (financijsko
// knjigovodstvo)"): the account's number, name, kind, type, description and VAT book, its
// VAT-return position and AOP marks with the calculation method, and the initial document of
// contracts. A save is checked by PravilaKonta (positions, marks, method, a number that another
// account has); an account that items use is not deleted. The print button opens the chart
// print for the general ledger.

#include "ledger/PravilaKonta.h"
#include "ledger/RedakIspravkaKonta.h"
#include "masterdata/Sifarnici.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace framework {
class TDBGrid;
class TKWLookupEdit;
} // namespace framework

namespace ledger {

class TfrmFinancijskoKontniPlanKontoIspravka;

class TfrmFinancijskoKontniPlan : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmFinancijskoKontniPlan(QWidget* owner, const QString& modul);

    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    // Also: the label of the old number from the day the new chart was activated, and the
    // framework chart's list for "<< UPIŠI".
    void FormShow() override;
    // The correction row follows the account: shown on scroll, edited or made with the
    // account, cancelled with it, and saved with it when it names a correction account.
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterEdit(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforeCancel(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void btnIspisiClick() override;

    static const masterdata::Sifarnik& Opis();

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
    // "Konto ispravka:" on the card: the account's row of KontniPlanKontaIspravka.
    ado::TADOQuery* qIspravka = nullptr;
    framework::TKWLookupEdit* edtKontoIspravkaID = nullptr;
    // The framework chart's number and name, and "<< UPIŠI" that copies them into the account
    // being edited (nothing else of the account changes).
    QComboBox* cmbOkvirniKonto = nullptr;
    QLineEdit* edtOkvirniNaziv = nullptr;
    QPushButton* btnAzurirajIzOkvirnogKP = nullptr;
    void btnAzurirajIzOkvirnogKPClick();
    // "PDV pozicija:" clicked: how positions are written.
    static QString PomocPDVPozicije();
    // The correction dialog for the overview's current account (a click on "Ispravak").
    TfrmFinancijskoKontniPlanKontoIspravka* OtvoriIspravak();

private:
    // The correction row following the card's account.
    std::unique_ptr<RedakIspravkaKonta> redakIspravka;
    void stranicaPromijenjena(int indeks);
};

} // namespace ledger
