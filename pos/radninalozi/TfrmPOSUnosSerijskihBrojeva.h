#pragma once

// "Unos serijskih brojeva": the serial numbers of the current item of a receipt or work order
// being rung up. Rows are written as they are entered; on closing, a row left without a
// serial number is dropped, and a count other than the item's quantity is asked about.

#include "framework/ModalResult.h"
#include "pos/radninalozi/SerijskiBrojevi.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

class TfrmPOSUnosSerijskihBrojeva : public framework::TModalDialog {
    Q_OBJECT
public:
    // `radniNalog`: opened by a work-order till. The item: its ID, goods name and quantity.
    TfrmPOSUnosSerijskihBrojeva(QWidget* owner, ado::TADOConnection& conn, bool radniNalog,
                                const QString& nazivTabliceSerijskihBrojeva, const QString& stavkaID,
                                const QString& robaNaziv, double kolicina);

    QLabel* labRoba;
    QLabel* labKolicina;
    QTableWidget* grdUnos;
    QPushButton* btnDodaj;
    QPushButton* btnObrisi;
    QPushButton* btnZatvori;

    bool FRadniNalog = false;
    QString FNazivTabliceSerijskihBrojeva;
    QString stavkaID;
    int DajBrojUpisanih() const;
    // Closes unless the count differs from the quantity and the cashier wants to go on.
    void btnZatvoriClick();
    void Dodaj();
    void Obrisi();

private:
    void ucitaj();
    void spremiRed(int red);
    std::unique_ptr<SerijskiBrojeviStavke> brojevi_;
    double kolicina_ = 0;
    bool punjenje_ = false;
};

} // namespace pos::radninalozi
