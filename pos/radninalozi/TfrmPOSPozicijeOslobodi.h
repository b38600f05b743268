#pragma once

// "POS blagajna - Oslobodi pozicije": releases the items parked on positions of the sale
// screens when positions are stuck (OslobadjanjePozicija holds the rules).

#include "framework/TfrmInheritForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

class TfrmPOSPozicijeOslobodi : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPOSPozicijeOslobodi(QWidget* owner, ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);

    QRadioButton* rbSvePozicije;
    QRadioButton* rbPodUvjetom;
    QRadioButton* rbStorno;
    QLineEdit* edtBrojPozicije;
    QRadioButton* rbSveBlagajne;
    QRadioButton* rbJednaBlagajna;
    QComboBox* leBlagajna;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void btnPotvrdiClick();
    void btnOdustaniClick();

private:
    ado::TADOConnection& conn_;
    QString ro_;
    QStringList blagajne_;
};

} // namespace pos::radninalozi
