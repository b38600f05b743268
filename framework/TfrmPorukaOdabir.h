#pragma once

#include "framework/ModalResult.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace framework {

// Question with two check boxes: "Prihvati" (Yes) and "Odustani" (No).
class TfrmPorukaOdabir : public TModalDialog {
    Q_OBJECT
public:
    explicit TfrmPorukaOdabir(QWidget* owner = nullptr);

    QLabel* labPoruka;
    QCheckBox* chBox1;
    QCheckBox* chBox2;
    QPushButton* btnPrihvati;
    QPushButton* btnOdustani;

    bool fokusNaPotvrdi = false;
    // Exactly one box stays ticked: a click on one sets the other to the opposite state.
    bool chOmoguciSamoJedanIzbor = false;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace framework
