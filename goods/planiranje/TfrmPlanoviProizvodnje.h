#pragma once

#include "goods/planiranje/TfrmParametriPlaniranja.h"

class QComboBox;
class QLineEdit;

namespace framework {
class TDBGrid;
}

namespace goods::planiranje {

// What a plan lists and lets the user plan: the list (headers or items of the orders to production),
// its order, the planning columns edited under the grid, and whether it filters by work period and
// work place (the work plan) or by delivery period (the delivery plan).
struct OpisPlana {
    const char* objekt;
    const char* naslov;
    const char* upit;
    const char* poredak;
    bool planRada;
};

// A plan window over the orders of the user's production period: the filter panel ("Poslovna
// jedinica:", "Dokument:", the periods, "Kupac:", "Datum:", "Dan:", "Broj:"), the list read by
// "&Prikaži", its planning columns written straight into the order rows, "&Otvori dokument".
class TfrmPlanProizvodnje : public TfrmParametriPlaniranja {
    Q_OBJECT
public:
    TfrmPlanProizvodnje(QWidget* owner, const OpisPlana& opis);

    ado::TADOQuery* qLista;
    ado::TDataSource* dsLista;
    framework::TDBGrid* grdMain;
    framework::TKWLookupEdit* lePoslovniPartner;
    framework::TKWLookupEdit* lePeriodRadaOznaka = nullptr;
    framework::TKWLookupEdit* lePeriodRadaNaziv = nullptr;
    framework::TKWLookupEdit* leRadnoMjestoOznaka = nullptr;
    framework::TKWLookupEdit* leRadnoMjestoNaziv = nullptr;
    framework::TKWDateEdit* dtpDatum;
    QComboBox* lstDan;
    QLineEdit* edtBroj;
    QPushButton* btnOtvoriDokument;

    void btnPrikaziClick() override;
    void btnOtvoriDokumentClick();

private:
    OpisPlana opis_;
};

class TfrmProizvodnjaPlanDostave : public TfrmPlanProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaPlanDostave(QWidget* owner);
};

class TfrmProizvodnjaPlanRada : public TfrmPlanProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaPlanRada(QWidget* owner);
};

} // namespace goods::planiranje
