#pragma once

#include "framework/ModalResult.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace framework {

// One line of text: "Prihvati" (OK, default) and "Odustani" (Cancel). Stays on top and
// keeps the focus while an on-screen keyboard is in use.
class TfrmPorukaInput : public TModalDialog {
    Q_OBJECT
public:
    explicit TfrmPorukaInput(QWidget* owner = nullptr);

    QLabel* labPoruka;
    QLineEdit* edtPoruka;
    QPushButton* btnPrihvati;
    QPushButton* btnOdustani;

    // The input shown as "*" (a password).
    void setPasswordChar(bool on);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void done(int r) override;
    virtual void btnPrihvatiClick();
};

} // namespace framework
