#pragma once

// The annual tax reconciliation of a run paid out in December: each qualifying employee's tax
// and surtax of the year recomputed from the year's totals (the annual allowance month by month,
// the annual scale's brackets, from 2024 the residence municipality's own rates, less a young
// worker's relief: the year's share, his tax groups' shares month by month averaged, of the tax
// on the base up to the first limit at the first rate) and the difference to what the year's
// runs withheld stored as the correction of the employee's header of that run; its
// cancellation; and the check of the master data that keep an employee out. The employee list,
// the year sums and the annual allowances are read with one statement each for the whole run,
// and the corrections are written in one transaction.

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace ado {
class TADOConnection;
}

namespace payroll::izvjestaji {

// One year's scale: rates and upper limits of the five brackets (missing as 0).
struct GodisnjaLjestvica {
    std::array<double, 5> stope{}, granice{};
};

// The five bracket taxes of an annual base, each rounded to cents: the band the base falls in
// taxes every bracket below it in full and itself from its lower limit; the bands are tried in
// order and the last one that holds counts. None holding: all 0.
std::array<double, 5> PorezPoStopama(double osnovica, const GodisnjaLjestvica& l);

// The scale an employee's year is reconciled by: from 2024 the first two brackets at the rates of
// his municipality of residence (its row valid on 1 January) when it has them.
GodisnjaLjestvica LjestvicaOpcine(GodisnjaLjestvica l, int godina, double prvaStopa, double drugaStopa);

struct OpcijeGodisnjegObracuna {
    bool korekcijaDoIznosa = false;     // rbKorekcijaDoIznosa (else rbKorekcijaPrekoIznosa)
    double minIznosKorekcije = 0.05;    // edtMinIznosKorekcije
    bool razliciteStopePrireza = false; // cbRadiKorekcijuZaRazliciteStopePrireza
    int decimaleKfcPrireza = 3;         // edtBrojDecimalaZaokruzenjaKfcPrireza
    bool prikaziStopeIOpcine = false;   // cbPrikaziDjelatnikeSaStopomPorezaIOpcinom
    bool prikaziUpite = false;          // the dialog's diagnostics switch, for the surtax service too
};

struct RezultatGodisnjegObracuna {
    int obradjeno = 0, korigirano = 0;
    // The lines of the JOPPD rule, the cent rule, the employees who have to file a tax return,
    // the rate overview, and the employees refused because their allowance could not be read.
    QString joppd, cent, prijava, stope, odbijeni;
    QString greska; // a message that stopped the pass (nothing posted then)
};

// One row of the run's employee list (DohvatiDjelatnike).
struct DjelatnikGodisnjeg {
    QString zaglavljeID, djelatnikID, djelatnik, opcinaID, opcina;
    // The master data the reconciliation cannot do without and the employee lacks ("OIB",
    // "općina prebivališta", "porezna grupa", joined by ", "); empty when he has them all.
    QString nedostaje;
    double poreznaOsnovica = 0, porez = 0, isplataNaRuke = 0;
    double postoHRVI = 0, postoPPDS = 0, prvaStopa = 0, drugaStopa = 0;
};

class GodisnjiObracun {
public:
    GodisnjiObracun(ado::TADOConnection& conn, QString vrstaDohotkaID);

    // The year's scale; false without one.
    bool Ljestvica(int godina, GodisnjaLjestvica& l) const;
    // The employee list of the run for the action "upisi" (the qualifying ones), "ponisti" or
    // "provjeri" (every header whose employee has an allowance row on 1 January of the year).
    // A surtax rate that changed in the year keeps the employee out unless razliciteStopePrireza.
    QString UpitDjelatnika(const QString& obracunID, const QString& akcija, int godina, bool orderIme,
                           bool razliciteStopePrireza = false) const;
    QList<DjelatnikGodisnjeg> Djelatnici(const QString& obracunID, const QString& akcija, int godina,
                                         bool orderIme, bool razliciteStopePrireza = false) const;
    // The reconciliation of the run for the year; the message of a refusal in greska.
    RezultatGodisnjegObracuna Obracunaj(const QString& obracunID, int godina,
                                        const OpcijeGodisnjegObracuna& o);
    // Empties the annual columns of the run's listed headers and both run flags.
    bool Ponisti(const QString& obracunID, int godina, QString& greska);
    // The master-data check: for each chosen check (in the order: break of work, surtax rate,
    // municipality, HRVI, PPDS) its section with the employees it names.
    QString Provjeri(const QString& obracunID, int godina, const std::array<bool, 5>& provjere) const;

private:
    ado::TADOConnection& conn_;
    QString vrsta_;
};

} // namespace payroll::izvjestaji
