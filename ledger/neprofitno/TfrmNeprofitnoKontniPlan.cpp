#include "ledger/neprofitno/TfrmNeprofitnoKontniPlan.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "ledger/neprofitno/PravilaKonta.h"
#include "ledger/neprofitno/Registri.h"
#include "masterdata/Polja.h"

namespace ledger::neprofitno {

TfrmNeprofitnoKontniPlan::TfrmNeprofitnoKontniPlan(QWidget* owner, const QString& modul)
    : TfrmSifarnik(owner, modul, OpisKontnogPlana()) {}

void TfrmNeprofitnoKontniPlan::qMainBeforePost(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforePost(d);
    QStringList stupci{"ID"};
    for (const sales::Polje& p : Opis.polja)
        stupci << p.polje;
    RedakKonta r = sales::Procitaj(d, stupci);
    const OdbijanjeKonta o = ProvjeriNeprofitniKonto(r);
    if (!o.poruka.isEmpty()) {
        FokusNaPolje(o.polje);
        framework::ShowMessage(o.poruka);
        framework::Abort();
    }
    sales::Upisi(d, r);
}

} // namespace ledger::neprofitno
