#pragma once

// "Statistika promjene cijena": for each goods item that came into stock in a period, how its
// purchase price changed, one page per goods item with its name and a chart of the purchase
// prices over the dates it came in. The price history of every goods item is one set-based
// query; each goods item's chart is a picture beside the report file.

#include <QDate>
#include <QList>
#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::izvjestaji {

struct ParametriPromjeneCijena {
    QString modul = QStringLiteral("Prodaja");
    QString radnaOrganizacijaID;
    QDate od, do_;
    QString poslovnaJedinicaID, poslovnaJedinica; // one unit: its ID and name
    QString robaID;                               // one goods item
    QString klasifikatorOd, klasifikatorDo;       // codes of a classifier range, compared as text
    int vrstaGrafikona = 0;                       // "Linijski" ... "Tortni"
};

// The document items that count: an incoming quantity above 0 and a purchase price, of the
// entity, dated in the period, within the chosen unit, goods item and classifier range. The
// goods list: RobaID and RobaNaziv, ordered by name. The history: RobaID, RobaNaziv, Datum and
// UlaznaNabavnaCijena, one row per distinct price on each date, ordered by goods and date.
// Both over the parameters :ro, :od, :do1 (the day after the period), :pj, :roba, :kod, :kdo.
QString SqlPromjenaCjenaArtikli();
QString SqlPromjenaCjena();

struct TockaCijene {
    QDate datum;
    double cijena = 0;
};
struct PovijestCijene {
    QString robaID, naziv;
    QList<TockaCijene> tocke;
};
// The history of every goods item, in the order of the goods list.
QList<PovijestCijene> DohvatiPromjeneCijena(ado::TADOConnection& conn, const ParametriPromjeneCijena& p);

// The chart's file name of a goods item: "chart" and its ID without braces and dashes, in capitals.
QString DatotekaGrafikona(const QString& robaID);

// Writes the whole page into the open report, the charts beside the report file; the caller
// begins and ends the report.
void IspisiPromjeneCijena(ado::TADOConnection& conn, const ParametriPromjeneCijena& p, const QString& valuta);

// "Prikaži": the page shown in the report viewer; false when nothing was shown.
bool PrikaziPromjeneCijena(QWidget* forma, ado::TADOConnection& conn, const ParametriPromjeneCijena& p);

} // namespace sales::izvjestaji
