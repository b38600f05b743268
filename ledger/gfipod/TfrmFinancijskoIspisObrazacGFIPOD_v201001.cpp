/*
 * Supplies the 2010.01 variant of the form and its account-mapping dialog, leaving the behaviour
 * to the shared base classes and passing only the layout value, captions and mapping. The dialog
 * lives on the stack and is gone once the modal call returns.
 */
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201001.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/gfipod/PozicijeV2009.h"

#include <QComboBox>

namespace ledger::gfipod {

TfrmFinancijskoIspisObrazacGFIPOD_v201001::TfrmFinancijskoIspisObrazacGFIPOD_v201001(QWidget* owner)
    : TfrmGfiPodStariIzgled(owner, v2009::Izgled::v201001) {
    setObjectName(QStringLiteral("frmFinancijskoIspisObrazacGFIPOD_v201001"));
    SetCaption(QStringLiteral("Financijsko knjigovodstvo - Obrazac GFI-POD (v.2010.01)"));
}

void TfrmFinancijskoIspisObrazacGFIPOD_v201001::OtvoriMapiranje(const QString& aopOznaka) {
    TfrmFinancijskoIspisObrazacGFIPODKonta_v201001 dlg(this, aopOznaka, cbGodina->currentText());
    dlg.RunCreate();
    framework::ShowModal(dlg);
}

// The connection must be open before this runs, because it is dereferenced for the base
// constructor's arguments. The column comes from the code read as a number, so 012 asks
// StupacMapiranja for 12.
TfrmFinancijskoIspisObrazacGFIPODKonta_v201001::TfrmFinancijskoIspisObrazacGFIPODKonta_v201001(
    QWidget* owner, const QString& aopOznaka, const QString& godinaObrasca)
    : TfrmFinancijskoIspisObrazacGFIPODKonta_v201701(
          owner, aopOznaka, godinaObrasca,
          QStringLiteral("Financijsko knjigovodstvo - Obrazac GFI-POD - Konta (v.2010.01)"),
          MapiranjeAop(*framework::izvjestaj::reportConnection(), aopOznaka,
                       v2009::StupacMapiranja(aopOznaka.toInt()))) {
    setObjectName(QStringLiteral("frmFinancijskoIspisObrazacGFIPODKonta_v201001"));
}

} // namespace ledger::gfipod
