#pragma once

#include "framework/ModalResult.h"
#include "ledger/Knjige.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::zakljucak {

// "Otvaranje kartice poslovnog partnera": the period, all accounts or a range of account numbers,
// one partner or (for the database owner only) all; "&Potvrdi" asks and opens the card
// (OtvaranjeKartice), the dialog stays open.
class TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera : public framework::TModalDialog {
    Q_OBJECT
public:
    // Of the given ledger: its chart, its settings, its items and the right of its module.
    explicit TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera(QWidget* owner,
                                                              const Knjiga& knjiga = Financijsko());

    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QRadioButton *rbSvi, *rbOdDo, *rbPoslovniPartnerSvi, *rbPoslovniPartnerJedan;
    // "Način otvaranja:" of the craftsmen's books (hidden for the other ledgers).
    QRadioButton *rbOtvoriPojedinacne, *rbObrisiVeze;
    QComboBox *leOdKonta, *leDoKonta, *lePoslovniPartner;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow();
    void btnPrikaziClick();
    void rbSviClick();
    void rbOdDoClick();
    void rbPoslovniPartnerJedanClick();
    void rbPoslovniPartnerSviClick();

private:
    const Knjiga& knjiga_;
};

} // namespace ledger::zakljucak
