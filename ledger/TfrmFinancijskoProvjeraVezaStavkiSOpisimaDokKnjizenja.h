#pragma once

// "Financijsko - Provjera veza stavki s opisima dokumenata knjizenja": for one ledger and one
// year, the items of invoice and cash documents without a VAT-book row or with more than one.

#include "framework/TfrmInheritForm.h"

class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ado {
class TADOConnection;
}

namespace ledger {

class TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja(QWidget* owner, ado::TADOConnection& conn,
                                                          const QString& radnaOrganizacijaID);

    QRadioButton *rbFinancijskoKnjizenje, *rbNeprofitnoKnjizenje, *rbObrtniciKnjizenje;
    QSpinBox* seGodina;
    QRadioButton *rbVrstaNemajuVezu, *rbVrstaImajuViseVeza;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
    QString ro_;
};

} // namespace ledger
