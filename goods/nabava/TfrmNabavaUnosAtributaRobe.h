#pragma once

#include "framework/ModalResult.h"
#include "goods/nabava/AtributiStavke.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace framework {
class TfrmInheritZaglavljaStavkeOsnova;
}

namespace goods::nabava {

// "Unos atributa robe": the attribute, value, quantity and description rows of the owner form's
// current item (AtributiStavke). An item without rows is filled from the initial quantities of
// its classifier's mandatory attributes; "&Zatvori" compares the total with the item's quantity
// and writes the rows at once.
class TfrmNabavaUnosAtributaRobe : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmNabavaUnosAtributaRobe(framework::TfrmInheritZaglavljaStavkeOsnova& owner);

    QString stavkaID, robaID, klasifikatorID;
    QLineEdit* edtRoba;
    QLineEdit* edtKolicina;
    QTableWidget* grdUnos;
    QPushButton* btnInicijaliziraj;
    QPushButton* btnDodaj;
    QPushButton* btnObrisi;
    QPushButton* btnZatvori;

    // Why attributes cannot be entered ("- ..." lines); empty when the dialog can be used.
    QString Razlozi;
    // The owner's item column for "Roba" or "Kolicina" by its module (empty without a mapping).
    QString DajNazivKolone(const QString& rijec) const;
    int DajBrojUpisanih() const;
    // The initial fill; with poruke the reasons it cannot run are shown.
    void ObaviInicijalniUpis(bool poruke);
    // "Inicijaliziraj": the initial fill with its messages.
    void btnInicijalizirajClick();
    // A new row by hand: the quantity still missing to the item's, or 0.
    void btnDodajClick();
    void btnZatvoriClick();
    // Escape and the window's close button close as "&Zatvori" does: what was entered is written.
    void reject() override;
    QList<RedAtributa> Redovi() const;
    // Fills a row's attribute and value by their names (as the user picks them).
    void PostaviRed(int red, const QString& atribut, const QString& vrijednost, double kolicina);

private:
    void dodajRed(const RedAtributa& r);
    void napuniVrijednosti(int red, const QString& vrijednostID);
    double kolicinaStavke() const;
    framework::TfrmInheritZaglavljaStavkeOsnova& owner_;
    QList<Izbor> atributi_;
    bool imaObaveznih_ = false;
};

// Opens the dialog for the form's current item: refused while the item is being written, closed
// at once with its reasons when the goods has no attributes or values.
bool OtvoriUnosAtributaRobe(framework::TfrmInheritZaglavljaStavkeOsnova& forma);

} // namespace goods::nabava
