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
    // The currency by code and name, the issuer by first name and surname, the per diem by its
    // mark and name: two lookup edits over one list and one key each, either found by its own
    // text and filling the other.
    framework::TKWLookupEdit* leValuta;
    framework::TKWLookupEdit* leValutaNaziv;
    framework::TKWLookupEdit* leNalogIzdao;
    framework::TKWLookupEdit* leNalogIzdaoPrezime;
    framework::TKWLookupEdit* leVozilo;
    framework::TKWLookupEdit* leMjestoIzdavanja;
    framework::TKWLookupEdit* leOznakaDnevnice;
    framework::TKWLookupEdit* leNazivDnevnice;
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
