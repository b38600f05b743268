#pragma once

// The purchase form's small modal dialogs: the extra texts of the header or of the item (one
// dialog described twice), the sales-discount calculator of the item's selling price, and the
// grain quantity of an item received by weight, and the quantity prompt of the price-change record.

#include "framework/ModalResult.h"
#include "goods/nabava/ProdajniRabat.h"
#include "goods/nabava/SusenjeZita.h"

#include <QStringList>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace ado {
class TDataSet;
class TDataSource;
} // namespace ado

namespace goods::nabava {

// "Nabava - Knjiženje - Dodatno" (the header's "Opis:" and "Napomena:") and "Nabava - Knjiženje
// - Stavke - Dodatno" (the item's "Datum usluge:", "Opis:", "Napomena:"), bound to the opener's data.
class TfrmNabavaKnjizenjeDodatno : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmNabavaKnjizenjeDodatno(QWidget* owner, ado::TDataSource* ds, bool stavke);
};

// "Nabava - Knjiženje - Stavke - Dodatno": the item's extra texts.
class TfrmNabavaKnjizenjeDodatnoStavke : public TfrmNabavaKnjizenjeDodatno {
    Q_OBJECT
public:
    TfrmNabavaKnjizenjeDodatnoStavke(QWidget* owner, ado::TDataSource* ds)
        : TfrmNabavaKnjizenjeDodatno(owner, ds, true) {}
};

// "Generiranje Zapisnika o promjeni cijena": the four lines and the quantity the record is
// written for, filled by the caller and read after OK.
class TfrmPorukaInputZapisnik : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmPorukaInputZapisnik(QWidget* owner);
    QLabel* lblRoba;
    QLineEdit* edtKolicina;
    // The quantity typed ("." thousands removed, "," the decimal mark); 0 when unreadable.
    long double Kolicina() const;
};

// "Unos prodajnog rabata": the selling price with VAT, the discount and the price after it.
class TfrmNabavaKnjizenjeUnosProdajniRabat : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmNabavaKnjizenjeUnosProdajniRabat(QWidget* owner, long double cijenaSPDVom, long double rabat);
    QLineEdit* edtCijenaSPDVom;
    QLineEdit* edtRabat;
    QLineEdit* edtCijenaSRabatom;
    // The selling price the dialog comes to.
    long double CijenaSPDVom() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ProdajniRabat procitaj() const;
    void prikazi(const ProdajniRabat& r);
};

// "SUŠENJE ŽITA - unos količine i kala" over the current item; cancelled, the item's six values
// return to what they were.
class TfrmNabavaKnjizenjeUnosUlazneKolicineZita : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmNabavaKnjizenjeUnosUlazneKolicineZita(QWidget* owner, ado::TDataSource* stavke,
                                              const SusenjeRobe& roba, long double kaloKodPovrata,
                                              const QString& jedinicaMjere);
    void IzracunajKolicinuZita();
    void done(int r) override;

private:
    ado::TDataSet& d_;
    SusenjeRobe roba_;
    KolicinaZita staro_;
    bool zatvoren_ = false;
};

} // namespace goods::nabava
