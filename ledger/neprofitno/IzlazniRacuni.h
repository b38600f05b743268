#pragma once

// The issued invoices of a non-profit body (sales documents of the class "Računi") posted into
// the non-profit ledger by the posting rules of the user's sales settings ("Neprofitno -
// knjiženje IRA"): per invoice one voucher (the receivable, the revenue per account, the VAT per
// rate), its row in the book of issued invoices hung on the receivable, the link row and the
// posting status "K". One invoice is one transaction: all of it is written or none. The link
// row posts an invoice once; the same invoice number of the same buyer in the same year in the
// book is left out and named at the end.

#include "funkcije/KnjizenjeRobnihDokumenata.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger::neprofitno {

// The name the sales screens run it by.
inline constexpr const char* kKnjiziIzlazneRacune = "KnjiziIzlazneRacuneUNeprofitno";

// One invoice (zahtjev.ZaglavljeID) or the invoices of the kind zahtjev.DokumentID dated in the
// period, of the entity; the number of vouchers written.
int KnjiziIzlazneRacune(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                        const funkcije::ZahtjevKnjizenja& zahtjev);

} // namespace ledger::neprofitno
