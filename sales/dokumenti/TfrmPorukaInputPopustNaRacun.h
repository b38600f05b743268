#pragma once

#include "sales/dokumenti/PravilaGotovinskogRacuna.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sales::dokumenti {

// "UNOS POPUSTA NA RAČUN": one percentage and which items take it (all, those without a discount,
// or the discounts cancelled). "&Potvrdi" refuses a 0 for the first two kinds.
class TfrmPorukaInputPopustNaRacun : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPorukaInputPopustNaRacun(QWidget* owner);

    QLabel* labPoruka;
    QLineEdit* edtPoruka;
    QRadioButton* rbVrstaNaCijeliRacun;
    QRadioButton* rbVrstaNaStavkeBezPopusta;
    QRadioButton* rbVrstaPonistiPopust;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    // The typed percentage with its thousands separators dropped; 0 when it is not a number.
    long double Postotak() const;
    VrstaPopustaNaRacun Vrsta() const;
    void btnPotvrdiClick();
};

} // namespace sales::dokumenti
