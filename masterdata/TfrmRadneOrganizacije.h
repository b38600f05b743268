#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/Polja.h"

class QLabel;
class QLineEdit;

namespace masterdata {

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
    // Fills the entity from the business directory; enabled while the row is edited.
    QPushButton* btnBizNet;
    // The e-invoice page's API-key request and registration (they need the e-invoice
    // exchange's client, so they are off with the reason as their hint).
    QPushButton* btnApiKljuc;
    QPushButton* btnRegistracijaERacuna;
    // What the shown entity's first invoice and first cash receipt still need (hidden when nothing).
    QLabel* lblPreduvjetiIzdavanja = nullptr;

    // Folder of the program, beside which the picture folders lie (with its trailing separator).
    QString PutanjaPrograma;
    // The shared entity query of the program and its stock switch, brought up to date after a
    // save (set by the module when the program runs; none in a bare register).
    ado::TADOQuery* DijeljeniUpit = nullptr;
    bool* KontrolaOdlaskaUMinus = nullptr;

    // ID of the entity the user works in (positioned on show, never deleted).
    QString TrenutnaRadnaOrganizacijaID;
    // Opened from the entity chooser (not through the ribbon's right): a user without the right
    // to important master data then only reads the entities, their accounts and VAT periods.
    bool OtvorenIzIzbora = false;
    bool SamoPregled = false;

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterEdit(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    // The notice of what the shown entity still needs before its first invoice and receipt.
    void PrikaziPreduvjeteIzdavanja();
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void qMainBeforeEdit(ado::TDataSet& dataSet) override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void edtPorezniBrojExit();
    void qRacuniBeforePost(ado::TDataSet& dataSet);
    void qPeriodiBeforeEdit(ado::TDataSet& dataSet);
    // Refuses a change while the register only shows (SamoPregled).
    void OdbijUPregledu();
    void qPeriodiBeforePost(ado::TDataSet& dataSet);
    void btnIzjavaClick();
    void btnLozinkaERacunClick();
    // Fills the empty identity and address columns from the court register by the OIB.
    void btnSudskiRegistarClick();
    void btnPrikaziIdentifikacijuClick();
    // Fills the shown entity from the business directory (overwriting the columns it reads).
    void btnBizNetClick();
    // "api": the API key of the ePoslovanje account typed in, into its box.
    void btnApiKljucClick();
    void btnRegistracijaERacunaClick();
    // "Odaberi..." and "Ukloni" of a picture column (Logo, Faksimil_SlikaPecata, LogoDnoPOS,
    // LogoDnoRacun, Ikona).
    void OdaberiSliku(const QString& stupac);
    void UkloniSliku(const QString& stupac);
    // "..." of a folder column and of a template column.
    void OdaberiMapu(const QString& stupac);
    void OdaberiPredlozak(const QString& stupac, const QString& filter);
    // The e-invoice page laid out for the chosen intermediary.
    void RasporediERacun();

private:
    // A masked box with its caption (and a reveal button) on a row of the page.
    QLineEdit* tajniOkvir(QWidget* stranica, const QString& ime, const QString& natpis,
                          QPushButton* gumb = nullptr);
    // The secret boxes from the shown row, masked again.
    void UcitajTajne();
    // The pictures of the shown row, each from its file when it can be read.
    void UcitajSlike();
    // The buttons that work only while the row is edited.
    void OmoguciUredjivanje(bool da);
    Stranice stranice_;
    // The shown row was added and is not yet saved.
    bool noviSubjekt_ = false;
    // The user may change the entity's important and fiscal data (the administrator's job).
    bool vazniPodaci_ = false;
};

} // namespace masterdata
