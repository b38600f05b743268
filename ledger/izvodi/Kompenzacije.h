#pragma once

// Compensations (set-off statements) of the general ledger: the rules the compensation window,
// its print and its posting share. A compensation of one partner offsets open receivables
// ("Izlazi": open debits on accounts described "IRA" or "BLA") against open payables ("Ulazi":
// open credits on accounts described "URA"); each item names an open ledger item and the
// amount to set off, never above the open amount it was taken with.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace ledger::izvodi {

enum class Strana { Izlazi, Ulazi };

// The item table of a side.
QString TablicaStrane(Strana s);

// The candidate open items of a compensation's side: ID, Konto, NazivKonta, Opis, Iznos,
// Otvoreno, Datum, Godina, Broj, ordered by the year of the voucher date and the voucher number;
// parameters :ro, :partner, :od, :do1 (the day after the period).
QString SqlKandidata(Strana s);

// The next compensation number of the entity in the calendar year.
int SljedeciBrojKompenzacije(ado::TADOConnection& conn, const QString& ro, int godina);

// Whether the compensation is posted.
bool Proknjizena(ado::TADOConnection& conn, const QString& zaglavljeID);

// Why an amount to set off cannot be saved against its open amount (empty when it can): it keeps
// the open amount's sign and is not larger than it, so that a posting neither opens the item
// again nor closes it past its amount (a credit note's open amount is negative).
QString PorukaIznosaZaKompenzaciju(rtl::Currency otvoreno, rtl::Currency kompenzirati);
// Adds the open item to the side: false when it stands there already or is not an item of the
// compensation's partner and entity. Throws
// std::runtime_error "Kompenzacija je već proknjižena." for a posted compensation.
bool DodajStavku(ado::TADOConnection& conn, const QString& zaglavljeID, Strana s, const QString& stavkaID);

// The sum of the side's amounts to set off (0 without items).
rtl::Currency Ukupno(ado::TADOConnection& conn, const QString& zaglavljeID, Strana s);

// The set-off statement as HTML through the report writer (RepWrite): the entity as debtor,
// the partner as creditor, the two sides with their totals. mjesto is the place of issue.
void IspisiKompenzaciju(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& ro,
                        const QString& mjesto);

// The earliest and the latest of the posting date and the voucher dates of the compensation's
// items: the range that must lie in one home currency, since the items' amounts are posted as
// they stand.
std::pair<QDate, QDate> RasponKnjizenjaKompenzacije(ado::TADOConnection& conn, const QString& zaglavljeID,
                                                    const QDate& datum);

// Posts the compensation dated datum under the document kind, in one transaction: the voucher
// (next number of the kind and year), one item per incoming item (debit) and per outgoing item
// (credit), each closed against its open item, and the compensation marked posted with its
// voucher. The voucher's key. Throws std::runtime_error "Iznosi za kompenzaciju nisu jednaki."
// when the sides differ, "U traženom periodu datuma valuta nije ista." when the items and the
// posting date are not all in one home currency (RasponKnjizenjaKompenzacije), a refusal when
// an item is no longer an item of the compensation's partner (the partner changed after the
// item was added), or the refusal of the matching; nothing is written then.
QString ProknjiziKompenzaciju(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& ro,
                              const QDate& datum, const QString& dokumentID);

// Ctrl+K: sets or clears the posted flag by hand, TemeljnicaID becoming the compensation's own key.
void PromijeniStatusKompenzacije(ado::TADOConnection& conn, const QString& zaglavljeID);

} // namespace ledger::izvodi
