#pragma once

// "POS - Unos atributa robe": the split of the current item's quantity over attribute values
// of its goods, in a grid of attribute, value, quantity and description. At opening an item
// without rows gets the proposal of AtributiStavke; rows are written into the till's attribute
// table as they are completed, and closing asks when the split does not add up.

#include "pos/dijalozi/AtributiStavke.h"
#include "pos/dijalozi/TPOSDijalog.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace ado {
class TADOConnection;
}

namespace pos::dijalozi {

class TfrmPOSUnosAtributaRobe : public TPOSDijalog {
    Q_OBJECT
public:
    // `nazivTablice`: the till's attribute table; `stavka`: the current item (its goods'
    // classifier is looked up here).
    TfrmPOSUnosAtributaRobe(QWidget* owner, ado::TADOConnection& conn, const QString& nazivTablice,
                            const StavkaAtributa& stavka, const QString& nazivRobe);

    QLabel* labRoba;
    QLabel* labKolicina;
    QTableWidget* grdAtributi;
    QPushButton* btnDodaj;
    QPushButton* btnObrisi;
    QPushButton* btnInicijaliziraj;
    QPushButton* btnZatvori;

    // The reasons it cannot open ("Ne možete unositi atribute:"); empty when it can. Also
    // runs the initial write for an item without rows.
    QString Pripremi();
    void ObaviInicijalniUpis(bool sPorukama);
    int DajBrojUpisanih() const;
    void DodajRed();
    void ObrisiRed();
    void btnZatvoriClick();

    // Row columns of the grid.
    enum { kAtribut = 0, kVrijednost = 1, kKolicina = 2, kOpis = 3 };

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ucitajRedove();
    void postaviVrijednosti(int red);
    void dodajRed();
    void redPromijenjen(int red);
    // Stores the row being added; false (the row dropped after the message) when its attribute
    // or value is missing.
    bool spremiNoviRed();
    ado::TADOConnection& conn_;

public:
    QString FNazivTabliceAtributa;

private:
    StavkaAtributa stavka_;
    bool pripremljen_ = false;
    bool puni_ = false;
    int noviRed_ = -1;
};

} // namespace pos::dijalozi
