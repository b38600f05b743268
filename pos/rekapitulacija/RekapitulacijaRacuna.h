#pragma once

// The recapitulation of issued receipts: the receipts of a till, unit and document kind (a
// period and a buyer when given) with their items, and what the cashier ticks added up: the
// full item total of the ticked receipts, the total of the ticked items and their difference.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::rekapitulacija {

struct StavkaRekapitulacije {
    QString RedniBroj, RobaNaziv;
    rtl::Currency IzlaznaKolicina, IzlaznaCijena, IzlazniIznos;
    bool oznacena = false;
    QString tekst() const;
};

struct RacunRekapitulacije {
    QString ID, Broj, FisDatumVrijemeIzdavanja;
    rtl::Currency FisIznosUkupno;
    bool oznacen = false;
    QList<StavkaRekapitulacije> stavke;
    QString tekst() const;
    // Ticking a receipt ticks or unticks all its items.
    void oznaci(bool da);
};

struct UvjetiRekapitulacije {
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, BlagajnaID, PoslovniPartnerID;
    QDate OdDatuma, DoDatuma; // the range is left out when either is invalid or they are reversed
};

// Receipts with a number, by date and number, each with its items by line number (two
// statements for the whole list).
QList<RacunRekapitulacije> DohvatiRacuneRekapitulacije(ado::TADOConnection& conn,
                                                       const UvjetiRekapitulacije& u);

struct UkupnoRekapitulacije {
    rtl::Currency racuni, stavke, razlika;
};
UkupnoRekapitulacije IzracunajUkupno(const QList<RacunRekapitulacije>& racuni);

// The dates of the buttons D, J, T, P and M (G and Z read the database: the posting year of the
// sales settings, the latest sales document).
bool DatumiGumbaRekapitulacije(QChar gumb, const QDate& danas, QDate& od, QDate& doDatuma);

} // namespace pos::rekapitulacija
