/*
 * Supplies the 2009.03 variant of the form and its account-mapping dialog by handing a layout
 * value, captions and a mapping to shared base classes. The form opens the dialog modally for one
 * AOP code and the year text currently in cbGodina.
 */
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v200903.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/gfipod/PozicijeV2009.h"

#include <QComboBox>

namespace ledger::gfipod {

TfrmFinancijskoIspisObrazacGFIPOD_v200903::TfrmFinancijskoIspisObrazacGFIPOD_v200903(QWidget* owner)
    : TfrmGfiPodStariIzgled(owner, v2009::Izgled::v200903) {
    setObjectName(QStringLiteral("frmFinancijskoIspisObrazacGFIPOD_v200903"));
    SetCaption(QStringLiteral("Financijsko knjigovodstvo - Obrazac GFI-POD (v.2009.03)"));
}

void TfrmFinancijskoIspisObrazacGFIPOD_v200903::OtvoriMapiranje(const QString& aopOznaka) {
    TfrmFinancijskoIspisObrazacGFIPODKonta_v200903 dlg(this, aopOznaka, cbGodina->currentText());
    dlg.RunCreate();
    framework::ShowModal(dlg);
}

// The mapping column follows the number of the code, and a code that is no number counts as 0.
// reportConnection() is dereferenced while the base arguments are built, so the connection must
// exist already.
TfrmFinancijskoIspisObrazacGFIPODKonta_v200903::TfrmFinancijskoIspisObrazacGFIPODKonta_v200903(
    QWidget* owner, const QString& aopOznaka, const QString& godinaObrasca)
    : TfrmFinancijskoIspisObrazacGFIPODKonta_v201701(
          owner, aopOznaka, godinaObrasca,
          QStringLiteral("Financijsko knjigovodstvo - Obrazac GFI-POD - Konta (v.2009.03)"),
          MapiranjeAop(*framework::izvjestaj::reportConnection(), aopOznaka,
                       v2009::StupacMapiranja(aopOznaka.toInt()))) {
    setObjectName(QStringLiteral("frmFinancijskoIspisObrazacGFIPODKonta_v200903"));
}

} // namespace ledger::gfipod
