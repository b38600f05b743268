#pragma once

// The lists of one run, one line or block per employee: the payout list of personal income
// (wage items, contributions, tax, deductions and loans down to the payout, with the unit and
// grand totals), the signature list (also for a wage not paid out), the gross base
// breakdown and the special (crisis) tax breakdown. Every amount is the run's as the
// calculation stored it; each list is read with a few statements for the whole run.

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::izvjestaji {

struct UvjetiListe {
    QString modul = QStringLiteral("Plaće");
    QString radnaOrganizacijaID, obracunID;
    QString jedinicaID, nazivJedinice; // one unit; empty: all
    QString djelatnikID;               // the signature list's one employee
    int poredak = 0;                   // 0 surname, 1 first name, 2 mark (signature list)
    bool poJedinicama = false;         // blocks (or groups) per unit
    bool ispisDatuma = false;
    QDate datumIspisa;
    // Payout list.
    bool imePrezime = true, ispisUkupno = true;
    // Signature list.
    bool ispisOznake = false, ispisZvanja = false, ispisIznosa = false, linija = false, razmak = false;
    bool neisplata = false;
    QString neisplataTekst;
    // Crisis tax.
    bool ispisIznosNula = false;
};

// The page, or empty (with *poruka set) when the run has no employee for the list.
QStringList IspisIsplatneListe(ado::TADOConnection& conn, const UvjetiListe& u, QString* poruka);
QStringList IspisPotpisneListe(ado::TADOConnection& conn, const UvjetiListe& u, QString* poruka);
QStringList IspisSpecifikacijeBrutoOsnovice(ado::TADOConnection& conn, const UvjetiListe& u, QString* poruka);
// Always a page: a run without special tax gives its heads and a total of 0,00.
QStringList IspisSpecifikacijeKriznogPoreza(ado::TADOConnection& conn, const UvjetiListe& u,
                                            int* redova = nullptr);

} // namespace payroll::izvjestaji
