#pragma once

#include "crafts/ZatvaranjeRacuna.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace crafts {

class TfrmObrtniciKnjizenje;

// "Knjigovodstvo obrtnika - Zatvaranje računa": the open invoice items the posting screen's
// current payment item can close (its partner and account, debit documents, the posting year).
// Moving to one proposes its open credit as the payment's debit and its open debit as the
// payment's credit; "&Potvrdi" writes them and the invoice's description into the item, posts it
// and has the screen match the two items.
class TfrmObrtniciZatvaranjeRacuna : public QDialog {
    Q_OBJECT
public:
    TfrmObrtniciZatvaranjeRacuna(TfrmObrtniciKnjizenje* owner, std::vector<OtvorenaStavka> stavke);

    QTableWidget* grdStavke;
    QLineEdit *edtDugovni, *edtPotrazni;
    QPushButton *btnPotvrdi, *btnOdustani;

    const std::vector<OtvorenaStavka>& Stavke() const { return stavke_; }
    void btnPotvrdiClick();

private:
    void redPromijenjen();

    TfrmObrtniciKnjizenje* knjizenje_;
    std::vector<OtvorenaStavka> stavke_;
};

} // namespace crafts
