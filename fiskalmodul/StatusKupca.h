#pragma once

// The buyer's status under the fiscalization rules of 2026, asked before a sales document
// is generated from another document: a cash invoice ("Gotovinski račun") or an invoice by
// transaction account ("Transakcijski").

#include "fiskal/StatusKupcaUsluge.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace fiskalmodul {

struct StatusKupca {
    bool gradanin = false; // a private person
    QString vrsta;         // "firma" when the name looks like a company's
};

// The partner of the document: private by its flag, unless its name carries a company
// marker (then "firma", and a partner flagged private is reported and counted as not).
StatusKupca JeKupacGradanin(ado::TADOConnection& veza, const QString& dokumentID);
// Sets the flag of the document's partner; answers false.
bool PostaviKupcaGradanina(ado::TADOConnection& veza, const QString& dokumentID, bool gradanin);
// The kind proposed: a cash invoice while some cash-invoice kind is not for transaction sales.
QString DohvatiDokumentZaStatusKupca(ado::TADOConnection& veza);

// The decision, asking the user in small choice dialogs where needed.
fiskal::OdabirKupca OdaberiStatusKupca(ado::TADOConnection& veza, bool samoTransakcijski,
                                       const QString& predlozenaVrsta, const QString& dokumentID);

} // namespace fiskalmodul
