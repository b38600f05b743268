#pragma once

// The craftsmen's paid carry-forward: what the invoices of the year had paid through the book
// of receipts and expenses (links to items entered in a tax book described "KPI") in a range
// of payment dates, each payment's share of every column of the invoice's book row. One
// set-based statement; it only reads.

#include "tax/ura/IznosiURA.h"
#include "tax/ura/OdabirURA.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace tax::ura {

// The eighteen sums of the carried-forward row "DONOS PLAĆENI": Neoporezivo, Osnovica0, the base
// and both input VAT amounts of 5, 10, 13, 23 and 25 %, UkupniIznos (the 22 % and services
// columns stay 0).
using recDonosPlaceni = IznosiURA;

// knjigaURAID: the one chosen book, or empty for every regular book (neither EU nor TPPO, and
// with bezKnjigaR2, as the 2023.01 books count them, not R2 either).
// The invoices are those posted in the year of od (ranijihGodina: or in an earlier year, as
// cash-basis VAT deducts them when they are paid); the payments those posted from od to do_,
// both days included. Every share is rounded to cents before it is summed. Throws GreskaDohvata
// ("qDonosPlaceniKPI").
recDonosPlaceni DonosPlaceni(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                             const QString& knjigaURAID, const QDate& od, const QDate& do_,
                             bool ranijihGodina = false, const PrijeUpita& prije = {},
                             bool bezKnjigaR2 = true);

} // namespace tax::ura
