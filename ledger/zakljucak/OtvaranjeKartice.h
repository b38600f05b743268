#pragma once

// Opening of business-partner cards: every item of one partner (or of all partners) dated in
// the period, over all accounts or a range of account numbers compared as text, loses its links
// and is open again, so that the card can be matched anew. Each link is dissolved by the
// database's function for the items of a link, which gives back to both items what the link
// closed (also to a counter item outside the selection); links already reported to the tax
// administration are recorded first. On the whole-year path (1 January to 31 December) the
// selected items' open amounts are then set to their whole amounts. One transaction.

#include "ledger/Knjige.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger::zakljucak {

struct OdabirKartice {
    QString RadnaOrganizacijaID;
    QDate OdDatuma, DoDatuma;
    QString PoslovniPartnerID;              // empty: all partners
    QString OdKonta, DoKonta;               // account numbers; both empty: all accounts
    const Knjiga* Knjiga_ = &Financijsko(); // the ledger whose items are opened
    // The other way of the craftsmen's books: every link of the selected items deleted and their
    // open amounts set to their whole amounts, their counter items left as they are (for cards
    // whose matchings went wrong).
    bool ObrisiVeze = false;
};

// Whether the period takes the whole-year path (day and month compared, not the years).
bool CijelaGodina(const QDate& od, const QDate& do_);

// Opens the selected items; the number of items selected (and, when asked, the last of them).
int OtvoriKarticu(ado::TADOConnection& conn, const OdabirKartice& o, QString* zadnjaStavka = nullptr);

} // namespace ledger::zakljucak
