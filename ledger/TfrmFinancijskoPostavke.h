#pragma once

// "Financijsko knjigovodstvo - Postavke": the database user's own row of the ledger settings
// (made empty on first opening): the posting year and periods, the display period, the default
// books and documents, the accounts of the year-end closings, of paid and unpaid R2 and import
// invoices, own consumption, compensations, contracts and credits.

#include "framework/PoljaPostavki.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace ledger {

// Every page of the settings with its fields.
const QList<framework::StranicaPostavki>& StranicePostavki();

class TfrmFinancijskoPostavke : public QDialog {
    Q_OBJECT
public:
    TfrmFinancijskoPostavke(QWidget* owner, ado::TADOConnection& conn);

    QTabWidget* pcPostavke = nullptr;
    QSpinBox* updGodina = nullptr;
    // The row's condition ("UserID = <uid>").
    QString Uvjet() const;
    // Typing a year moves the posting period to that whole year.
    void edtGodinaChange();
    // The spinner inside 1900-2100 sets the year and both periods to that year.
    void updGodinaClick(int godina);
    void btnPotvrdiClick();

private:
    QLineEdit* polje(const char* stupac) const;
    QDateEdit* datum(const char* stupac) const;
    ado::TADOConnection& conn_;
    int uid_;
    QList<framework::PoljePostavke> polja_;
};

} // namespace ledger
