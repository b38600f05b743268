#pragma once

#include "framework/ModalResult.h"

class QKeyEvent;

namespace ado {
class TDataSource;
}

namespace framework {
class TDBEdit;
}

namespace purchasing {

// "Nabava - Knjiženje - Troškovi": the eight dependent costs of the header or of the current
// item as percent, price and (for an item) amount, bound to the opener's data source; what a
// change does is the business of the fields' change rules. "&Zatvori", F12 or Page Down closes.
class TfrmNabavaKnjizenjeTroskovi : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmNabavaKnjizenjeTroskovi(QWidget* owner, ado::TDataSource* ds, bool sIznosima);

    // The edit of a kind's field ("TCarinaIznos"); null when the dialog does not show it.
    framework::TDBEdit* edit(const QString& polje) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace purchasing
