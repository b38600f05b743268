#pragma once

// "UPIS POLOGA BLAGAJNE": the cash float of a till on a date over the float's rule; the caller
// sets the initial float and the date, shows it modally and after OK reads the three amounts.
// The caller's caption names the till and the date.

#include "pos/dijalozi/TPOSDijalog.h"
#include "pos/nakon/PologDodatno.h"

#include <memory>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace pos::nakon {

class TfrmPologBlagajneDodatno : public dijalozi::TPOSDijalog {
    Q_OBJECT
public:
    TfrmPologBlagajneDodatno(QWidget* owner, ado::TADOConnection& conn);

    double FPolog = 0;
    QDate FDatum;
    double TecajKonverzije = 0;

    double Polog() const;
    double PologEUR() const;
    double PologHRK() const;

    QLabel* lblTecaj;
    QDoubleSpinBox* edtPolog;
    QDoubleSpinBox* edtPologEUR;
    QDoubleSpinBox* edtPologHRK;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void btnPotvrdiClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void prikazi();
    ado::TADOConnection& conn_;
    std::unique_ptr<PologDodatno> polog_;
    bool azuriraj_ = false;
};

} // namespace pos::nakon
