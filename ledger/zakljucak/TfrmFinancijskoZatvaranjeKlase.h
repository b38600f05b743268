#pragma once

#include "framework/ModalResult.h"

class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::zakljucak {

// The closing dialog of one class, as both classes share it: "&Period:" (from, to) and
// "&Temeljnica:" (the voucher's date); "&Potvrdi" runs ZatvoriKlasu and stays open.
class TfrmFinancijskoZatvaranjeKlase : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmFinancijskoZatvaranjeKlase(QWidget* owner, int klasa);

    const int Klasa;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma, *dtpNaDatum;
    QPushButton *btnPotvrdi, *btnZatvori;

    void FormShow();
    void btnPotvrdiClick();
};

// "Financijsko knjigovodstvo - Zatvaranje klase 7"
class TfrmFinancijskoZatvaranjeKlase7 : public TfrmFinancijskoZatvaranjeKlase {
    Q_OBJECT
public:
    explicit TfrmFinancijskoZatvaranjeKlase7(QWidget* owner) : TfrmFinancijskoZatvaranjeKlase(owner, 7) {}
};

// "Financijsko knjigovodstvo - Zatvaranje klase 4"
class TfrmFinancijskoZatvaranjeKlase4 : public TfrmFinancijskoZatvaranjeKlase {
    Q_OBJECT
public:
    explicit TfrmFinancijskoZatvaranjeKlase4(QWidget* owner) : TfrmFinancijskoZatvaranjeKlase(owner, 4) {}
};

} // namespace ledger::zakljucak
