#pragma once

// "Saldo / zaključak blaganje - dodatno": the kuna and euro of the cash and the float of a till
// day in the changeover, over RekapitulacijaGotovine. The caller reads the amounts after OK.

#include "pos/zakljucak/RekapitulacijaGotovine.h"

#include <QDialog>
#include <QMap>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace pos::zakljucak {

class TfrmSaldoZakljucakBlagajneDodatno : public QDialog {
public:
    TfrmSaldoZakljucakBlagajneDodatno(QWidget* owner, const RekapitulacijaGotovine& pocetak);

    const RekapitulacijaGotovine& rekapitulacija() const { return r_; }
    QDoubleSpinBox* polje(RekapitulacijaGotovine::Kolona k) const { return polja_.value(k); }
    QPushButton *btnPotvrdi, *btnOdustani;

    void btnPotvrdiClick();
    // The edit of the column was left with its value.
    void izlaz(RekapitulacijaGotovine::Kolona k);

private:
    void prikazi();
    RekapitulacijaGotovine r_;
    QMap<int, QDoubleSpinBox*> polja_;
};

} // namespace pos::zakljucak
