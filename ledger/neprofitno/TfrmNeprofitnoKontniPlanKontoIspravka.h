#pragma once

// "Konto ispravka": one value-adjustment link of an account of the non-profit chart, opened from
// the "Ispravak" column of an overview page of the chart: the ledger's correction dialog over the
// non-profit chart and its link rows, in the column the page names.

#include "ledger/TfrmFinancijskoKontniPlanKontoIspravka.h"

namespace ledger::neprofitno {

class TfrmNeprofitnoKontniPlanKontoIspravka : public ledger::TfrmFinancijskoKontniPlanKontoIspravka {
    Q_OBJECT
public:
    // polje: the link column ("KontoIspravkaObrazacPrRasNpfID" ...); qPregledKonta: the overview
    // list read again after a save (may be nullptr).
    TfrmNeprofitnoKontniPlanKontoIspravka(QWidget* owner, ado::TADOConnection& conn, const QString& kontoID,
                                          const QString& polje, ado::TADOQuery* qPregledKonta);
};

} // namespace ledger::neprofitno
