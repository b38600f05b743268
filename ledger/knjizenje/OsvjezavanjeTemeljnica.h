#pragma once

// "Osvježi zaglavlja i stavke": every voucher header of the general ledger brought in line
// with its items, and the items' amounts tidied.

namespace ado {
class TADOConnection;
}

namespace ledger::knjizenje {

// In one transaction, in this order: every item's debit, credit and their open parts to two
// decimals (half away from zero); every header's partner, cost centre and description from
// its first item (lowest RedniBroj) and its debit and credit from the sums of its items (a
// voucher without items gets no partner, cost centre or description and totals of 0); open amounts 0 on items
// whose account has a kind other than the two analytic ones (items of an account without a kind are left).
// Covers every voucher of every entity and year.
void OsvjeziZaglavljaIStavke(ado::TADOConnection& conn);

// The ribbon's routine: asks "Želite osvježiti zaglavlja i stavke?", runs the refresh under
// the hourglass and says "Zaglavlja i stavke temeljnice su osvježeni!".
void OsvjeziZaglavljaIStavkeTemeljnica(ado::TADOConnection& conn);

} // namespace ledger::knjizenje
