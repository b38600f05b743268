#pragma once

// The automatic postings of commercial documents into the general ledger, as the document
// forms, the posting dialogs, the till's import and the e-invoice registers call them. The
// postings belong to the ledger's module, which sets these hooks when it registers (funkcije
// may not call a module); called unset, a hook raises with its name.
//
// Every posting takes one document (its ID) or, with an empty ID, the documents of the kind
// `DokumentID` dated in the period, and answers the number of vouchers it wrote. `Poruke`
// shows the posting's own messages.

#include "platform/rtl/Currency.h"
#include "platform/rtl/Hook.h"

#include <QDate>
#include <QString>

namespace funkcije {

struct KnjizenjeUFinancijskoUsluge {
    // Issued invoices; `PorukaAkoUvezen` lists at the end the invoices already in the VAT book.
    rtl::Hook<int(const QString& ZaglavljeID, const QString& DokumentID, bool Poruke, const QDate& OdDatuma,
                  const QDate& DoDatuma, bool PorukaAkoUvezen)>
        KnjiziIzlazneRacune{"KnjizenjeUFinancijskoUsluge::KnjiziIzlazneRacune"};
    // Cash sales.
    rtl::Hook<int(const QString& ZaglavljeID, const QString& DokumentID, bool Poruke, const QDate& OdDatuma,
                  const QDate& DoDatuma)>
        KnjiziGotovinskeRacune{"KnjizenjeUFinancijskoUsluge::KnjiziGotovinskeRacune"};
    // After two ledger items were matched (the caller's item first, the counter item second,
    // and the amount the matching closed: its debit plus its credit amount): the voucher of a
    // paid R2 invoice, or of a paid import invoice, when one of them is its supplier item; shows
    // its own messages.
    rtl::Hook<void(const QString& Stavka1ID, const QString& Stavka2ID, rtl::Currency Zatvoreno)>
        ZatvoriR2Racun{"KnjizenjeUFinancijskoUsluge::ZatvoriR2Racun"};
    rtl::Hook<void(const QString& Stavka1ID, const QString& Stavka2ID, rtl::Currency Zatvoreno)>
        ZatvoriUvozniRacun{"KnjizenjeUFinancijskoUsluge::ZatvoriUvozniRacun"};
};
KnjizenjeUFinancijskoUsluge& knjizenjeUFinancijskoUsluge();

} // namespace funkcije
