#pragma once

#include "ledger/Knjige.h"
#include "ledger/knjizenje/Predlosci.h"

#include <optional>

namespace ado {
class TADOConnection;
}

namespace ledger::neprofitno {

// The posting templates of the non-profit ledger and of the craftsmen's books (the ledger
// given): the further items of a voucher as factors of its first item's amount (of its debit
// for the side "Dugovna", of its credit otherwise). A template carries no entity.

// The templates of a first item: the lines of every template of the document kind for its account
// and partner (oldest template first), else of those for the account without partner, each line
// with its template's side. nullopt when no template has a line.
std::optional<knjizenje::Predlozak> NadjiPredlozak(ado::TADOConnection& conn, const Knjiga& knjiga,
                                                   const QString& dokumentID, const QString& kontoID,
                                                   const QString& partnerID);

// Stores the voucher as a template: the header with the kind, the first item's account (and
// partner when asked) and side; one line per account of the further items with their amounts
// summed and divided by the first item's amount (an account occurs once in a template). One
// transaction. The template's key (empty: the voucher has no item).
QString ZapamtiPredlozak(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& zaglavljeID,
                         bool sPartnerom);

} // namespace ledger::neprofitno
