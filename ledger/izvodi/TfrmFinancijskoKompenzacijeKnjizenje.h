#pragma once

#include "framework/ModalResult.h"

class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::izvodi {

class TfrmFinancijskoKompenzacije;

// "Financijsko knjigovodstvo - Kompenzacije - Knjiženje": the posting date (today at first);
// "&Potvrdi" checks the settings, the date and the posting period and posts the compensation
// window's current compensation (ProknjiziKompenzaciju), closing with OK whatever the outcome.
class TfrmFinancijskoKompenzacijeKnjizenje : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmFinancijskoKompenzacijeKnjizenje(TfrmFinancijskoKompenzacije* owner);

    framework::TKWDateEdit* dtpDatumKnjizenja;
    QPushButton *btnPrikazi, *btnZatvori;

    void btnPrikaziClick();

private:
    // The compensation document of the user's settings; empty when it is not set.
    QString dokument() const;
    TfrmFinancijskoKompenzacije* forma_;
};

} // namespace ledger::izvodi
