#pragma once

// The instalments of contracts and credits: the split of a total into instalment amounts and
// the dated instalment plan, one definition for the contracts register, the credits register
// and the initialisation of credits.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace ledger::planovi {

struct IznosiRata {
    rtl::Currency UkupanIznos;
    int BrojRata = 0;
    rtl::Currency IznosRate, IznosZadnjeRate;
};

// The amounts after a change of one column ("UkupanIznos", "BrojRata", "IznosRate",
// "IznosZadnjeRate"), rounded to cents: an even split after a new total or count, the last
// instalment the remainder of a typed rate, the rate from a typed last instalment (whose
// remainder then replaces it). Unchanged with no total or no count.
IznosiRata IzracunajIznoseRata(const QString& izmijenjenaKolona, IznosiRata ulaz);
// The same, corrected as the initialisation of credits does: a last instalment above the total
// is split again evenly, and while it is not above 0 and more than one instalment remains, one
// instalment fewer with an even split.
IznosiRata AzurirajIznoseRata(const QString& izmijenjenaKolona, IznosiRata ulaz);

struct Rata {
    int Broj = 0;
    QDate Datum, DatumValute;
    rtl::Currency Iznos;
    QString Opis; // "3-2025": the number, a hyphen and the year of the instalment's own date
};

// The plan of n instalments from the first date: each next date the previous one moved by the
// period's months (a day carried past a month's end stays carried), the due date so many days
// after, every instalment of the rate but the last.
std::vector<Rata> PlanRata(int n, const QDate& pocetak, int mjeseci, int danaValute, rtl::Currency rata,
                           rtl::Currency zadnja);

// Writes the plan of a header into its instalment table ("MjestaTroskaStavke",
// "FinancijskoKreditiStavke") in one statement when the header has no instalments yet; the
// count written (0 when it had some).
int ZapisiPlan(ado::TADOConnection& conn, const QString& tablica, const QString& zaglavljeID,
               const std::vector<Rata>& plan);

} // namespace ledger::planovi
