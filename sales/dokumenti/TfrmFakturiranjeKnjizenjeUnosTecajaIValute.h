#pragma once

#include "framework/ModalResult.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace ado {
class TDataSet;
class TDataSource;
} // namespace ado

namespace framework {
class TDBEdit;
}

namespace sales::dokumenti {

// "Tečaj": the foreign amount, its currency and the rate of the caller's current row, typed
// straight into it (the caller's own field rules follow). From the header (PozivIzZaglavlja)
// the columns of the whole document's amount and only currency and rate are shown; from an
// item its purchase price in the currency and the resulting price. "&Potvrdi" only closes.
class TfrmFakturiranjeKnjizenjeUnosTecajaIValute : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeKnjizenjeUnosTecajaIValute(ado::TDataSet& red, bool PozivIzZaglavlja,
                                               QWidget* owner = nullptr);
    ~TfrmFakturiranjeKnjizenjeUnosTecajaIValute() override;

    const bool PozivIzZaglavlja;
    framework::TDBEdit* dbeIznosUStranojValuti;
    QComboBox* cmbValuta;
    framework::TDBEdit* dbeTecaj;
    framework::TDBEdit* dbeIznos;
    QLabel* lblIznosUStranojValuti;
    QLabel* lblIznos;
    QPushButton* btnPotvrdi;

    // The column names bound for the caller: amount in the currency, currency, rate, amount.
    static QStringList Stupci(bool izZaglavlja);

private:
    ado::TDataSet& red_;
    std::unique_ptr<ado::TDataSource> ds_;
};

} // namespace sales::dokumenti
