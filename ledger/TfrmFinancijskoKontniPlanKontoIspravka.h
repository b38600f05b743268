#pragma once

// The correction account of one account of a ledger's chart (caption "Konto ispravka"), opened
// from an overview's "Ispravak" column: the account's correction row is edited in the column the
// overview names, or a new one is made for it, and saved on "&Potvrdi" (also without a correction
// account); the overview's list is then read again on the same account. The account itself is
// refused as its own correction account. The general ledger's chart by default; the non-profit
// chart names its own tables and one column per statement.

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

// Where a ledger keeps its chart and the accounts' correction rows.
struct IspravakKonta {
    QString kontniPlan = QStringLiteral("KontniPlan");
    QString veze = QStringLiteral("KontniPlanKontaIspravka");
    QString polje = QStringLiteral("KontoIspravkaID");
};

class TfrmFinancijskoKontniPlanKontoIspravka : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // qPregledKonta: the overview list read again after a save (may be nullptr).
    TfrmFinancijskoKontniPlanKontoIspravka(QWidget* owner, ado::TADOConnection& conn, const QString& kontoID,
                                           const IspravakKonta& gdje = {},
                                           ado::TADOQuery* qPregledKonta = nullptr);

    QString KontoID, Polje;
    ado::TADOQuery* qPregledKonta = nullptr;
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
