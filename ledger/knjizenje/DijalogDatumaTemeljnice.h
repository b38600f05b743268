#pragma once

#include "framework/ModalResult.h"

#include <QDate>
#include <functional>

class QKeyEvent;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::knjizenje {

// A small fixed dialog that asks the date of a voucher made from the current one (the storno
// and the copy): "Datum:" starting at today, "&Potvrdi" (also F12 and Page Down) runs the
// command with the date and closes the dialog when it succeeded, "&Odustani" closes it.
class DijalogDatumaTemeljnice : public framework::TModalDialog {
    Q_OBJECT
public:
    DijalogDatumaTemeljnice(QWidget* owner, const QString& naslov, std::function<bool(const QDate&)> naredba);

    framework::TKWDateEdit* dtpDatum;
    QPushButton *btnPotvrdi, *btnOdustani;

    void btnPotvrdiClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<bool(const QDate&)> naredba_;
};

} // namespace ledger::knjizenje
