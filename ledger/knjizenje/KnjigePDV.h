#pragma once

#include "platform/rtl/Currency.h"

#include <QDate>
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

// The total a new output-VAT row starts with: the debit on an "IRA" account, the credit
// times 1,23 (before 1 March 2012) or 1,25 on a "BLA" account, else 0.
rtl::Currency UkupnoNoveIRA(const QString& opisKonta, rtl::Currency dugovni, rtl::Currency potrazni,
                            const QDate& datum);

// The caption suffix of a book dialog opened for an item: " - " + voucher + " / " + item.
QString NastavakNaslova(int brojTemeljnice, int redniBroj);

// What the journal hands over to the VAT-book dialog of an item (the dialogs are the VAT
// books' own, opened by their registered names "TfrmFinancijskoURA" / "TfrmFinancijskoIRA";
// the journal reads nothing back).
struct StavkaZaKnjigu {
    QString StavkaID, Opis, KnjigaID, DefKnjigaID, OpisDokumenta, OpisKonta;
    rtl::Currency Dugovni, Potrazni, Ukupno;
    QDate Datum;
    int BrojTemeljnice = 0, RedniBroj = 0;
};

} // namespace ledger::knjizenje
