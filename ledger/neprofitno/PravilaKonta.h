#pragma once

// The rules of an account of the non-profit chart, which its screen asks before it saves: the
// VAT-return positions (the general ledger's), the calculation method of each statement, and
// the AOP marks of the statements of non-profit bodies (their length, range and sum rows), and
// a value-adjustment account that is the account itself.

#include "ledger/PravilaKonta.h"

namespace ledger::neprofitno {

// The datasets of the chart's screen: an account's row of value-adjustment links (:K), the
// accounts by name for a link's pick list, and a statement's overview: every account with the
// statement's method columns, mark and value-adjustment account (the link column given), and the
// sums of the entity's items (:RO) dated in the user's (:U) posting year, in one pass over the
// year's items.
struct UpitiKontnogPlana {
    static QString SqlIspravke();
    static QString SqlKontaPoNazivu();
    static QString SqlPregleda(const QString& dugovni, const QString& potrazni, const QString& saldo,
                               const QString& aop, const QString& veza);
};

// Trims the VAT-position columns of the row (in place) and checks the row; the first refusal
// with the column whose control takes the focus, or an empty one.
OdbijanjeKonta ProvjeriNeprofitniKonto(RedakKonta& r);

} // namespace ledger::neprofitno
