/*
 * Binds the ledger's template functions to the craftsmen's books by passing ledger::Obrtnici(), so
 * finding and storing a template follow the same rules here as in the ledger and any change
 * belongs there.
 */
#include "crafts/PredlosciObrtnika.h"

#include "ledger/Knjige.h"
#include "ledger/neprofitno/Predlosci.h"

namespace crafts {

std::optional<ledger::knjizenje::Predlozak> NadjiPredlozak(ado::TADOConnection& conn, const QString& dok,
                                                           const QString& konto, const QString& partner) {
    return ledger::neprofitno::NadjiPredlozak(conn, ledger::Obrtnici(), dok, konto, partner);
}

QString ZapamtiPredlozak(ado::TADOConnection& conn, const QString& zaglavljeID, bool sPartnerom) {
    return ledger::neprofitno::ZapamtiPredlozak(conn, ledger::Obrtnici(), zaglavljeID, sPartnerom);
}

} // namespace crafts
