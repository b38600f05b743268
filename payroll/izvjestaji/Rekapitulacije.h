#pragma once

// The recapitulation of one run or of runs of one JOPPD form merged (hours, gross and net by
// wage kind, the contributions on and from pay, the totals down to the amount paid out) and the
// control list of a run (one line per employee with his totals, the list's sums). Each page is
// written from set-based statements over the run's headers; the amounts are the run's.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::izvjestaji {

struct UvjetiRekapitulacije {
    QString modul = QStringLiteral("Plaće");
    QString radnaOrganizacijaID;
    QStringList obracuni;  // the chosen runs; more than one: merged
    QString tekuciObracun; // the run whose dates and numbers the head prints
    // Pages: every unit of the entity (poJedinicama), one unit, or the entity.
    bool poJedinicama = false;
    QString jedinicaID, nazivJedinice;
    bool vrsteZarada = false;
    bool ispisDatuma = false;
    QDate datumIspisa;
};

// The sums of a recapitulation's summary (before formatting), by their names.
struct SumeRekapitulacije {
    int djelatnika = 0;
    double S = 0, B = 0, PI = 0, DI = 0, N = 0, PR = 0, PO = 0, OO = 0, R = 0, P = 0, PZ = 0, NK = 0, KP = 0,
           NI = 0, OB = 0, TN = 0, TI = 0;
    double ZaIsplatu() const { return R - OB - NI; }
};

// The summary sums of the runs (and unit, when given).
SumeRekapitulacije SumeRekapitulacijeObracuna(ado::TADOConnection& conn, const QStringList& obracuni,
                                              const QString& radnaOrganizacijaID, const QString& jedinicaID,
                                              const QString& tekuciObracun);
// The names of the employees of the runs' headers without a unit, in capitals.
QStringList DjelatniciBezJedinice(ado::TADOConnection& conn, const QStringList& obracuni,
                                  const QString& radnaOrganizacijaID);
// The whole HTML page of the recapitulation.
QStringList IspisRekapitulacije(ado::TADOConnection& conn, const UvjetiRekapitulacije& u);

struct UvjetiKontrolneListe {
    QString modul = QStringLiteral("Plaće");
    QString radnaOrganizacijaID, obracunID;
    QString jedinicaID, djelatnikID;
    bool poJedinicama = false;
    int poredak = 0; // 0 surname, 1 name, 2 mark
    bool ispisOznake = false, ispisDatuma = false;
    QDate datumIspisa;
};

// The control list's page; empty when the run has no header with amounts.
QStringList IspisKontrolneListe(ado::TADOConnection& conn, const UvjetiKontrolneListe& u,
                                int* redova = nullptr);

} // namespace payroll::izvjestaji
