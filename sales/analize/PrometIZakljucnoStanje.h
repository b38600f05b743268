#pragma once

// Goods turnover and closing stock: per goods item and price the quantity carried in, the
// quantities in and out, the closing stock and the value of the quantity out, by day (only the
// items moved) or on the to-date (every item of the year), grouped by classifier with the
// classifier's and the day's totals. One statement gives the rows, the carried-in quantities and
// the totals.

#include "sales/analize/VrsteRobe.h"

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriPrometaIZakljucnogStanja {
    QString RadnaOrganizacijaID;
    QString modul;
    QDate od, do_;
    bool samoSPrometom = true;    // by day; else the state on the to-date
    bool prethodnaGodina = false; // stock carried from the start of the previous year
    QString PoslovnaJedinicaID, PoslovnaJedinica, PoslovnaJedinicaOznaka;
    QString OdKlasifikatora, DoKlasifikatora;
    OznaceneVrste vrste{};
    bool vrijemeIzrade = true;
};

QString UpitPrometaIZakljucnogStanja(const ParametriPrometaIZakljucnogStanja& p);
void IspisiPrometIZakljucnoStanje(ado::TADOConnection& conn, QWidget* forma,
                                  const ParametriPrometaIZakljucnogStanja& p);
// The 40-column text for the workstation's receipt printer, every row of each day (also those
// without movement and stock), shown in the viewer and sent to the printer.
void IspisiPrometIZakljucnoStanjeNaPOS(ado::TADOConnection& conn, QWidget* forma,
                                       const ParametriPrometaIZakljucnogStanja& p);

} // namespace sales::analize
