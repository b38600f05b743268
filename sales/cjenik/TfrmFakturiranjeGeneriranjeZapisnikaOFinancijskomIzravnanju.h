#pragma once

#include "framework/TfrmInheritForm.h"
#include "sales/cjenik/GeneratorIzravnanja.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::cjenik {

// "Generiranje zapisnika o financijskom izravnanju": the choices of GeneratorIzravnanja (one unit
// or all by their consignment marks, the period, the roundings, the price choice, with or without
// VAT) and the outcome; the form closes after a run.
class TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju(QWidget* owner);

    QRadioButton *rbPoslovnaJedinicaSve, *rbPoslovnaJedinicaJedna;
    QComboBox* lePoslovnaJedinicaNaziv;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QCheckBox *cbRoundStanje, *cbRoundSaldo, *cbZadnjaCijenaIzCjenika, *cbTemeljemCijenaSPDVom;
    QLineEdit *edtRoundStanje, *edtRoundSaldo;
    QGroupBox* gbPoslovneJediniceKomisija;
    QCheckBox *cbGlavnoSkladiste, *cbKomisionaSkladista, *cbNeoznacenaSkladista;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void DatumGumb(char gumb);
    PodaciIzravnanja Parametri() const;
    void btnPrikaziClick();
};

} // namespace sales::cjenik
