#pragma once

#include "framework/ModalResult.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace framework {
class TKWDateEdit;
}

namespace ledger::knjizenje {

// "Filtriranje": the journal's voucher list filtered on the client by date, number and
// status, or to the vouchers without status. The dates start at the posting period.
class TfrmFinancijskoFiltriraj : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmFinancijskoFiltriraj(QWidget* owner, ado::TADOConnection& conn, ado::TDataSet& zaglavlja,
                             const QDate& od, const QDate& do_);

    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QLineEdit* edtBroj;
    QComboBox* leStatusOznaka; // the status's letter, with its name beside it
    QLineEdit* leStatusNaziv;
    QCheckBox* cbBezStatusa;
    QPushButton *btnFiltriraj, *btnZatvori;

    void btnFiltrirajClick();
    // The filter of the chosen criteria (empty: none).
    QString Uvjet() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ado::TDataSet& zaglavlja_;
};

} // namespace ledger::knjizenje
