#pragma once

#include "framework/TfrmInheritForm.h"
#include "ledger/pdv/StavkaKnjige.h"

#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOQuery;
class TDataSet;
} // namespace ado

namespace ledger::pdv {

// Own consumption of the received invoice just entered: the percentage (one of the user's
// three sets A, B, C or typed), the voucher kind, the VAT and cost accounts with their
// descriptions and amounts; the confirm posts the voucher and opens the output-VAT entry of
// its cost item, prefilled with the same percentage of the invoice.
class TfrmFinancijskoVlastitaPotrosnja : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // `stavka` is the journal item of the received invoice, `ulaz` its input-VAT entry.
    TfrmFinancijskoVlastitaPotrosnja(QWidget* owner, StavkaKnjige stavka, ado::TDataSet* ulaz);

    // The lists filled and, with a default set, the set loaded and the amounts computed.
    void Pripremi();
    // A set ("A", "B", "C") loaded into the dialog.
    void UcitajSkup(const QString& skup);
    void cmbPostotakChange();
    void btnPotvrdiClick();

    QComboBox* cmbPostotak = nullptr;
    QLabel* lblOpis = nullptr;
    QComboBox* cmbDokument = nullptr;
    QComboBox* cmbKontoPDV = nullptr;
    QLineEdit* edtOpisPDV = nullptr;
    QLineEdit* edtIznosPDV = nullptr;
    QComboBox* cmbKontoTroskova = nullptr;
    QLineEdit* edtOpisTroskova = nullptr;
    QLineEdit* edtIznosTroskova = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnOdustani = nullptr;

private:
    QVariant postavka(const QString& stupac) const;
    void postaviIznose(bool r2Izbor);
    StavkaKnjige stavka_;
    ado::TDataSet* ulaz_;
    ado::TADOQuery* qPostavke_ = nullptr;
    bool ucitavanje_ = false;
};

} // namespace ledger::pdv
