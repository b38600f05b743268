#pragma once

// Bank accounts of a business entity: the one-main-account rule, a required number and the
// IBAN of a number written as one: its country in the IBAN registry, the BBAN of that
// country's length and format, and the control digits (ISO 13616, MOD 97-10).

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace masterdata {

// The IBAN as stored: without the blanks, dashes and dots people group it with, in capitals.
QString NormaliziraniIBAN(const QString& iban);
// True for an IBAN of a registry country whose BBAN has that country's format and whose
// control digits check (MOD 97-10, and the national check digits of Spain, Norway and Belgium);
// grouping characters are ignored.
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

} // namespace masterdata
