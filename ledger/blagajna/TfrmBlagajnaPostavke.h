#pragma once

// "Postavke" of the main cash desk: the logged-in user's row of BlagajnaPostavke (posting year,
// default cash desk and the posting rules into the general and the non-profit ledger) as pages
// of settings fields. The row is made on the user's first opening; "&Potvrdi" saves it and
// closes, "&Odustani" closes and leaves the stored row as it was.

#include "framework/PoljaPostavki.h"
#include "framework/TfrmInheritForm.h"

class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace ledger::blagajna {

// The pages of the settings, as data.
QList<framework::StranicaPostavki> StranicePostavkiBlagajne();

class TfrmBlagajnaPostavke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmBlagajnaPostavke(QWidget* owner, ado::TADOConnection& conn);

    QTabWidget* pcPostavke;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnPotvrdiClick();

private:
    ado::TADOConnection& conn_;
    QList<framework::PoljePostavke> polja_;
    QString redak_;
};

} // namespace ledger::blagajna
