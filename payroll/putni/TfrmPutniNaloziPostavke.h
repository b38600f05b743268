#pragma once

// "Putni nalozi - Postavke": the defaults of a new travel order (currency, issuer, vehicle, place
// of issue, per-diem kind) and the posting year with its period. The settings are a history: each
// confirmation adds a new row that starts as a copy of the one in force, and readers take the
// newest row.

#include "framework/TfrmInheritForm.h"

class QPushButton;
class QSpinBox;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBEdit;
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace payroll::putni {

class TfrmPutniNaloziPostavke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPutniNaloziPostavke(QWidget* owner, const QString& radnaOrganizacijaID);

    ado::TADOQuery* qPostavke;
    ado::TDataSource* dsPostavke;
    framework::TKWLookupEdit* leValuta;
    // The issuer by first name and surname: two lookup edits over one list and one key, either
    // found by its own name and filling the other.
    framework::TKWLookupEdit* leNalogIzdao;
    framework::TKWLookupEdit* leNalogIzdaoPrezime;
    framework::TKWLookupEdit* leVozilo;
    framework::TKWLookupEdit* leMjestoIzdavanja;
    framework::TKWLookupEdit* leOznakaDnevnice;
    framework::TKWDateEdit* meOdDatuma;
    framework::TKWDateEdit* meDoDatuma;
    framework::TDBEdit* edtGodina;
    QSpinBox* udGodina;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void FormShow() override;
    void btnPotvrdiClick();
    // The year's period: 1 January to 31 December of the year (only strictly between 1900 and
    // 2100 for the up-down control).
    void PostaviGodinu(int godina);
    void edtGodinaExit();

private:
    QString ro_;
};

} // namespace payroll::putni
