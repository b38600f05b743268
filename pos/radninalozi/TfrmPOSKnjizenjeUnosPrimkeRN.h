#pragma once

// "POS - Unos primke radnog naloga": the purchase side of one receipt line of the work-order
// till: quantity received, purchase price and purchase amount. The amount follows quantity
// and price when both are set; a line is confirmed only with both, and a refused or
// cancelled entry leaves the line's values as they were.

#include "pos/dijalozi/TPOSDijalog.h"

class QLineEdit;
class QPushButton;

namespace pos::radninalozi {

class TfrmPOSKnjizenjeUnosPrimkeRN : public dijalozi::TPOSDijalog {
    Q_OBJECT
public:
    TfrmPOSKnjizenjeUnosPrimkeRN(QWidget* owner, double kolicina, double cijena, double iznos);

    QLineEdit* dbeUlaznaKolicina;
    QLineEdit* dbeUlaznaNabavnaCijena;
    QLineEdit* dbeUlaznaNabavnaCijenaIznos;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    bool FRobaUnosUDecimalama = false;
    bool FNeDozvoliUnosKolicineUMinusu = false;

    // The values confirmed.
    double UlaznaKolicina = 0, UlaznaNabavnaCijena = 0, UlaznaNabavnaCijenaIznos = 0;

    void btnPotvrdiClick();
    // Leaving the quantity or the price.
    void PreracunajIznos();

private:
    void vratiStare();
    double stara_[3];
};

} // namespace pos::radninalozi
