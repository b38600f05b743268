#pragma once

// "Ispis izlaznih računa" of the main window: issued till receipts printed again by number,
// by a range of numbers or by dates, of one unit, till and document kind, as receipt text (a
// single number also goes to the receipt printer) or as HTML pages in the report viewer.

#include "framework/TfrmInheritForm.h"
#include "pos/sale/IspisIzlaznihRacuna.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace pos {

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

    QComboBox *cbPoslovnaJedinica, *cbPOSBlagajna, *cbDokument;
    QRadioButton *rbZaDatum, *rbZaBroj;
    QDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QLineEdit *leOdBroja, *leDoBroja;
    QCheckBox* cbIspisiZakljucak;
    QPushButton *btnPotvrdi, *btnOdustani;
    bool praznaLista = false; // the entity has no till: the window closes at once

private:
    ado::TADOConnection& conn_;
    QString radnaOrganizacijaID_;
    int indexPosPrintera_ = -1;
    bool puni_ = true;
};

} // namespace pos
