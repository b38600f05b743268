#pragma once

// The list statement of the sales documents overview: the headers of every sales kind of the
// current business entity under the filter of the overview, in one of three orders.

#include "documents/Zajednicko.h"

#include <QDate>

namespace sales::pregled {

enum class PoredakUvida { PoPoslovnomPartneru, PoDatumuIsporuke, PoInternomBroju };

// The filter panel; an empty ID is the group's "all" choice.
struct FilterUvida {
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID;
    QString poslovniPartnerID;
    bool jedanKontakt = false; // the contact group's single choice (its ID may be empty)
    QString kontaktID;
    bool period = true;
    QDate odDatuma, doDatuma;
    bool bezRacuna = false;            // only documents not invoiced yet
    QString dokumentNaziv;             // one kind by name
    bool dokumentNeKontrolira = false; // that kind's NeKontrolirajPostavkeDokumenta
    QString statusID;
    QString nacinDopremeID;
    PoredakUvida poredak = PoredakUvida::PoPoslovnomPartneru;
};

struct UpitUvida {
    QString sql;
    documents::Vrijednosti vrijednosti;
};

// The statement and its values.
UpitUvida SQLUvida(const FilterUvida& f);

// The "to" date the overview proposes: today inside the posting period, else its end.
QDate DoDatumaUvida(const QDate& danas, const QDate& knjizenjeOd, const QDate& knjizenjeDo);

} // namespace sales::pregled
