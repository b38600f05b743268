#pragma once

#include "framework/TfrmInheritForm.h"
#include "sales/cjenik/GeneratorPromjenePoreza.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::cjenik {

// "Generiranje zapisnika o promjeni PDV-a": the choices of GeneratorPromjenePoreza (unit, stock
// period, record date, document kind, VAT header and its two rates, which prices are kept and
// whether the price lists take them) and the outcome.
class TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza(QWidget* owner);

    QComboBox* lePoslovnaJedinicaNaziv;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma, *dtpDatumDokumenta;
    QRadioButton *rbDokumentSvi, *rbDokumentJedan;
    QComboBox* leDokument;
    QComboBox* lePDVNaziv;
    QLineEdit *edtStopaPDVStara, *edtStopaPDVNova;
    QCheckBox *cbZadrziPostojeceCijeneSPDVom, *cbNovaCijenaUProdanomCjeniku;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    // The rates of the chosen VAT header on the record date: the previous one and the one in force.
    void PodesiPDVStope();
    PodaciPromjenePoreza Parametri() const;
    void btnPrikaziClick();
};

} // namespace sales::cjenik
