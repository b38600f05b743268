#pragma once

// "Konto ispravka": one value-adjustment link of an account of the non-profit chart, opened from
// the "Ispravak" column of an overview page of the chart. The account's link row is edited in the
// column the page names (a new row is made for an account without one) and saved on "&Potvrdi";
// the page's list is then read again on the same account. The account itself is refused as its
// own value-adjustment account, as the chart's card refuses it.

#include "framework/TfrmInheritForm.h"

class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TKWLookupEdit;
}

namespace ledger::neprofitno {

class TfrmNeprofitnoKontniPlanKontoIspravka : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // polje: the link column ("KontoIspravkaObrazacPrRasNpfID" ...); qPregledKonta: the overview
    // list read again after a save (may be nullptr).
    TfrmNeprofitnoKontniPlanKontoIspravka(QWidget* owner, ado::TADOConnection& conn, const QString& kontoID,
                                          const QString& polje, ado::TADOQuery* qPregledKonta);

    QString KontoID, Polje;
    ado::TADOQuery* qPregledKonta = nullptr;
    ado::TADOQuery* qIspravka = nullptr;
    ado::TDataSource* dsIspravka = nullptr;
    framework::TKWLookupEdit* edtKontoIspravka = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnOdustani = nullptr;

    // Opens the account's link row in edit, or a new one for it.
    void Pripremi();
    void btnPotvrdiClick();
    void btnOdustaniClick();
};

} // namespace ledger::neprofitno
