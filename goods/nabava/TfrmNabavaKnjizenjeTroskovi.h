#pragma once

#include "framework/ModalResult.h"

#include <memory>

class QKeyEvent;
class QLineEdit;

namespace ado {
class TDataSource;
}

namespace framework {
class TDBEdit;
}

namespace goods::nabava {

// "Nabava - Knjiženje - Troškovi": the eight dependent costs of the header or of the current
// item as percent, price and (for an item) amount, bound to the opener's data source; what a
// change does is the business of the fields' change rules. "&Zatvori", F12 or Page Down closes.
class TfrmNabavaKnjizenjeTroskovi : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmNabavaKnjizenjeTroskovi(QWidget* owner, ado::TDataSource* ds, bool sIznosima);
    ~TfrmNabavaKnjizenjeTroskovi() override;

    // The edit of a kind's field ("TCarinaIznos"); null when the dialog does not show it.
    framework::TDBEdit* edit(const QString& polje) const;
    // "Ukupno:": the sums over the eight kinds (`TUkupnoPosto`, `TUkupnoCijena`, `TUkupnoIznos`),
    // read-only and skipped by Tab, following every change of a cost.
    QLineEdit* TUkupno[3] = {nullptr, nullptr, nullptr};
    void IzracunajUkupno();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Every written cost field recomputes the sums.
    struct Promjene;
    std::unique_ptr<Promjene> promjene_;
    ado::TDataSource* ds_;
    int stupaca_;
};

} // namespace goods::nabava
