#pragma once

// "Preračun plaće": the amount from which the older calculation window recalculates a payroll
// ("Iznos:", as the user types it, thousands' points allowed). "&Potvrdi" refuses a text that is no
// number ("Niste upisali iznos.").

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace payroll::obracun {

class TfrmPlaceObracunPreracunPlace : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPlaceObracunPreracunPlace(QWidget* owner);

    void btnPrikaziClick();
    void btnZatvoriClick();

    // The amount confirmed.
    double IznosZaPreracun = 0;
    QLineEdit* edtIznos = nullptr;
    QPushButton* btnPrikazi = nullptr;
    QPushButton* btnZatvori = nullptr;
};

} // namespace payroll::obracun
