#pragma once

#include "framework/ModalResult.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TDataSet;
}

namespace sales::ispis {

// "Promjena cijena": raises the prices of every item the contract price list form shows, on its
// item data set.
class TfrmFakturiranjeCjenikPromjenaCijena : public framework::TModalDialog {
public:
    TfrmFakturiranjeCjenikPromjenaCijena(QWidget* owner, ado::TDataSet& stavke);

    QLineEdit *edtVPC, *edtMPC, *edtRUC, *edtRUCPosto;
    QComboBox *lstVP, *lstMP, *lstRUC;
    QPushButton *btnPotvrdi, *btnOdustani;

    // Reads the inputs (a wrong one: its message, the dialog stays), changes the items, logs
    // the change and closes.
    void btnPotvrdiClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TDataSet& stavke_;
};

} // namespace sales::ispis
