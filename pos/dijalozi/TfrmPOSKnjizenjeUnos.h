#pragma once

// "POS - Unos": one value of the current receipt item (quantity, price, amount or discount).
// The caller names the column, gives the value's text and reads it back after OK; a refused
// value (ProvjeriUnosVrijednosti) puts the text shown at opening back and keeps the dialog
// open, and Cancel leaves the value as it was.

#include "pos/dijalozi/PravilaUnosa.h"
#include "pos/dijalozi/TPOSDijalog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pos::dijalozi {

class TfrmPOSKnjizenjeUnos : public TPOSDijalog {
    Q_OBJECT
public:
    explicit TfrmPOSKnjizenjeUnos(QWidget* owner = nullptr);

    QLabel* labUnos;
    QLineEdit* dbeUnos;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    // The column, the goods' decimals and the user's storno limit; the rights checks.
    UnosVrijednostiStavke unos;
    bool& FRobaUnosUDecimalama = unos.robaUnosUDecimalama;
    bool& FNeDozvoliUnosKolicineUMinusu = unos.neDozvoliUnosKolicineUMinusu;

    // The caption, the item column and its text at opening (put back when refused).
    void Postavi(const QString& natpis, const QString& polje, const QString& tekst);
    // The value accepted by OK.
    double vrijednost = 0;

    void btnPotvrdiClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString zapamceniTekst_;
};

} // namespace pos::dijalozi
