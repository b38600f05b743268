/*
 * Builds the 2023.01 return by handing owner, ledger and form name on to TfrmObrazacPDV, then sets
 * this layout's own object name and a caption showing its version.
 */
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202301.h"

namespace tax {

TfrmZajednickiIspis_ObrazacPDV_v202301::TfrmZajednickiIspis_ObrazacPDV_v202301(QWidget* owner,
                                                                               const QString& modul,
                                                                               const QString& obrazac)
    : TfrmObrazacPDV(owner, modul, obrazac) {
    setObjectName(QStringLiteral("frmZajednickiIspis_ObrazacPDV_v202301"));
    SetCaption(QStringLiteral("Obrazac PDV (v.2023.01)"));
}

} // namespace tax
