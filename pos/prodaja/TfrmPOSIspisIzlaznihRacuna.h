#pragma once

// "Ispis izlaznih računa" of the main window: issued till receipts printed again by number,
// by a range of numbers or by dates, of one unit, till and document kind, as receipt text (a
// single number also goes to the receipt printer) or as HTML pages in the report viewer. One
// receipt without a buyer may get its buyer and descriptions first; a date range may follow each
// closed day with the till's balance.

#include "framework/TfrmInheritForm.h"
#include "pos/prodaja/IspisIzlaznihRacuna.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace framework {
class TKWLookupEdit;
}

namespace pos::prodaja {

class TfrmPOSIspisIzlaznihRacuna : public framework::TfrmInheritForm {
public:
    TfrmPOSIspisIzlaznihRacuna(QWidget* owner, ado::TADOConnection& conn, const QString& modul, int zaRacun,
                               const QString& radnaOrganizacijaID, const QString& defaultBlagajnaID,
                               int indexPosPrintera);

    // The last receipt of the chosen unit, till and kind in the year of "Do datuma:".
    void postaviZadaniRaspon();
    // The checks with their messages; true when every one passed.
    bool provjeri();
    // "&Potvrdi".
    void potvrdi();
    UvjetiIspisaIzlaznih uvjeti() const;

    // The buyer box: open for the one chosen receipt without a buyer; closed (changes dropped)
    // otherwise.
    void OsvjeziPartnera();
    // The partner chosen (or emptied) in the lookup: the descriptions follow it.
    void PartnerIzabran();
    void btnDodajPartneraClick();
    void btnPonistiOpiseClick();
    void btnAzurirajOpiseClick();
    // The box's buyer and descriptions as typed.
    dijalozi::KupacR1R2 kupac() const;

    QComboBox *cbPoslovnaJedinica, *cbPOSBlagajna, *cbDokument;
    QRadioButton *rbZaDatum, *rbZaBroj;
    QDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QLineEdit *leOdBroja, *leDoBroja;
    QCheckBox* cbIspisiZakljucak;
    QGroupBox* gbPartner;
    QLabel *dbtBroj, *dbtDatum;
    framework::TKWLookupEdit* lePoslovniPartner;
    QPushButton *lbPoslovniPartner, *btnDodajPartnera, *btnPonistiOpise, *btnAzurirajOpise;
    QLineEdit *edtOpis1, *edtOpis2, *edtOpis3, *edtOpis6, *edtOpis4, *edtOpis5;
    ado::TADOQuery* qPoslovniPartneri;
    QPushButton *btnPotvrdi, *btnOdustani;
    bool praznaLista = false; // the entity has no till: the window closes at once

private:
    ado::TADOConnection& conn_;
    QString radnaOrganizacijaID_;
    int indexPosPrintera_ = -1;
    bool puni_ = true;
    void zatvoriPartnera();
    // The receipt being edited in the buyer box (its ID empty when the box is closed).
    RacunZaPartnera racunPartnera_;
    ado::TADOQuery* qZaglavlje_;
};

} // namespace pos::prodaja
