#pragma once

// "Pregled smještaja": the occupancy grid of a period, rooms down and days across, of all rooms or
// a range of them by name, with the sold and working room-days.

#include "framework/TfrmInheritForm.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace reception {

class TfrmRecepcijaIspisPregledSmjestaja : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaIspisPregledSmjestaja(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    framework::TKWDateEdit *meOdDatuma, *meDoDatuma;
    QRadioButton *rbSmjestajnaJedinicaSve, *rbSmjestajnaJedinicaOdDo;
    QComboBox *leOdSmjestajneJediniceNaziv, *leDoSmjestajneJediniceNaziv;
    QPushButton* btnPrikazi;

    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace reception
