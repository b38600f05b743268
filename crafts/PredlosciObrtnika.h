#pragma once

#include "ledger/knjizenje/Predlosci.h"

#include <optional>

namespace ado {
class TADOConnection;
}

namespace crafts {

// The craftsmen's posting templates: the further items of a voucher as factors of its first
// item's amount (of its debit for the side "Dugovna", of its credit otherwise).

// The template of a first item: the document kind's template for its account and partner, else
// the one for the account without partner. nullopt when there is none.
std::optional<ledger::knjizenje::Predlozak> NadjiPredlozak(ado::TADOConnection& conn,
                                                           const QString& dokumentID, const QString& kontoID,
                                                           const QString& partnerID);

// Stores the voucher as a template: the header with the kind, the first item's account (and
// partner when asked) and side; one line per account of the further items with their amounts
// summed and divided by the first item's amount (an account occurs once in a template). A template
// of the same document, account and partner that is there already (begun by hand, no lines the
// posting screen could apply) takes the voucher's side and lines. One transaction. The template's
// key (empty: the voucher has no item).
QString ZapamtiPredlozak(ado::TADOConnection& conn, const QString& zaglavljeID, bool sPartnerom);

} // namespace crafts
