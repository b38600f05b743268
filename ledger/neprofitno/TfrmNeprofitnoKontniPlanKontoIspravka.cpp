/*
 * Runs the ledger's shared value-adjustment dialog over the non-profit chart: the constructor
 * hands the base class the chart table, the link table and the link column, and adds no behaviour
 * of its own.
 */
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlanKontoIspravka.h"

namespace ledger::neprofitno {

// The three names in braces are taken by position, so polje, the link column, must stay last.
TfrmNeprofitnoKontniPlanKontoIspravka::TfrmNeprofitnoKontniPlanKontoIspravka(QWidget* owner,
                                                                             ado::TADOConnection& conn,
                                                                             const QString& kontoID,
                                                                             const QString& polje,
                                                                             ado::TADOQuery* pregled)
    : TfrmFinancijskoKontniPlanKontoIspravka(owner, conn, kontoID,
                                             {QStringLiteral("NeprofitnoKontniPlan"),
                                              QStringLiteral("NeprofitnoKontniPlanKontaIspravka"), polje},
                                             pregled) {
    setObjectName(QStringLiteral("frmNeprofitnoKontniPlanKontoIspravka"));
}

} // namespace ledger::neprofitno
