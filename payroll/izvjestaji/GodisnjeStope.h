#pragma once

// The annual income-tax scales ("Godišnje porezne stope"): one row per year with up to five
// rates and the upper limits of their brackets, a registry on the code-list window. It opens
// only for a user with the right to change important master data; a new row proposes this year.

#include "masterdata/Sifarnici.h"

namespace payroll::izvjestaji {

const sales::Sifarnik& OpisGodisnjihStopa();

class TfrmPlacePoreziGodisnjeStope : public sales::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmPlacePoreziGodisnjeStope(QWidget* owner, const QString& modul);
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
};

// The annual tax of a base by the year's scale: bracket k runs from limit k-1 to limit k and is
// in use only with a limit above zero; the part above limit 4 is taxed at rate 5 when bracket 5
// is in use. Answers false when the year has no scale.
bool GodisnjiPorez(ado::TADOConnection& conn, int godina, double osnovica, double& porez);

} // namespace payroll::izvjestaji
