#pragma once

#include "framework/ModalResult.h"
#include "framework/PorukaSlike.h"

class QPushButton;

namespace framework {

// Question or notice with up to two buttons: "Prihvati" (OK) and "Odustani" (Cancel).
class TfrmPorukaDaNe : public TModalDialog {
    Q_OBJECT
public:
    explicit TfrmPorukaDaNe(QWidget* owner = nullptr);

    QLabel* labPoruka;
    PorukaSlike slike;
    QPushButton* btnPrihvati;
    QPushButton* btnOdustani;

    QString nazivSlike;
    bool fokusNaPotvrdi = false;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace framework
