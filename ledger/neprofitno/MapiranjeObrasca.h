#pragma once

// The account mapping of one position of a statement of non-profit bodies in the non-profit
// chart: the accounts whose position column names it, the free accounts (no position of that
// statement) with the entity's sums of the period, and giving or taking an account's position
// with its method. Statements that share a position column (PR-RAS-NPF and S-PR-RAS-NPF) share
// the mapping.

#include "ledger/gfipod/Mapiranje.h"
#include "ledger/neprofitno/Obrasci.h"

namespace ledger::neprofitno {

using gfipod::KontoMapiranja;

class MapiranjeObrasca {
public:
    // oznaka: the position's mapping code ("006").
    MapiranjeObrasca(ado::TADOConnection& conn, const OpisObrasca& obrazac, const QString& oznaka);

    std::vector<KontoMapiranja> Dodijeljena() const;
    std::vector<KontoMapiranja> Slobodna(const QString& radnaOrganizacijaID, const QDate& od,
                                         const QDate& doDatuma) const;
    // The refusal of the method or of no account, or empty when written.
    QString Dodaj(const QString& kontoID, bool dugovni, bool potrazni, bool saldo);
    void Ukloni(const QString& kontoID);

private:
    QString stupci() const;
    ado::TADOConnection& conn_;
    const OpisObrasca& o_;
    QString oznaka_;
};

} // namespace ledger::neprofitno
