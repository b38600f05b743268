#pragma once

#include "framework/ModalResult.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TDataSet;
}

namespace framework {

class TKWEdit;

// The find dialog of registry and document screens: the user picks a column and a value,
// "&Pronađi" moves the searched data set to the first matching row and each further
// press to the next one. It sets the filter text of the data set without switching
// filtering on, so every row stays visible.
class TfrmTrazenje : public TModalDialog {
    Q_OBJECT
public:
    explicit TfrmTrazenje(QWidget* owner = nullptr, const QString& polje = {});

    ado::TDataSet* AQuery = nullptr;
    ado::TDataSet* AQueryStavke = nullptr;

    QComboBox* cmbPodatak;
    QLineEdit* edtVrijednost;
    QCheckBox* cbCijeliIzraz;
    QCheckBox* cbRazlika;
    TKWEdit* edtRazlika;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    virtual void FormShow();
    virtual void cmbPodatakChange();
    virtual void btnPotvrdiClick();
    void done(int result) override;

    // The condition of a search: the filter text and the data set it goes on.
    QString Uvjet(QString* lookupField = nullptr) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void PonistiTrazenje();
    void TraziPrvi();
    void TraziSljedeci();
    bool traziReferencu(bool fromFirstLookupRow);

    QString FPolje;
    QStringList polja_;
    bool noviTrazenje_ = true;
    ado::TDataSet* lookupSet_ = nullptr;
};

} // namespace framework
