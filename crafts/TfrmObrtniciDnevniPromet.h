#pragma once

#include "ledger/pdv/TfrmKnjigaIRA.h"

namespace crafts {

// "Knjiga dnevnih prometa": the outgoing-invoice entry of a craftsman's item in a book of daily
// turnover (the books described "BLA"). A confirmed row also writes the item's receipt into the
// book of receipts and expenses: its cash receipt is the row's total and its VAT the sum of the
// row's six taxes, in the one entry of the item (made in "Knjiga primitaka i izdataka" when the
// item has none, changed when it has), linked with the row. The three are written together: a
// failure of one leaves none written and the dialog open, and without the book "Knjiga primitaka
// i izdataka" the row is refused.
class TfrmObrtniciDnevniPromet : public ledger::pdv::TfrmKnjigaIRA {
    Q_OBJECT
public:
    explicit TfrmObrtniciDnevniPromet(QWidget* owner);

    // The dialog of the item prepared (its row or a new one), nullptr after its message.
    static TfrmObrtniciDnevniPromet* Pripremi(QWidget* owner, const QString& stavkaID);

protected:
    // A new row's total is the item's debit, whatever its account's description.
    void PopuniNoviRed(const ledger::pdv::StavkaKnjige& s) override;
    QString UpisiRed() override;
};

} // namespace crafts
