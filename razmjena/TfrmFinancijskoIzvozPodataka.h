#pragma once

#include "framework/TfrmInheritForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QDateEdit;

namespace ado {
class TADOConnection;
}

namespace razmjena {

// "Financijsko - Izvoz podataka": the period, the format and the location of the general-ledger
// package; the export itself is IzvozFinancijskoPodataka.
class TfrmFinancijskoIzvozPodataka : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoIzvozPodataka(QWidget* owner, ado::TADOConnection& conn,
                                 const QString& radnaOrganizacijaID, const QString& programskaMapa);

    void FormShow() override;
    void btnPrikaziClick();
    void btnUcitajUSBClick();
    QString DajDefOznakuUSBMemorije() const;

    QRadioButton* rbSviDatumi;
    QRadioButton* rbOdDoDatuma;
    QDateEdit* dtpOdDatuma;
    QDateEdit* dtpDoDatuma;
    QRadioButton* rbFormatADTG;
    QRadioButton* rbFormatXML;
    QRadioButton* rbMjestoUSB;
    QRadioButton* rbMjestoFTP;
    QLineEdit* edtMjestoUSB;
    QPushButton* btnMjestoUSB;
    QPushButton* btnUcitajUSB;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    QLabel* labStanje;

private:
    ado::TADOConnection& conn_;
    QString ro_, program_;
    bool utisano_ = false;
};

} // namespace razmjena
