#pragma once

// The buyer's status under the fiscalization rules of 2026, as the generators of sales
// documents ask it before they make a document from another one. The fiscal module answers
// (its entry point sets the hooks over the program's connection); a generator calls
// OdaberiStatusKupcaZaGeneriranje and generates nothing when the kind comes back empty.

#include "platform/rtl/Hook.h"

#include <QString>

namespace fiskal {

struct OdabirKupca {
    QString vrsta;         // "Gotovinski račun", "Transakcijski" or empty (nothing to generate)
    bool gradanin = false; // the new document's buyer is a private person
};

struct StatusKupcaUsluge {
    // The kind proposed to the choice: "Gotovinski račun" or "Transakcijski".
    rtl::Hook<QString()> DohvatiDokumentZaStatusKupca{"StatusKupcaUsluge::DohvatiDokumentZaStatusKupca"};
    // The decision for the source document's buyer, asking the user where needed.
    rtl::Hook<OdabirKupca(bool samoTransakcijski, const QString& predlozenaVrsta, const QString& dokumentID)>
        OdaberiStatusKupca{"StatusKupcaUsluge::OdaberiStatusKupca"};
};

StatusKupcaUsluge& statusKupcaUsluge();

// The generators' calling order: the proposed kind, then the decision for the source
// document (samoTransakcijski: the caller allows only "Transakcijski", as an offer does).
OdabirKupca OdaberiStatusKupcaZaGeneriranje(const QString& dokumentID, bool samoTransakcijski = false);

} // namespace fiskal
