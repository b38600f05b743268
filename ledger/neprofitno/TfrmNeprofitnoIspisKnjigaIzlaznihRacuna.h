#pragma once

#include "ledger/neprofitno/TfrmNeprofitnoIspis.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ledger::neprofitno {

// "Neprofitno knjigovodstvo - Knjiga izlaznih računa (v.2011.01)": the period, the book of issued
// invoices (the user's default IRA book first), "Ispis iznosa ZA PRIJENOS na kraju svake
// stranice" with the rows per A4 page; "&Prikaži" shows the book
// (ledger::izvjestaji::KnjigaIRA2011).
class TfrmNeprofitnoIspisKnjigaIzlaznihRacuna : public TfrmNeprofitnoIspis {
    Q_OBJECT
public:
    explicit TfrmNeprofitnoIspisKnjigaIzlaznihRacuna(QWidget* owner);

    QComboBox* leKnjigaIRA;
    QCheckBox* cbZaPrijenos;
    QLineEdit* edtIspisPortretBrojStavki;

    void FormShow() override;

protected:
    void Prikazi() override;
};

} // namespace ledger::neprofitno
