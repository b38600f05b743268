#pragma once

#include "framework/TfrmInheritForm.h"
#include "sales/pregled/RacuniPoNalozima.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::pregled {

// "Prodaja - Generiranje računa po nalozima za fakturiranje": the choices of the run of
// RacuniPoNalozima (invoice date, employee, payment method, frequency, billing-period text,
// invoice kind, delivery period) and its outcome.
class TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje(QWidget* owner);

    framework::TKWDateEdit* dtpDatumRacuna;
    QComboBox *leDjelatnik, *leNacinPlacanja, *leDokumentRacuna, *lePeriodDostave;
    QRadioButton *rbTjedno, *rbMjesecno, *rbTromjesecno, *rbGodisnje;
    QLineEdit* edtPeriodObracuna;
    QPushButton *lbPeriodObracuna, *btnPomocPostavkeFiskalizacije, *btnPotvrdi, *btnZatvori;

    void FormShow() override;
    void btnPotvrdiClick();
    PodaciNaloga Parametri() const;
};

} // namespace sales::pregled
