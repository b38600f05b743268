#pragma once

#include "framework/ModalResult.h"
#include "goods/nabava/PozicijeStavke.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace framework {
class TfrmInheritZaglavljaStavkeOsnova;
}

namespace goods::nabava {

// "Unos pozicija": the storage positions of the owner form's current item with the quantity put
// at each (PozicijeStavke). "&Zatvori" compares the total with the item's quantity, writes the
// rows at once and, on an input document, makes the position holding the most pieces the goods'
// initial one.
class TfrmNabavaUnosPozicija : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmNabavaUnosPozicija(framework::TfrmInheritZaglavljaStavkeOsnova& owner);

    QString stavkaID;
    QLineEdit* edtRoba;
    QLineEdit* edtKolicina;
    QTableWidget* grdUnos;
    QPushButton* btnDodaj;
    QPushButton* btnObrisi;
    QPushButton* btnZatvori;

    // The owner's item column for "Roba" or "Kolicina" by its module (empty without a mapping).
    QString DajNazivKolone(const QString& rijec) const;
    int DajBrojUpisanih() const;
    // A new row: the quantity still to be placed, or 0.
    void btnDodajClick();
    void btnZatvoriClick();
    // Escape and the window's close button close as "&Zatvori" does: what was entered is written.
    void reject() override;
    QList<RedPozicije> Redovi() const;
    void PostaviRed(int red, const QString& pozicija, double kolicina);

private:
    void dodajRed(const RedPozicije& r);
    framework::TfrmInheritZaglavljaStavkeOsnova& owner_;
    QList<Pozicija> pozicije_;
};

// Opens the dialog for the form's current item; refused while the item is being written.
bool OtvoriUnosPozicija(framework::TfrmInheritZaglavljaStavkeOsnova& forma);

} // namespace goods::nabava
