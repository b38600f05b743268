#pragma once

// Unit FisValidacijaKupca: asks the cashier for the buyer's tax number (typed, or read by a
// scanner from a 2D or QR code) before the POS sale screens verify the buyer with the
// phytosanitary information system.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace net {

class TfrmFisValidacijaKupca : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFisValidacijaKupca(QWidget* Owner = nullptr);

    // The validated OIB after the dialog closed with OK, else empty.
    QString OibValidacijeKorisnika;

    QGroupBox* gbKupac;
    QLabel* labUpute;
    QLineEdit* edtOibKupca;
    QPushButton* btnIzaberi;
    QPushButton* btnOdustani;

    // The dialog ends with Abort (3) on an empty or invalid OIB.
    static constexpr int mrAbort = 3;

    void btnIzaberiClick();
    void edtOibKupcaExit();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace net
