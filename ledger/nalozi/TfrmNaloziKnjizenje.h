#pragma once

#include "framework/TfrmInheritAzuriranje.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::nalozi {

// "Knjiženje" of the module "Nalozi za plaćanje": the entity's outgoing payment orders, a short
// descendant of the registry base. A new order takes the entity's main account and the payer
// lines; a save is refused while the recipient's account, model or reference break the rules of
// the HUB-3 payment code (PravilaNaloga); "Pregled" prints the selected orders on HUB 3 forms
// (IspisNaloga), "Plaćeno!" marks them paid; the filter chooses paid or unpaid orders, a partner,
// amounts and dates.
class TfrmNaloziKnjizenje : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmNaloziKnjizenje(QWidget* owner, const QString& modul);

    QString RadnaOrganizacijaID;
    QCheckBox *chkPlaceni, *chkNeplaceni;
    QComboBox* lePoslovniPartner;
    QLineEdit *edtVeciOd, *edtManjiOd;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma, *dtpDospijeceDo;
    QPushButton *btnPrikazi, *btnPregled, *btnPlaceno;
    QRadioButton *rbHUB3, *rbHUB3A, *rbHUB311;
    QCheckBox *chkPDF, *chkMaska, *chkBarkod;
    QLabel *lblUkupno, *lblDospjelo;
    QPushButton *lblHitnost, *lblValuta, *btnInfoIspis, *btnOpisi, *btnZiroRacuni;
    // Templates: "Učitaj postojeći" (the list, "&Obriši") and "Spremi kao" (name, "&Potvrdi").
    QListWidget* lbPredlosci;
    QLineEdit* edtNazivPredloska;
    QPushButton *btnObrisiPredlozak, *btnSpremiPredlozak;
    // The last print's outcome (the PDF and the 2D codes), for the caller to look at.
    QString zadnjiPDF;
    QStringList zadnjiKodovi;

    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& d) override;
    void qMainBeforePost(ado::TDataSet& d) override;
    void qMainAfterPost(ado::TDataSet& d) override;
    void qMainAfterDelete(ado::TDataSet& d) override;
    void qMainBeforeDelete(ado::TDataSet& d) override;
    void btnOpisiClick();
    void btnZiroRacuniClick();
    void lbPredlosciClick();
    void btnObrisiPredlozakClick();
    void btnSpremiPredlozakClick();
    void NapuniPredloske();
    void btnPrikaziClick();
    void btnPregledClick();
    void btnPlacenoClick();
    // The IDs of the selected orders in list order (the current one when none is selected).
    QStringList OdabraniNalozi();
    void OsvjeziSume();

private:
    QString vrstaIspisa() const;
    QString uvjet_;
};

} // namespace ledger::nalozi
