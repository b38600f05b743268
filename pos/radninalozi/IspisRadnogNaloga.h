#pragma once

// The print of an issued work order: on the workstation's receipt printer a text slip of 40
// columns (twice with the till's copy-with-recapitulation setting, only the second copy
// ending with the recapitulation), or without one the till document as an HTML page on the
// default printer. The slip's text is composed from plain data, so it is checked without a
// printer.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

struct BlagajnaRadnogNaloga;

struct StavkaIspisaNaloga {
    QString naziv, jedinicaMjere;
    double kolicina = 0, cijena = 0, iznos = 0, zadnjaNabavnaCijena = 0;
};

struct DrugaValutaIspisa {
    QString oznaka;
    double iznos = 0; // the product's amount converted
    double tecaj = 0;
};

struct PodaciIspisaNaloga {
    // The business entity.
    QString Naziv, Adresa, Mjesto, OIB, ZiroRacun, Email, Telefon, Telefax;
    QString poslovnaJedinica;
    int broj = 0;
    QString datum;
    int blagajna = 0;
    int smjena = 0;
    QString djelatnik;
    int kopija = 1; // 2: a second copy with the recapitulation
    bool proizvod = false;
    QString RNProizvodNaziv, RNProizvodJedinicaMjere;
    double RNKolicina = 0, RNCijena = 0, RNIznos = 0, PovratnaNaknadaIznos = 0;
    double pdvPosto = 0, pnpPosto = 0;
    QString valuta; // the home currency's code
    std::optional<DrugaValutaIspisa> drugaValuta;
    QList<StavkaIspisaNaloga> stavke;
};

// The slip's lines; `pretvori` converts a text for the printer's code page (the unit's
// line is converted for printer 0 by `pretvoriNula`).
QStringList TekstRadnogNaloga(const PodaciIspisaNaloga& p,
                              const std::function<QString(const QString&)>& pretvori,
                              const std::function<QString(const QString&)>& pretvoriNula);

// The data of the written till document and the work order's tables.
PodaciIspisaNaloga ProcitajPodatkeIspisa(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b,
                                         const QString& posZaglavljeID, const QString& tablicaStavki,
                                         const QString& tablicaZaglavlja);

// Prints the written work order; false when no ID is given. `indexPosPrintera` negative: no
// receipt printer (HTML page); `oznakaPosPrintera` selects the code page.
bool IspisiRadniNalog(ado::TADOConnection& conn, const BlagajnaRadnogNaloga& b, const QString& posZaglavljeID,
                      const QString& tablicaStavki, const QString& tablicaZaglavlja, int indexPosPrintera,
                      int oznakaPosPrintera);

} // namespace pos::radninalozi
