#pragma once

#include "ledger/neprofitno/TfrmNeprofitnoIspis.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ledger::neprofitno {

// "Neprofitno knjigovodstvo - Knjiga izlaznih računa (v.2011.01)" and "... - Knjiga ulaznih
// računa (v.2011.01)": the period, the VAT book of that kind (the user's default IRA or URA book
// first), "Ispis iznosa ZA PRIJENOS na kraju svake stranice" with the rows per A4 page;
// "&Prikaži" shows the book (ledger::izvjestaji::KnjigaPDV2011).
class TfrmNeprofitnoIspisKnjigaPDV : public TfrmNeprofitnoIspis {
    Q_OBJECT
public:
    // ulazna: the book of received invoices ("leKnjigaURA"), else of issued ones ("leKnjigaIRA").
    TfrmNeprofitnoIspisKnjigaPDV(QWidget* owner, bool ulazna);

    QComboBox* leKnjiga;
    QCheckBox* cbZaPrijenos;
    QLineEdit* edtIspisPortretBrojStavki;

    void FormShow() override;

protected:
    void Prikazi() override;

private:
    bool ulazna_;
};

} // namespace ledger::neprofitno
