#pragma once

// "Izbor boja za inicijalizaciju": the cashier picks up to five colours and which buttons
// (classifiers, goods, all classifiers or one) get them; the rule InicijalizirajBoje writes them.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

class TfrmIzborPOSBojaZaInicijalizaciju : public QDialog {
public:
    TfrmIzborPOSBojaZaInicijalizaciju(QWidget* owner, ado::TADOConnection& conn);

    QCheckBox* cbBojaPozadine[5];
    QComboBox* csBojaPozadine[5];
    QCheckBox* cbKlasifikatori;
    QCheckBox* cbProizvodi;
    QGroupBox* gbKlasifikatori;
    QRadioButton* rbSviKlasifikatori;
    QRadioButton* rbZaKlasifikator;
    QComboBox* leZaKlasifikator;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    void btnPotvrdiClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace pos::prodaja
