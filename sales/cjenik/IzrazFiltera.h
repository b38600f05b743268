#pragma once

// The filter expression of the document filter dialog: the conditions of the filled fields,
// joined by " AND ", in the language of the header list's client-side filter.

#include <QDate>
#include <QString>
#include <array>

namespace sales::cjenik {

struct UvjetiFiltera {
    QDate odDatuma, doDatuma; // invalid: not set
    QString broj;             // typed document number
    QString periodDostaveID, nacinDopremeID, poslovniPartnerID, kontaktID, statusID, fakturiraID;
    bool bezStatusa = false;
    QString naTemelju, urBroj, opis, napomena;
    QDate valuta;
    QString fiskalniBroj;
    bool fiskalizirani = false, nefiskalizirani = false;
    // The POS receipt register's groups, when shown.
    bool posVidljiv = false;
    std::array<QString, 6> opisPos;
    // Gotovina, Kartica, Dokument, Kredit, Odgoda, Ostalo.
    std::array<bool, 6> placanja{true, true, true, true, true, true};
};

// The expression; empty when no field is filled.
QString IzrazFiltera(const UvjetiFiltera& u);

} // namespace sales::cjenik
