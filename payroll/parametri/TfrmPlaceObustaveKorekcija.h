#pragma once

// "Plaće - Korekcija obustava": a correction of a deduction line's balance, recorded as a row of
// the deduction turnover with its date and amount.

#include <QDialog>

class QDateEdit;
class QLineEdit;

namespace ado {
class TADOConnection;
}

namespace payroll::parametri {

// Records the correction of the deduction line; answers the new row's ID.
QString ZapisiKorekciju(ado::TADOConnection& conn, const QString& djelatnikObustaveID, const QDate& datum,
                        const QString& iznos);

class TfrmPlaceObustaveKorekcija : public QDialog {
    Q_OBJECT
public:
    TfrmPlaceObustaveKorekcija(QWidget* owner, ado::TADOConnection& conn, const QString& djelatnikObustaveID,
                               const QString& obustava, const QString& djelatnik);

    QDateEdit* edtDatum;
    QLineEdit* edtIznos;
    void btnPrikaziClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TADOConnection& conn_;
    QString stavka_;
};

} // namespace payroll::parametri
