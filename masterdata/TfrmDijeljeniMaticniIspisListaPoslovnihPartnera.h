#pragma once

#include "masterdata/ListaPoslovnihPartnera.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace masterdata {

// The partner list print: the column choices, all names or a range of names, contract
// partners only; "&Prikaži" writes the report and opens the viewer.
class TfrmDijeljeniMaticniIspisListaPoslovnihPartnera : public QDialog {
    Q_OBJECT
public:
    TfrmDijeljeniMaticniIspisListaPoslovnihPartnera(QWidget* owner, ado::TADOConnection& conn);

    QCheckBox *chkNaziv1, *chkNaziv2, *chkOIB, *chkMB, *chkAdresa, *chkMjesto, *chkTelefon, *chkTelefax,
        *chkTelefon2, *chkKontaktOsoba, *chkEmail;
    QRadioButton* rbSviNazivi;
    QRadioButton* rbRaspon;
    QLineEdit* edtOdNaziva;
    QLineEdit* edtDoNaziva;
    QCheckBox* chkUgovorni;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    StupciListePartnera Stupci() const;
    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace masterdata
