#pragma once

#include "sales/servis/FilterRadnihNaloga.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOQuery;
}

namespace framework {
class TfrmInheritZaglavljaStavke;
}

namespace sales::servis {

// "Filtriranje radnih naloga": narrows the loaded work orders of the owner form by the filled
// criteria (UvjetFiltera); with none filled the owner's filter is switched off.
class TfrmServisKnjizenjeFiltriraj : public QDialog {
    Q_OBJECT
public:
    explicit TfrmServisKnjizenjeFiltriraj(framework::TfrmInheritZaglavljaStavke* owner);

    QLineEdit* meOdDatuma;
    QLineEdit* meDoDatuma;
    QLineEdit* edtBroj;
    QComboBox* lePredmet;
    QComboBox* lePoslovniPartner;
    QComboBox* leStatus;
    QComboBox* leOtvorio;
    QLineEdit* edtNaTemelju;
    QLineEdit* meDatumZavrsetka;
    QLineEdit* edtPrioritet;
    QCheckBox* chkOtvoreniNalozi;
    QLineEdit* mePredvidenoDo;
    QLineEdit* edtOpis;
    QLineEdit* edtNapomena;
    QPushButton* btnDodatno;
    QPushButton* btnFiltriraj;
    QPushButton* btnZatvori;
    QPushButton* btnDanas;
    QPushButton* btnTekucaGodina;

    // The criteria as typed; a date that is not a date leaves the focus in its field and
    // raises the silent abort.
    KriterijiFiltera Kriteriji();
    void btnFiltrirajClick();
    void btnDodatnoClick();

private:
    framework::TfrmInheritZaglavljaStavke* owner_;
};

} // namespace sales::servis
