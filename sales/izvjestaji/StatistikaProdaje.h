#pragma once

// Sales statistics by period of invoice issue: the outgoing amounts of the items of sales (or
// till) documents of a period, bucketed by month, week, day, hour of issue, daily average by
// hour, issuing employee, till shift or hour interval, optionally beside a second period; one
// set-based query per period and one HTML page.

#include "sales/izvjestaji/GrafikonIzvjestaja.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::izvjestaji {

enum class VrstaStatistike { Mjeseci, Tjedni, Dani, Sati, ProsjekSati, Djelatnici, Smjene, Interval };

struct ParametriStatistike {
    QString modul = QStringLiteral("Prodaja"); // "POS blagajna" reads the till tables
    QString radnaOrganizacijaID;
    VrstaStatistike vrsta = VrstaStatistike::Mjeseci;
    QDate od, do_;
    bool usporedba = false;
    QDate usporedbaOd, usporedbaDo;
    QString poslovnaJedinicaID, poslovnaJedinica; // one unit: its ID and name
    bool racuni = true;                           // the invoice classes, else the output kinds
    QString dokumentID, dokument;                 // one kind: its ID and name
    QString klasifikatorOd, klasifikatorDo;       // codes of a classifier range
    QString klasifikatorOdNaziv, klasifikatorDoNaziv;
    QString djelatnikID, djelatnik; // one employee: ID and "code - name"
    QString smjenaID, smjena;       // one shift: ID and "code - name"
    QString pocetniSat = QStringLiteral("0"), brojSati = QStringLiteral("8");
    // "Linijski", "Tankolinijski", "Stupčasti", "Površinski", "Tortni".
    int vrstaGrafikona = 0;
};

// The checks before a run, in their order: the first refusal's message, "" for a silent stop,
// or a null string when the run may go on. A note that does not stop the run is put into
// napomena.
QString ProvjeriStatistiku(const ParametriStatistike& p, QString* napomena = nullptr);

// The query of one period: rows of strPodatak (label), Podatak (key) and Ukupno (sum).
QString UpitStatistike(const ParametriStatistike& p, const QDate& od, const QDate& do_);

// The title of the kind ("Ukupan promet po mjesecima" ...), the interval kind with its hours.
QString NaslovStatistike(const ParametriStatistike& p);

// How the chart of the statistics looks: the kind's title over the periods, the axes, a legend
// only beside a second period.
IzgledGrafikona IzgledStatistike(const ParametriStatistike& p);

// Writes the whole page into the open report (head, parameters, tables); the caller begins
// and ends the report.
void IspisiStatistiku(ado::TADOConnection& conn, const ParametriStatistike& p, const QString& valuta);

// "Prikaži": the page shown in the report viewer; false when nothing was shown.
bool PrikaziStatistiku(QWidget* forma, ado::TADOConnection& conn, const ParametriStatistike& p);

} // namespace sales::izvjestaji
