#pragma once

// "Postavke automatskog knjiženja": the defaults the automatic postings take for every user (the
// e-invoices, R2 and TPPO invoices, F1 receipts, the craftsmen's and non-profit rules for
// final-consumer invoices, the ERP import, goods receipts from e-invoices, web-shop orders and the
// livestock growth), the columns of the single rows of PostavkeOpce, PostavkeOpceERacuni and
// PostavkeOpceERP described as data. "&Potvrdi" saves the three rows, "&Odustani" drops the edits.

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace admin {

class TfrmPostavkeAutomatskogKnjizenja : public QDialog {
    Q_OBJECT
public:
    TfrmPostavkeAutomatskogKnjizenja(QWidget* owner, ado::TADOConnection& conn);

    // Saves the three rows; a row that fails is named with the reason and the others are saved.
    void btnPotvrdiClick();
    // "..." beside "Putanja: ": the picked folder of the ERP import.
    void btnPutanjaClick();
    // Picks a folder starting in the given one (empty: cancelled); unset, the folder dialog.
    std::function<QString(const QString& pocetak)> IzborMape;

    QTabWidget* stranice = nullptr;
    QLineEdit* edtPutanja = nullptr;
    QPushButton* btnPutanja = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnOdustani = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ado::TADOConnection& conn_;
    QWidget* lblRobaWebShop_ = nullptr;
};

} // namespace admin
