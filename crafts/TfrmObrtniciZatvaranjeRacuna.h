#pragma once

#include "crafts/ZatvaranjeRacuna.h"

#include <QDialog>
#include <functional>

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
    // The same choice for another owner: the chosen item and the amounts go to potvrda, which
    // answers whether the dialog closes.
    using Potvrda = std::function<bool(const OtvorenaStavka&, rtl::Currency, rtl::Currency)>;
    TfrmObrtniciZatvaranjeRacuna(QWidget* owner, std::vector<OtvorenaStavka> stavke, const QString& naslov,
                                 Potvrda potvrda);

    QTableWidget* grdStavke;
    QLineEdit *edtDugovni, *edtPotrazni;
    QPushButton *btnPotvrdi, *btnOdustani;

    const std::vector<OtvorenaStavka>& Stavke() const { return stavke_; }
    void btnPotvrdiClick();

private:
    void redPromijenjen();
    void izgradi(const QString& naslov);

    Potvrda potvrda_;
    std::vector<OtvorenaStavka> stavke_;
};

// "Knjigovodstvo obrtnika - Zatvaranje": the open invoice item a row of the book of receipts and
// expenses pays, chosen while the row is typed; the book fills the row from the choice.
class TfrmObrtniciZatvaranjeKPI : public TfrmObrtniciZatvaranjeRacuna {
    Q_OBJECT
public:
    TfrmObrtniciZatvaranjeKPI(QWidget* owner, std::vector<OtvorenaStavka> stavke, Potvrda potvrda);
};

} // namespace crafts
