#pragma once

// What ePoslovanje and the Dravik service share: answers with lower-case members naming
// both parties ("supplierPartyVATId", "customerPartyVATId" ...), of which the answer's own
// side must be the current entity.

#include "einvoice/posrednici/KlijentPosrednika.h"

namespace einvoice::posrednici {

// The OIB of a VAT ID ("HR" and the number, or the number alone).
QString oibIzPdvBroja(const QString& pdv);

class KlijentStranaka : public KlijentPosrednika {
public:
    using KlijentPosrednika::KlijentPosrednika;

protected:
    // Answers that name another company as our side (supplier of a sent document, buyer of
    // a received one) are left out, with a line saying so.
    TOdgovorList samoNase(const TOdgovorList& lista, const QString& akcija, QString& tekst) const;
    QList<RedakRegistra> retciRegistra(const TOdgovorList& lista, bool ulazni, bool dravik) const;
    // The lines "prefix + message" of the answers that carry a message.
    void porukeOdgovora(const TOdgovorList& lista, QString& tekst) const;
};

} // namespace einvoice::posrednici
