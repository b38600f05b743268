#pragma once

// The check of items posted with invoice and cash documents against the VAT books of their
// ledger: each such item should have exactly one row in the ledger's URA or IRA table.

#include "ledger/Knjige.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger {

enum class VrstaProvjereVeza { NemajuVezu, ImajuViseVeza };

// "SVE STAVKE KOJE NEMAJU VEZU NA KNJIGE URA/IRA" or "SVE STAVKE KOJE IMAJU VIŠE OD JEDNE VEZE
// NA KNJIGE URA/IRA".
QString NaslovProvjereVeza(VrstaProvjereVeza vrsta);
// The report's title: ledger word + " knjiženje " + year + ". - " + the check's title.
QString NaslovIzvjestajaProvjereVeza(const Knjiga& knjiga, int godina, VrstaProvjereVeza vrsta);

// The check's one statement over the ledger's tables, with the parameters :RO (the entity)
// and :GODINA (the vouchers' year): the items of vouchers whose posting document is described
// "URA", "IRA" or "BLA" (in the general and non-profit ledgers also on an account whose VAT
// book is described so) that have no row in either VAT book, or more than one row in one.
// Ordered by voucher date, voucher number and item number.
QString UpitProvjereVeza(const Knjiga& knjiga, VrstaProvjereVeza vrsta);

// Runs the check and writes its report (the viewer is left to RepEnd); the number of items
// listed.
int NapisiProvjeruVeza(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& radnaOrganizacijaID,
                       int godina, VrstaProvjereVeza vrsta);

} // namespace ledger
