#pragma once

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBEdit;
class TKWLookupEdit;
} // namespace framework

namespace masterdata {

// "Dodavanje robe / usluge": a new goods or service item with its essential data, added from a
// document without leaving it. Proposes the next code, checks duplicates, the KPD code and the
// VAT rate (PravilaNoveRobe) and gives the new item's ID and code back to the opener.
class TfrmFakturiranjeRobaUslugeDodaj : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeRobaUslugeDodaj(QWidget* owner);

    // Set by an opener that passes a line's data (an e-invoice line) before showing.
    bool FInicInicijalizacijaPodatakaIzDrugeForme = false;
    QString FInicBarCode, FInicNazivArtikla;
    // The result after OK.
    QString robaID, robaOznaka;

    ado::TADOQuery* qMain;
    ado::TDataSource* dsMain;
    QTabWidget* pcMain;
    framework::TDBEdit* dbeOznaka;
    framework::TDBEdit* dbeNaziv;
    framework::TDBEdit* dbeBarCode;
    framework::TDBEdit* dbeKataloskaOznaka;
    framework::TKWLookupEdit* leJedinicaMjere;
    framework::TKWLookupEdit* lePDV;
    framework::TKWLookupEdit* leUlazniPDV;
    framework::TKWLookupEdit* leKlasifikator;
    framework::TKWLookupEdit* leKPD;
    QCheckBox* chkRepromaterijal;
    QPushButton* btnSlobodnaOznaka;
    QPushButton* btnNovaOznaka;
    QPushButton* btnKlasifikatorFreeOznaka;
    QPushButton* btnKPD_NazivLookup;
    QPushButton* btnPotvrdiBezZatvaranja;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void FormClose(framework::TCloseAction& action) override;
    void DajNovuOznaku();
    void DajPrvuSlobodnuOznaku();
    void btnKlasifikatorFreeOznakaClick();
    void btnKPD_NazivLookupClick();
    // The visible "Potvrdi": every check, the dialog stays open on a refusal.
    void btnPotvrdiBezZatvaranjaClick();
    // F12 and Page Down: the duplicate check only, then save and close.
    void btnPotvrdiClick();
    void KlasifikatorChange();
    void KpdChange();

private:
    bool spremi();
    QString radnaOrganizacija() const;
    QString captionPozivneForme_;
    bool kpdBezPoruke_ = false;
};

} // namespace masterdata
