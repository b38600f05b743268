#pragma once

// The item tools: the initial supplier of every goods item from its latest incoming document, and
// the receipt line behind each current line of a unit's valid sales price list. Each is one
// statement in one transaction.

#include "goods/alati/OsnovaAlata.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::alati {

// The entity's incoming documents of one unit (empty: all), dated od..do (invalid od: any date).
// The number of items whose supplier was set; a failure throws ("Ažuriranje inicijalnih dobavljača
// nije uspjelo za ...") and leaves every item as it was.
int AzurirajInicijalneDobavljace(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& PoslovnaJedinicaID, const QDate& od, const QDate& doDatuma);

struct VezaCjenika {
    int Stavki = 0;    // current lines of the unit's valid lists in the home currency
    int Azurirano = 0; // lines linked to a receipt line
};
// The link of each current price-list line to the latest line of the kind in the unit with the
// same selling price with VAT (latest by date, then by the header's change time). Throws with
// "Neuspjelo otvaranje prodajnog cjenika." or "Neuspio dohvat zadnje cijene ..." and leaves every
// line as it was.
VezaCjenika AzurirajVezniDokumentCjenika(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                         const QString& DokumentID, const Javi& javi = {},
                                         const QDate& danas = QDate::currentDate());

} // namespace goods::alati
