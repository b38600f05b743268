#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "sales/Polja.h"

class QLineEdit;

namespace sales {

// Register of the business entities whose books the installation keeps: a list of the
// entity's fields by page, its lookups, and the save and delete rules of
// PravilaPoslovnogSubjekta. Opened from the ribbon and from the entity chooser.
class TfrmRadneOrganizacije : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    explicit TfrmRadneOrganizacije(QWidget* owner = nullptr);

    QWidget* tsKontaktOsobe;
    QWidget* tsFiskalizacija;
    QWidget* tsIBANRacuni;
    QWidget* tsPravnostIPDV;
    ado::TADOQuery* qRacuni;
    ado::TDataSource* dsRacuni;
    framework::TDBNavigator* dbnRacuni;
    ado::TADOQuery* qPeriodi;
    ado::TDataSource* dsPeriodi;
    framework::TDBNavigator* dbnPeriodi;
    // The secrets in clear, masked (e-invoice password and API key, access identification).
    QLineEdit* edtLozinkaERacun;
    QPushButton* btnLozinkaERacun;
    QLineEdit* edtApiKljucERacun;
    QLineEdit* edtIdentifikacija;
    QPushButton* btnPrikaziIdentifikaciju;
    // Whether the user may read and change the stored e-invoice password and API key.
    bool ImaERacunTajne = false;
    QPushButton* btnZatvori;
    QPushButton* btnSudskiRegistar;

    // ID of the entity the user works in (positioned on show, never deleted).
    QString TrenutnaRadnaOrganizacijaID;

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterEdit(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void edtPorezniBrojExit();
    void qRacuniBeforePost(ado::TDataSet& dataSet);
    void qPeriodiBeforeEdit(ado::TDataSet& dataSet);
    void qPeriodiBeforePost(ado::TDataSet& dataSet);
    void btnIzjavaClick();
    void btnLozinkaERacunClick();
    // Fills the empty identity and address columns from the court register by the OIB.
    void btnSudskiRegistarClick();
    void btnPrikaziIdentifikacijuClick();

private:
    // A masked box with its caption (and a reveal button) on a row of the page.
    QLineEdit* tajniOkvir(QWidget* stranica, const QString& ime, const QString& natpis,
                          QPushButton* gumb = nullptr);
    // The secret boxes from the shown row, masked again.
    void UcitajTajne();
    Stranice stranice_;
};

} // namespace sales
