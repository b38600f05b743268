#pragma once

#include "framework/ModalResult.h"
#include "ledger/Knjige.h"

class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::zakljucak {

// The closing dialog of one class of a ledger, as every class shares it: "&Period:" (from, to)
// and "&Temeljnica:" (the voucher's date); "&Potvrdi" runs ZatvoriKlasu and stays open (the
// non-profit ledger's is done once its voucher is posted). Captioned with the ledger's module,
// whose rights and settings it takes.
class TfrmFinancijskoZatvaranjeKlase : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmFinancijskoZatvaranjeKlase(QWidget* owner, int klasa, const Knjiga& knjiga = Financijsko());

    const int Klasa;
    const Knjiga& Knjiga_;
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
