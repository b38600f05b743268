#pragma once

#include "framework/ModalResult.h"

class QLabel;
class QPushButton;

namespace ado {
class TDataSource;
}
namespace framework {
class TDBGrid;
}

namespace sales::ispis {

// "Pregled stanja": the stock of one goods item per business unit with its total. The opener
// binds its per-unit data set (PoslovnaJedinica, Stanje) and its total data set (Stanje), then
// shows the dialog modally.
class TfrmFakturiranjePregledStanja : public framework::TModalDialog {
public:
    explicit TfrmFakturiranjePregledStanja(QWidget* owner = nullptr);

    framework::TDBGrid* grdMain;
    QLabel* dbtUkupno;
    QPushButton* btnZatvori;

    void PostaviPodatke(ado::TDataSource* poJedinicama, ado::TDataSource* ukupno);

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TDataSource* ukupno_ = nullptr;
};

} // namespace sales::ispis
