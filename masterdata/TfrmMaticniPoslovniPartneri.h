#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/Polja.h"
#include "masterdata/ZakljucanoBrisanje.h"

class QLabel;
class QLineEdit;
class QAction;
class QPushButton;

namespace masterdata {

// Register of the business partners shared by every entity of the installation: a table of
// the partner's fields on ten pages, its bank accounts, dated sales conditions and contacts
// (business units), the rules of PravilaPoslovnogPartnera, the FTP password kept scrambled
// and the court-register lookup. Opens filtered to active partners.
class TfrmMaticniPoslovniPartneri : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmMaticniPoslovniPartneri(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    // The entity in use: the lookups of business units and cost centres are limited to it.
    QString TrenutnaRadnaOrganizacija;

    ado::TADOQuery* qRacuni;
    ado::TDataSource* dsRacuni;
    ado::TADOQuery* qUvjeti;
    ado::TDataSource* dsUvjeti;
    ado::TADOQuery* qKontakti;
    ado::TDataSource* dsKontakti;
    QLineEdit* edtFTPLozinka;
    // Whether the user may read and change the stored FTP password (the box is disabled if not).
    bool ImaLozinkuFTP = false;
    QLabel* lblFilter;
    QPushButton* btnSudskiRegistar;
    QPushButton* btnNovaPoslovnaJedinica; // "+" beside the contact's charged unit
    // "<< Poslovne jedinice ": the units the e-invoice intermediary has registered for the partner.
    QPushButton* btnPoslovneJediniceERacuna;
    QPushButton* btnFiltriraj;
    // "Ispis": a menu above the button with the list print and the partner's envelope.
    QPushButton* btnIspis;
    QAction* actIspisListe;
    QAction* actIspisOmotnice;
    QAction* actPrikaziLimit;
    void PrikaziLimitNaDokument();
    void IspisOmotnice();

    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    // A record that rows without a foreign key still name is not deleted; the check and the
    // delete are one transaction with the record locked.
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void qMainAfterDelete(ado::TDataSet& dataSet) override;
    void qMainDeleteError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action) override;
    void edtPorezniBrojExit();
    void btnSudskiRegistarClick();
    void btnNovaPoslovnaJedinicaClick();
    void btnPoslovneJediniceERacunaClick();
    // "Inicijaliziraj" beside a limit of the sales conditions being edited: the partner's
    // turnover offered as that limit ("odgodu" or "dokument").
    void InicijalizirajLimit(const QString& stupac, const QString& rijec);
    void btnFiltrirajClick();
    // Sets the list's filter and the label under it.
    void PostaviFilter(const QString& izraz);

private:
    QString nazivDrzave() const;
    Stranice stranice_;
    ZakljucanoBrisanje brisanje_;
};

} // namespace masterdata
