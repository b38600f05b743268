#pragma once

#include "framework/TfrmInheritForm.h"
#include "ledger/izvjestaji/Filteri.h"

class QPushButton;
class QVBoxLayout;

namespace framework {
class TKWDateEdit;
}

namespace ledger::neprofitno {

// What the non-profit ledger's report forms share: the group "&Period:" ("Od datuma:" = the
// posting period's start, "Do datuma:" = today within the posting period, else its end), the
// buttons "&Prikaži" (disabled while the report runs) and "&Zatvori", and the period's check.
class TfrmNeprofitnoIspis : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // knjiga: the ledger the form reports on (the craftsmen's books take the same forms).
    TfrmNeprofitnoIspis(QWidget* owner, const QString& naziv, const Knjiga& knjiga = Neprofitno());

    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;

protected:
    // The report's run after "&Prikaži".
    virtual void Prikazi() = 0;
    // "Period nije ispravno upisan." for an empty or reversed period (focus "Od datuma:").
    bool ProvjeriPeriod();
    // The report's filters of the form: the entity, the period, the home currency of its end.
    izvjestaji::Filteri FilteriPerioda() const;
    // Where a form adds its own groups, between the period and the buttons.
    QVBoxLayout* Sadrzaj = nullptr;
    const Knjiga& Knjiga_;
};

} // namespace ledger::neprofitno
