#pragma once

// A buyer's per-document limit as the till shows it: the limit valid today (the sum of the
// sales-terms rows valid today), the allowed overrun, the turnover so far and what remains;
// and a new limit approved from today, which replaces one approved earlier the same day.

#include "platform/rtl/Currency.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::nakon {

struct PodaciLimitaNaDokument {
    QString Naziv1, Naziv2, adresa, kontakt;
    rtl::Currency odobreniLimit, dozvoljenoPrekoracenje, iskoristeno, ostalo;
    // The four amounts are shown only for a partner with a limit valid today.
    bool prikaziIznose() const { return odobreniLimit != rtl::Currency(); }
};

class LimitPartnera {
public:
    explicit LimitPartnera(ado::TADOConnection& conn);

    PodaciLimitaNaDokument Podaci(const QString& PoslovniPartnerID);
    // The typed amount (thousands points allowed, decimal comma) as the partner's limit from
    // today. False, with nothing written, for an amount that is not above 0 or unreadable;
    // database errors reach the caller with nothing written.
    bool OdobriNoviLimit(const QString& PoslovniPartnerID, const QString& iznos);

private:
    ado::TADOConnection& conn_;
};

} // namespace pos::nakon
