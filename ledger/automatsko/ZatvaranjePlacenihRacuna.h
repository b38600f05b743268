#pragma once

// The voucher of a paid R2 invoice (VAT by collected fees) and of a paid import invoice: after
// two ledger items were matched, when one of them is the supplier item of such an invoice, the
// paid share of its input-VAT book row moves from the invoice's book into the book of paid
// invoices (two carrier items that cancel each other and are closed against each other), and the
// paid share of the deductible input VAT moves from the unpaid to the paid account. The journal's
// matching and the open-items card call these routines through funkcije/KnjizenjeUFinancijsko.h.
//
// The share k is the amount the matching closed over the invoice item's whole amount (at most
// 1): a payment that settles several invoices, or an invoice only in part, pays each invoice by
// what was closed against it, not by the payment's whole amount. Every amount x moves as x * k
// rounded to the cent, halves to the even cent; a matching that closed nothing moves nothing.
// An invoice paid in parts moves, at each part, x times the share of it paid so far less x times
// the share paid before, each rounded: the parts of a wholly paid invoice add up to its amounts
// to the cent (a lone first part moves x * k as above). Header, items, book rows, the closing of
// the carrier items and the R2 link row are one transaction. The voucher's number continues after
// the highest one of its kind and year and the numbers other workstations hold reserved, under
// the counter's lock.

#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "platform/rtl/Currency.h"

#include <QString>

namespace ledger::automatsko {

class ZatvaranjePlacenihRacuna {
public:
    explicit ZatvaranjePlacenihRacuna(OkruzenjeKnjizenja okruzenje);

    // Reports a missing R2 rule to the product web service (unset: nothing is sent).
    std::function<void(const QString&)> Obavijest;

    // The two items just matched, in the caller's order, and the amount the matching closed (its
    // debit plus its credit amount, negative in a storno pairing). Answers the generated voucher,
    // empty when none was written (no such invoice among the two, both such invoice items, as an
    // invoice and its credit note, nothing closed, rules missing).
    QString ZatvoriR2Racun(const QString& Stavka1ID, const QString& Stavka2ID, rtl::Currency Zatvoreno);
    QString ZatvoriUvozniRacun(const QString& Stavka1ID, const QString& Stavka2ID, rtl::Currency Zatvoreno);
    // The same over the non-profit ledger (its open-items card): the invoice is the item with a row
    // in the unpaid R2 book of the user's non-profit settings; the rows of both books are dated on
    // the payment's day, the paid row takes the rate's whole input VAT as deductible, and the input
    // VAT moves as the invoice's own items on the unpaid VAT account stand.
    QString KnjiziPlaceniR2Racun(const QString& Stavka1ID, const QString& Stavka2ID, rtl::Currency Zatvoreno);
    // The same over the craftsmen's books: the invoice is the item on the unpaid R2 account of the
    // user's craftsmen's settings with a book row, each VAT transfer item only where its account is
    // set.
    QString KnjiziPlaceniR2RacunObrtnika(const QString& Stavka1ID, const QString& Stavka2ID,
                                         rtl::Currency Zatvoreno);

    // x * brojnik / nazivnik (the fraction at most 1, with no lower bound), rounded to the cent with halves
    // to the even cent.
    static rtl::Currency Udio(rtl::Currency x, rtl::Currency brojnik, rtl::Currency nazivnik);

    struct Vrsta; // the rules of one kind of invoice (internal)

private:
    QString Zatvori(const Vrsta& v, const QString& Stavka1ID, const QString& Stavka2ID,
                    rtl::Currency Zatvoreno);

    OkruzenjeKnjizenja o_;
};

} // namespace ledger::automatsko
