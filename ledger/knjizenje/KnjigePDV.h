#pragma once

#include "platform/rtl/Currency.h"

#include <QString>

namespace ledger::knjizenje {

// Whether the journal offers the VAT book for an item at once: the question to ask
// first when the document kind or the account is not meant for the book, empty when it
// opens at once. kind: the kind's description ("URA", "IRA", "BLA", "PST" ...), account:
// the account's description.
QString PitanjeKnjigeURA(const QString& opisDokumenta, const QString& opisKonta);
QString PitanjeKnjigeIRA(const QString& opisDokumenta, const QString& opisKonta);

// Whether an item just saved opens a book by itself (URA on a credit, IRA on a debit).
bool OtvaraURA(const QString& opisDokumenta, const QString& opisKonta, rtl::Currency potrazni);
bool OtvaraIRA(const QString& opisDokumenta, const QString& opisKonta, rtl::Currency dugovni);

// The hand-over to the VAT books' dialogs is their registered name ("TfrmFinancijskoURA",
// "TfrmFinancijskoIRA") with the saved item's key as FormArgs.VrijednostFiltera: the dialog
// reads the item's description and amounts, the account's book, the user's default book, the
// kind's description and the voucher's date and number itself, and the journal reads nothing
// back (TfrmFinancijskoKnjizenje::otvoriKnjigu).

} // namespace ledger::knjizenje
