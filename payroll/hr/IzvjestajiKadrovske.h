#pragma once

// The HR reports: for each, the one statement its parameters build and the page written from
// its rows through the report writer. The dialogs collect the parameters; everything a report
// prints comes from here.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace payroll::hr {

struct ParametriIzvjestaja {
    // The current entity and what its headings print.
    QString radnaOrganizacijaID, nazivRO, adresaRO, mjestoRO, oibRO, ziroRacunRO, telefonRO, kontaktOsobaRO;
    QString jedinicaID, nazivJedinice; // one unit; empty: all
    QDate odDatuma, doDatuma;
    int poredak = 0;            // the report's order option, from 0
    bool triPoStranici = false; // register book: page breaks after every third worker
    QString zaposleni;          // "" all, "Z" only employed, "N" only not employed
    QString vrstaDohotka = QStringLiteral("Plaća");
    int starostOd = 0, starostDo = 18;
    int jubilej = 0;          // one jubilee year, 0 all ten
    QString djelatnikID;      // one employee; empty: all
    QString datumZakljucenja; // closing date as typed (printed)
    QDate danZakljucenja;     // closing date as a date (the rows valid on it)
    bool dopunskiNaNovojStranici = true;
    int danPrijave = 0; // 0 as the contract, 1 empty, 2 the typed date
    QString datumPrijave;
    QString mjesec, godina; // working-time sheet heading
};

enum class Izvjestaj {
    MaticnaKnjiga,
    IstekUgovora,
    Zaposlenja,
    PopisDjece,
    JubilarneNagrade,
    EvidencijaORadnicima,
    EvidencijaOpciPodaci,
    OstaleOsobe,
    RadnoVrijeme
};

// The report's statement for its parameters.
QString SqlIzvjestaja(Izvjestaj i, const ParametriIzvjestaja& p);
// The employees a record dialog offers (ID, Prezime, Ime) for its parameters.
QString SqlDjelatnikaDijaloga(Izvjestaj i, const ParametriIzvjestaja& p);

// Writes the report: opens its statement, begins the report with the row count and writes the
// page (one progress step a row). Answers the rows written. The caller ends it (RepEnd).
int NapisiIzvjestaj(ado::TADOConnection& conn, Izvjestaj i, const ParametriIzvjestaja& p);

} // namespace payroll::hr
