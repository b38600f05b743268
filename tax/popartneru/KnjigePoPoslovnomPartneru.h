#pragma once

// The six forms of the invoice books by business partner: the received-invoice (URA) and the
// issued-invoice (IRA) book of each ledger, the shared form over the ledger's and the book's data.

#include "tax/popartneru/TfrmIspisKnjigePoPoslovnomPartneru.h"

namespace tax::popartneru {

#define WELMO_KNJIGA_PO_PARTNERU(Klasa, Knjigovodstvo, Knjiga)                                               \
    class Klasa : public TfrmIspisKnjigePoPoslovnomPartneru {                                                \
    public:                                                                                                  \
        explicit Klasa(QWidget* owner)                                                                       \
            : TfrmIspisKnjigePoPoslovnomPartneru(owner, Knjigovodstvo(), Knjiga) {}                          \
    };

WELMO_KNJIGA_PO_PARTNERU(TfrmFinancijskoIspisKnjigaURAPoPoslovnomPartneru, Financijsko, Vrsta::URA)
WELMO_KNJIGA_PO_PARTNERU(TfrmNeprofitnoIspisKnjigaURAPoPoslovnomPartneru, Neprofitno, Vrsta::URA)
WELMO_KNJIGA_PO_PARTNERU(TfrmObrtniciIspisKnjigaURAPoPoslovnomPartneru, Obrtnici, Vrsta::URA)
WELMO_KNJIGA_PO_PARTNERU(TfrmFinancijskoIspisKnjigaIRAPoPoslovnomPartneru, Financijsko, Vrsta::IRA)
WELMO_KNJIGA_PO_PARTNERU(TfrmNeprofitnoIspisKnjigaIRAPoPoslovnomPartneru, Neprofitno, Vrsta::IRA)
WELMO_KNJIGA_PO_PARTNERU(TfrmObrtniciIspisKnjigaIRAPoPoslovnomPartneru, Obrtnici, Vrsta::IRA)

#undef WELMO_KNJIGA_PO_PARTNERU

} // namespace tax::popartneru
