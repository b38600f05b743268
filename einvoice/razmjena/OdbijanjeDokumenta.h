#pragma once

// "Odbijanje dokumenta": the type and the reason of rejecting an incoming e-invoice. The
// register reads the radio buttons and the reason after the modal run; OK only with both.

#include "framework/ModalResult.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace einvoice::razmjena {

class TfrmERacunOdbijanjeDokumenta : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmERacunOdbijanjeDokumenta(QWidget* owner = nullptr);

    QLabel* labPoruka;
    QGroupBox* gbIzbor;
    QRadioButton* rbOdbijN;
    QRadioButton* rbOdbijU;
    QRadioButton* rbOdbijO;
    QLineEdit* edtRazlogOdbijanja;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    QLabel* lbVerzija;

    // The rejection code of the selected type ("N", "U", "O"), empty without one.
    QString KodOdbijanja() const;

    void FormShow();
    void btnPotvrdiClick();
    void btnOdustaniClick();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace einvoice::razmjena
