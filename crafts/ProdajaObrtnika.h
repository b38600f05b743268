#pragma once

// The issued invoices (class "Računi") and the cash sales (class "Gotovinski računi") of a
// craftsman posted into the craftsmen's books through the general ledger's automatic posting
// frame with the craftsmen's rules: per sales document one voucher with one item (the total on
// the rule's account and side, open when the account is analytic, under the customer the
// partner's invoices are booked to), its row in the book of issued invoices (dates, total,
// e-document kind, untaxed and zero-rated parts, bases and VAT of 5, 13 and 25 %), the link row
// `FakturiranjeObrtnici` and the posting status "K", each document in one transaction. A document
// with a link row is never posted again. The issued invoices take the rule of the user's sales
// settings (page "Obrtnici - knjiženje IRA"), the cash sales the rule of the general settings
// ("Pravila knjiženja - Računi krajnja potrošnja:").

#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"

#include <QString>

namespace crafts {

// The names the sales screens run them by.
inline constexpr const char* kKnjiziIzlazneRacune = "KnjiziIzlazneRacuneUObrtnicko";
inline constexpr const char* kKnjiziGotovinskeRacune = "KnjiziGotovinskeRacuneUObrtnicko";

// The rule's first value missing, as the rule check names it: empty when the rule is whole,
// "VKUkupno" when only the account's kind is missing, else the column's name.
struct PraviloProdajeObrtnika {
    QString DokumentID, KontoID, Opis, KnjigaIRAID, StranaUkupno, VKUkupno;
    QString PrviPrazni;
};
PraviloProdajeObrtnika UcitajPraviloProdaje(ado::TADOConnection& conn, bool gotovinski);

// One document (zahtjev.ZaglavljeID) or the documents of the kind zahtjev.DokumentID dated in the
// period; the number of documents posted. A missing rule shows its message (when zahtjev asks for
// messages) and aborts silently (framework::EAbort).
int KnjiziIzlazneRacuneUObrtnicko(ledger::automatsko::OkruzenjeKnjizenja okruzenje,
                                  const funkcije::ZahtjevKnjizenja& zahtjev);
int KnjiziGotovinskeRacuneUObrtnicko(ledger::automatsko::OkruzenjeKnjizenja okruzenje,
                                     const funkcije::ZahtjevKnjizenja& zahtjev);

} // namespace crafts
