#pragma once

// The received-invoice book of the non-profit ledger and of the craftsmen's books as HTML
// reports: no services columns, no storno lines and no partner boxes; the non-profit book
// counts an invoice paid by any link and carries forward what its linked invoices held; the
// craftsmen's book follows the cash basis, with the settlements through the book of receipts
// and expenses ("PLAĆENO:"), through the "TEM" book ("NEPRIZNATO:") and the unpaid rest
// ("RAZLIKA:"). Both collect the rows of the ObrazacURA file while they write.

#include "tax/ura/KnjigaURAHtml.h"

namespace tax::ura {

// Writes the non-profit book; false when the user cancelled before a row.
bool IspisiKnjiguURANeprofitno(const PodaciURA& d, const IzgledURA& i, IzlazKnjige& izlaz, RacuniXml& xml);

// Writes the craftsmen's book; donosPlaceni: what was paid earlier in the year (with "Plaćeni").
void IspisiKnjiguURAObrtnici(const PodaciURA& d, const IzgledURA& i, const IznosiURA& donosPlaceni,
                             IzlazKnjige& izlaz, RacuniXml& xml);

} // namespace tax::ura
