#pragma once

// "Generiranje zapisnika o odobrenom popustu": every sales item of a period sold at an effective
// price with VAT (after the document's discounts and commission) more than 0.01 away from its
// list price with VAT becomes an item of a record "Zapisnik o odobrenom popustu" of its unit and
// document date, once (its IzlazniDokumentID marks it recorded). One transaction of set-based
// statements.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::pregled {

struct PodaciOdobrenogPopusta {
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID; // empty: every unit
    QDate odDatuma, doDatuma;
};

struct RezultatOdobrenogPopusta {
    int zapisnika = 0;
    int stavki = 0;
    QString poruka; // the kind is missing: nothing written
};

// Writes the records; the consumption tax counts in a unit's net prices when the unit keeps it.
RezultatOdobrenogPopusta
GenerirajZapisnikeOOdobrenomPopustu(ado::TADOConnection& conn, const PodaciOdobrenogPopusta& p,
                                    const QDateTime& sada = QDateTime::currentDateTime());

} // namespace sales::pregled
