#pragma once

// The chart-of-accounts print of one ledger, chosen by the module name it is opened with
// ("Financijsko knjigovodstvo", "Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"; any
// other: the general ledger): the columns to print, all accounts or a range from one account
// to another; "&Prikaži" writes the report and opens the viewer.

#include "ledger/IspisKontnogPlana.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace ledger {

class TfrmDijeljeniMaticniIspisKontnogPlana : public QDialog {
    Q_OBJECT
public:
    TfrmDijeljeniMaticniIspisKontnogPlana(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    const QString FModul;
    const Knjiga& knjiga;
    QCheckBox *chkKonto, *chkNaziv, *chkVrsta, *chkTip, *chkPDVPozicija, *chkOpis;
    QRadioButton* rbSva;
    QRadioButton* rbRaspon;
    QLineEdit* edtOdKonta;
    QLineEdit* edtDoKonta;
    QLabel* lblOdNaziv;
    QLabel* lblDoNaziv;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    // The "Od" account typed: "Do" takes the same account and the range is chosen.
    void edtOdKontaChange();
    void btnPrikaziClick();

private:
    QString nazivKonta(const QString& konto) const;
    ado::TADOConnection& conn_;
    bool Skip = false;
};

} // namespace ledger
