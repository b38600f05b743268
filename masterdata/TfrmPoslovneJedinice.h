#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/Polja.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace fiskal {
class TKWF;
}

namespace masterdata {

// Register of the business units of the entity the user works in: a table of the unit's
// fields by page, the save and delete rules of PravilaPoslovneJedinice, the certificate
// (password kept scrambled, data read from the PKCS#12 file), the margin periods, and the
// confirmation of the premises registration and of the working hours.
class TfrmPoslovneJedinice : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmPoslovneJedinice(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString RadnaOrganizacijaID;
    QLineEdit* edtLozinkaCertifikata;
    QCheckBox* chkBezFizickeAdrese;
    QPushButton* btnProvjeraCertifikata;
    QPushButton* btnLozinka;
    QPushButton* btnPoslovniProstor;
    QPushButton* btnRadnoVrijeme;
    ado::TADOQuery* qPostotakRUCa;
    ado::TDataSource* dsPostotakRUCa;

    // Whether the user may read and change the stored certificate password.
    bool ImaLozinkuCertifikata = false;
    // Today's date, for the premises confirmation (a test moves it).
    QDate Danas;
    // The program's fiscalization object, which registers the premises before 1.7.2017.
    fiskal::TKWF* KWF = nullptr;
    // The data folder, with its separator: where "<<" makes the default certificate and
    // receipt folders and where the pickers start; never the program's own folder.
    QString MapaPodataka;

    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    // A saved certificate's key goes into the database with the row, or out of it (UskladiKljucCertifikata).
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    // A new unit only by who may write one (the receptionist keeps some columns of the units only).
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action) override;
    // The captions of the form's fields by their columns, for the refusals of the user's rights.
    static QList<QPair<QString, QString>> natpisiPolja();
    // Re-reads the partner-unit lookup for the unit's partner.
    void KontaktiPartnera();
    void btnProvjeraCertifikataClick();
    void btnLozinkaClick();
    void btnPoslovniProstorClick();
    // Before 1.7.2017: the premises request sent to the fiscalization service with the unit's
    // certificate, and its answer recorded in the unit's row.
    void PrijaviPoslovniProstor();
    void btnRadnoVrijemeClick();
    void chkNoviEncodeClick();
    void ZastaviceNaknade(const QString& kliknuta);
    // The folder and file pickers of the certificate, the receipts' archive and the XML files,
    // and "<<" that makes the default folders beside the program.
    void IzaberiMapu(const QString& stupac, const QString& naslov);
    void IzaberiDatotekuCertifikata();
    void ZadaneMapeCertifikata();
    void ZadanaMapaArhive();
    void IzaberiMapuXML();

private:
    void DodajIzboreMapa();
    Stranice stranice_;
};

} // namespace masterdata
