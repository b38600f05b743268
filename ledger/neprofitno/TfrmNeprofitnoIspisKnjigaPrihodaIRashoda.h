#pragma once

#include "framework/TfrmInheritForm.h"

class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::neprofitno {

// "Neprofitno knjigovodstvo - Knjiga prihoda i rashoda": the period (within one year, the posting
// period's start and today or its end offered) and "&Prikaži", which checks the period and the bank
// and cash accounts of the settings (offering the settings form while one is missing) and shows the
// book (ledger::izvjestaji::KnjigaPrihodaIRashoda) in the report viewer.
class TfrmNeprofitnoIspisKnjigaPrihodaIRashoda : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNeprofitnoIspisKnjigaPrihodaIRashoda(QWidget* owner);

    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();

private:
    // The account of a settings column, asking to define it (the settings form) while it is empty;
    // empty when the user declines.
    QString kontoPostavke(const QString& stupac, const QString& pitanje);
};

} // namespace ledger::neprofitno
