#pragma once

// The issued receipts of a till for a reprint: the list the cashier chooses from, the date
// buttons of the dialog, the copy shown on the monitor as an A4 page, and the report of every
// printed copy to the product web service (queued when the service does not take it).

#include "pos/ispis/IspisPOSRacuna.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

struct UvjetiIzdanihRacuna {
    QString radnaOrganizacijaID, poslovnaJedinicaID, dokumentID, blagajnaID;
    QDate od, doDatuma; // no limit unless both are valid and od is not after doDatuma
    QString partnerID;  // empty: every partner
};

struct IzdaniRacun {
    QString id;
    QDate datum;
    int broj = 0;
    QDateTime izdan;
    double ukupno = 0, gotovina = 0, kartice = 0;
    QString kartica, partner, dokument;
    QString opis1;
};

// The till's receipts of the kind, newest first (date, then number); none unless unit, till
// and kind are all given.
std::vector<IzdaniRacun> DohvatiIzdaneRacune(ado::TADOConnection& conn, const UvjetiIzdanihRacuna& u);

// The dates of the buttons "D" (today), "J" (yesterday), "G" (the years of the sales posting
// period), "T" (this year), "P" (last year) and "M" (this month); an unknown button answers
// invalid dates.
std::pair<QDate, QDate> DatumiGumba(QChar gumb, const QDate& danas, const QDate& knjizenjeOd,
                                    const QDate& knjizenjeDo);

// Writes the receipt into a new report: its HTML page under the title (the receipt printer's
// layout with `naPOS`, else A4) or its receipt text; answers the buyer's e-mail for the viewer.
QString FormirajIspisRacuna(ado::TADOConnection& conn, const ispis::ParametriIspisaPOSRacuna& p,
                            const QString& naslov, bool naPOS);

// Writes the receipt as an A4 page into a new HTML report ("Evidencija POS računa") and answers
// the buyer's e-mail for the viewer.
QString FormirajPregledKopije(ado::TADOConnection& conn, const QString& zaglavljeID);

// Reports a printed copy ("Ispis kopije računa") to the product web service; when the service
// does not answer "ok" the notice is queued for later.
void PrijaviIspisKopije(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                        const QDateTime& sada = QDateTime::currentDateTime());

} // namespace pos::prodaja
