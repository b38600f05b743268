#pragma once

// Own consumption of a received invoice: the share of its input VAT that the business uses
// for itself, posted as a voucher of two items (the VAT correction on a VAT account, credit;
// the same amount on a cost account, debit), whose cost item then gets its output-VAT entry.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace ledger::pdv {

// A percentage as the user types it: every "." dropped, a decimal comma ("12,5"); nothing
// when it is no number.
std::optional<rtl::Currency> ProcitajPostotak(const QString& tekst);

// The VAT of own consumption: P % of the input entry's deductible input VAT (or, for an R2
// invoice posted on its R2 account, of the non-deductible), to cents. `bez13` leaves out the
// 13 % slot, as the change of the percentage box does.
rtl::Currency IznosVlastitePotrosnje(const ado::TDataSet& ulaz, rtl::Currency postotak, bool r2, bool bez13);

struct KnjizenjeVlastitePotrosnje {
    QString RadnaOrganizacijaID, DokumentID, KontoPDVID, KontoTroskovaID, MjestoTroskaID;
    QString OpisPDV, OpisTroskova;
    QDate Datum;
    rtl::Currency IznosPDV, IznosTroskova;
};

struct ProknjizenaVlastitaPotrosnja {
    QString ZaglavljeID, StavkaPDVID, StavkaTroskovaID;
    int Broj = 0;
};

// Why the voucher cannot be posted, in Croatian; empty when it can. The VAT correction (credit)
// and the cost (debit) are one amount, so that the voucher of two items balances.
QString ProvjeriVlastituPotrosnju(const KnjizenjeVlastitePotrosnje& k);

// The voucher and its two items, in one transaction (refused, with nothing written, for a
// voucher ProvjeriVlastituPotrosnju refuses); the number is the ledger's next of the
// entity's vouchers of the kind in the calendar year of the date (the journal's counter).
ProknjizenaVlastitaPotrosnja ProknjiziVlastituPotrosnju(ado::TADOConnection& conn,
                                                        const KnjizenjeVlastitePotrosnje& k);

} // namespace ledger::pdv
