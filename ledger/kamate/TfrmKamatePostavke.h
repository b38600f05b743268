#pragma once

// "Kamte - Postavke": the logged-in user's row of KamatePostavke, the period in which
// calculations may be dated and the period whose calculations are listed. The row is made (and
// saved) on the user's first opening; "&Potvrdi" saves and closes, "&Odustani" closes and keeps
// the stored row.

#include "framework/PoljaPostavki.h"
#include "framework/TfrmInheritForm.h"

class QPushButton;

namespace ado {
class TADOConnection;
}

namespace ledger::kamate {

class TfrmKamatePostavke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmKamatePostavke(QWidget* owner, ado::TADOConnection& conn);

    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnPotvrdiClick();

private:
    ado::TADOConnection& conn_;
    QList<framework::PoljePostavke> polja_;
    QString redak_;
};

} // namespace ledger::kamate
