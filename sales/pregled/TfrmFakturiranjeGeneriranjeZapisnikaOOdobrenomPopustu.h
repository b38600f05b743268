#pragma once

#include "framework/TfrmInheritForm.h"
#include "sales/pregled/ZapisniciOOdobrenomPopustu.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::pregled {

// "Generiranje zapisnika o odobrenom popustu": the unit and period of ZapisniciOOdobrenomPopustu
// and the outcome; the form closes after a run.
class TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu(QWidget* owner);

    QRadioButton *rbPoslovnaJedinicaSve, *rbPoslovnaJedinicaJedna;
    QComboBox* lePoslovnaJedinicaNaziv;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void DatumGumb(char gumb);
    void btnPrikaziClick();
};

} // namespace sales::pregled
