#pragma once

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace tax {

// Records in the database that the VAT return of a ledger ("Financijsko", "Neprofitno",
// "Obrtnici"), entity and period was produced (its e-filing file or its printed form): from then
// on the VAT-book rows of that period are changed only by the storno of their voucher. Producing
// the return of a recorded period again records nothing new. Database errors reach the caller.
void ZapisiPredaniObrazacPDV(ado::TADOConnection& conn, const QString& prefiksTablice,
                             const QString& radnaOrganizacijaID, const QDate& od, const QDate& do_);

} // namespace tax
