#pragma once

#include "framework/ModalResult.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace framework {

// Choice of two options: "Prihvati" (OK, default) and "Odustani" (Cancel, focused at start).
class TfrmPorukaRadioButton : public TModalDialog {
    Q_OBJECT
public:
    explicit TfrmPorukaRadioButton(QWidget* owner = nullptr);

    QLabel* labPoruka;
    QGroupBox* gbIzbor;
    QRadioButton* rbIzbor1;
    QRadioButton* rbIzbor2;
    QPushButton* btnPrihvati;
    QPushButton* btnOdustani;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace framework
