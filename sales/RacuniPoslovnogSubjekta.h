#pragma once

// Bank accounts of a business entity: the one-main-account rule, a required number and the
// IBAN control digits (ISO 13616, MOD 97-10) of a number written as an IBAN.

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace sales {

// True for an IBAN whose control digits check; blanks are ignored.
bool IspravanIBAN(const QString& iban);

class RacuniPoslovnogSubjekta {
public:
    explicit RacuniPoslovnogSubjekta(ado::TADOConnection& conn) : conn_(conn) {}

    // The entity's main accounts, leaving out tekRacunID when given: with it true when any
    // other is main, without it when more than one is.
    bool ViseGlavnihRacuna(const QString& ROID, const QString& tekRacunID) const;
    // Why the account cannot be saved; empty when it can.
    QString ProvjeriRacun(const QString& ROID, const QString& racunID, bool glavni,
                          const QString& broj) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace sales
