#pragma once

#include "ledger/neprofitno/TfrmNeprofitnoIspis.h"

class QComboBox;
class QLineEdit;

namespace ledger::neprofitno {

// "Neprofitno knjigovodstvo - Lista temeljnica": the vouchers of one kind ("Dokument:") whose
// numbers lie from "Od broja:" to "Do broja:" in the user's posting year, item by item with a sum
// per voucher (ledger::izvjestaji::ListaTemeljnica over the non-profit tables). No period: "Do
// broja:" follows the kind chosen with its highest number; numbers that are not whole numbers
// stop the run without a word.
class TfrmNeprofitnoIspisListaTemeljnica : public TfrmNeprofitnoIspis {
    Q_OBJECT
public:
    explicit TfrmNeprofitnoIspisListaTemeljnica(QWidget* owner);

    QComboBox* leDokument;
    QLineEdit *edtOdBroja, *edtDoBroja;

    void FormShow() override;
    // "Do broja:" := the highest number of the chosen kind's vouchers of the entity (all years).
    void PostaviNajveciBroj();

protected:
    void Prikazi() override;
};

} // namespace ledger::neprofitno
