#pragma once

#include "framework/ModalResult.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace framework {
class TfrmInheritZaglavljaStavkeOsnova;
}

namespace documents {

// "Unos serijskih brojeva": the serial numbers of the owner form's current item (number, pieces,
// description). "&Zatvori" writes them all at once (SerijskiBrojeviStavke) after the pieces were
// compared with the item's quantity.
class TfrmNabavaUnosSerijskihBrojeva : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmNabavaUnosSerijskihBrojeva(framework::TfrmInheritZaglavljaStavkeOsnova& owner);

    QString prefiksTablice;
    QString stavkaID;
    QLineEdit* edtRoba;
    QLineEdit* edtKolicina;
    QTableWidget* grdUnos;
    QPushButton* btnDodaj;
    QPushButton* btnObrisi;
    QPushButton* btnZatvori;

    // The pieces entered (rows with a number).
    int DajBrojUpisanih() const;
    void btnDodajClick();
    void btnZatvoriClick();
    // Escape and the window's close button close as "&Zatvori" does: what was entered is written.
    void reject() override;

private:
    framework::TfrmInheritZaglavljaStavkeOsnova& owner_;
};

// Opens the dialog for the form's current item: refused while the item is being written.
bool OtvoriUnosSerijskihBrojeva(framework::TfrmInheritZaglavljaStavkeOsnova& forma);

} // namespace documents
