#pragma once

// Sales statistics by period of invoice issue: the outgoing amounts of the items of sales (or
// till) documents of a period, bucketed by month, week, day, hour of issue, daily average by
// hour, issuing employee, till shift or hour interval, optionally beside a second period; one
// set-based query per period and one HTML page.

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

// One series of the chart: its title and points (label, key, value).
struct TockaGrafikona {
    QString oznaka;
    double kljuc = 0, vrijednost = 0;
};
struct SerijaGrafikona {
    QString naslov;
    QList<TockaGrafikona> tocke;
};
// How a report chart looks: its title (rich text), axis titles, legend and kind ("Linijski",
// "Tankolinijski", "Stupčasti", "Površinski", "Tortni").
struct IzgledGrafikona {
    QString naslov, osX, osY;
    bool legenda = false;
    int vrsta = 0;
};
// Draws a chart (1300 x 800, white) off screen and saves it as a picture; the points stand on
// their labels in order, the pie marks each slice with its share in percent.
bool NacrtajGrafikon(const QString& datoteka, const IzgledGrafikona& izgled,
                     const QList<SerijaGrafikona>& serije);
// The chart of the statistics.
bool NacrtajGrafikon(const QString& datoteka, const ParametriStatistike& p,
                     const QList<SerijaGrafikona>& serije);

// Writes the whole page into the open report (head, parameters, tables); the caller begins
// and ends the report.
void IspisiStatistiku(ado::TADOConnection& conn, const ParametriStatistike& p, const QString& valuta);

// "Prikaži": the page shown in the report viewer; false when nothing was shown.
bool PrikaziStatistiku(QWidget* forma, ado::TADOConnection& conn, const ParametriStatistike& p);

} // namespace sales::izvjestaji
