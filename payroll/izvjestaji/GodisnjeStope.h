#pragma once

// The annual income-tax scales ("Godišnje porezne stope"): one row per year with up to five
// rates and the upper limits of their brackets, a registry on the code-list window. It opens
// only for a user with the right to change important master data; a new row proposes this year.
// A year has one scale (the reconciliation would otherwise take either), and the limits of the
// first four brackets in use rise (the fifth limit only marks its bracket as used). The database
// holds the one scale a year too: when another workstation saved the year after the check, its
// refusal is told with the same message and the row stays in editing.

#include "masterdata/Sifarnici.h"

namespace payroll::izvjestaji {

const masterdata::Sifarnik& OpisGodisnjihStopa();

class TfrmPlacePoreziGodisnjeStope : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmPlacePoreziGodisnjeStope(QWidget* owner, const QString& modul);
    // Rates and limits shown as amounts ("#,##0.00"), edited without thousands ("##0.00").
    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action) override;
};

// The refusal of a scale's save (empty: it is saved): the year's other scale, or a limit in use
// not above the limit of the bracket in use before it.
QString ProvjeriGodisnjeStope(ado::TADOConnection& conn, const QString& id, int godina,
                              const double granica[5]);

// The annual tax of a base by the year's scale: bracket k runs from limit k-1 to limit k and is
// in use only with a limit above zero; the part above limit 4 is taxed at rate 5 when bracket 5
// is in use. Answers false when the year has no scale.
bool GodisnjiPorez(ado::TADOConnection& conn, int godina, double osnovica, double& porez);

} // namespace payroll::izvjestaji
