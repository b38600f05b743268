#pragma once

// The correction account of one account of the chart (caption "Konto ispravka"), opened from
// the overview's "Ispravak" column: the account's correction row is edited, or a new one is
// made for it, and saved on "&Potvrdi" (also without a correction account); the account
// itself is refused as its own correction account.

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

namespace ledger {

class TfrmFinancijskoKontniPlanKontoIspravka : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoKontniPlanKontoIspravka(QWidget* owner, ado::TADOConnection& conn, const QString& kontoID);

    QString KontoID;
    ado::TADOQuery* qIspravka = nullptr;
    ado::TDataSource* dsIspravka = nullptr;
    framework::TKWLookupEdit* edtKontoIspravka = nullptr;
    QPushButton* btnPotvrdi = nullptr;
    QPushButton* btnOdustani = nullptr;

    // Opens the account's correction row in edit, or a new one for it.
    void Pripremi();
    // Saves the row and closes; the account itself as its correction account keeps it open.
    void btnPotvrdiClick();
    void btnOdustaniClick();
};

} // namespace ledger
