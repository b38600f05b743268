#pragma once

#include "framework/ModalResult.h"

class QLineEdit;

namespace goods::skladiste {

// "Unos rabata": three successive discounts on a receipt line and the one they come to;
// F12 or Page Down confirms.
class TfrmSkladisnoUnosRabata : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmSkladisnoUnosRabata(QWidget* owner = nullptr);

    QLineEdit* edtRabat1Posto;
    QLineEdit* edtRabat2Posto;
    QLineEdit* edtRabat3Posto;
    QLineEdit* edtRabatUkupniPosto;

    void PostaviRabat1(long double r);
    // The combined discount of the three typed (a text that is no number counts as 0).
    long double UkupniRabat() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void osvjezi();
};

} // namespace goods::skladiste
