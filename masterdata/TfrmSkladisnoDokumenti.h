#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/Polja.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace masterdata {

// Renaming and reclassing a kind on a register of kinds: the fields Naziv and KlasaID and
// their editors edtNaziv, edtKlasaID.
void OmoguciNazivIKlasu(QWidget& forma, ado::TADOQuery& d, bool omoguci);
// A standard kind keeps its name and class unless the user holds the right "Postavke".
bool SmijeMijenjatiNazivIKlasu(ado::TADOQuery& d);

// Register of the document kinds of the module it is opened from: identity and direction,
// the defaults of new documents, production links, the till's fiscal mark and e-invoice
// process, print options and the initial header and footer texts. The save checks are
// PravilaVrsteDokumenta's. The kinds are the administration's important data: a user without that
// right, whom the module's access lets open the register, reads them, told so above the list.
class TfrmSkladisnoDokumenti : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmSkladisnoDokumenti(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QComboBox* cmbStatus;
    // Above the list for a user who only reads the kinds; null for one who keeps them.
    QLabel* lblSamoPregled = nullptr;
    // The four direction flags ("Vrsta:").
    QGroupBox* gbVrsta;
    // The initial texts by column (HTML fragments).
    std::vector<std::pair<QString, QPlainTextEdit*>> Tekstovi;

    // Fills the partner-status drop-down (the empty item selected) and selects the kind's.
    void PopuniComboPPStatusi();
    void PodesiComboPPStatusi();

    void FormShow() override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainBeforeEdit(ado::TDataSet& dataSet) override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void qMainAfterDelete(ado::TDataSet& dataSet) override;

private:
    // The rows a lookup of the form offers (its field's list).
    ado::TDataSet* ListaLookupa(const QString& polje) const;
    void UcitajTekstove();
    void UrediUnos();
    // For a user who only reads the kinds: told so, and true.
    bool OdbijSamoPregled();
    QString RadnaOrganizacijaID;
    bool ucitavanje_ = false;
    bool samoPregled_ = false;
    Stranice stranice_;
};

} // namespace masterdata
