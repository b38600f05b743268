#pragma once

// "Prodaja - Postavke": the logged-in user's sales settings row (FakturiranjePostavke), its
// working period, the defaults of new sales documents, the number of printed copies and the
// posting rules of issued invoices, as pages of settings fields. The row is made on the
// user's first opening; "&Potvrdi" saves it and closes, "&Odustani" closes without saving.

#include "framework/PoljaPostavki.h"
#include "framework/TfrmInheritForm.h"

#include <QDate>

class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace sales {

// The pages of the settings, as data. A ledger's page is left out while its tables are not
// in the database.
QList<framework::StranicaPostavki> StranicePostavkiProdaje(ado::TADOConnection& conn);

// The condition selecting the connected user's row; the row is inserted with only its user
// when there is none yet.
QString RedakPostavkiProdaje(ado::TADOConnection& conn);

// The period of the buttons beside "Od datuma:": "D" today, "J" yesterday, "G" the whole year
// of the stored start, "T" the whole current year.
std::pair<QDate, QDate> PeriodPostavki(QChar gumb, const QDate& danas, const QDate& spremljeniPocetak);

class TfrmFakturiranjePostavke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjePostavke(QWidget* owner, ado::TADOConnection& conn);

    QTabWidget* pcPostavke;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnPotvrdiClick();
    void btnOpisPlacanjaClick();
    void postaviPeriod(QChar gumb);

private:
    ado::TADOConnection& conn_;
    QList<framework::PoljePostavke> polja_;
    QString redak_;
    QDate spremljeniPocetak_;
};

} // namespace sales
