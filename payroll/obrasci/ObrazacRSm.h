#pragma once

// The breakdown R-Sm of the pension contributions per insured person for one payroll run,
// as the form "Obrazac RSm" makes it: page A's header fields with their checks, the lines of
// pages B per person and basis of insurance, the totals, the printed pages and, for delivery on
// a medium, the RS file with its SHA-1 digest.

#include "payroll/obrasci/RsDatoteka.h"

#include <QDate>

namespace ado {
class TADOConnection;
}

#include <functional>

namespace payroll::obrasci {

struct ObracunRSm {
    QString ID;
    int Godina = 0, Mjesec = 0, Broj = 0, GodinaIsplate = 0;
    QDate DatumObracuna;
    QString VrstaObracuna;
};

struct RezultatRSm {
    ZaglavljeRS zaglavlje;
    std::vector<LinijaRS> linije;
    int brojStranicaB = 0;
    QString fatalne, informacije; // "[FAT] ..." and "[INF] ..." lines, each ended by CR LF
    // What keeps the RS file from being written: an identification of the taxpayer or of an
    // insured person that is missing or wrong (the registry could not place the record).
    QStringList odbijeno;
};

class ObrazacRSm {
public:
    ObrazacRSm(ado::TADOConnection& conn, QString radnaOrganizacijaID, QString modul);

    std::vector<ObracunRSm> Obracuni() const;
    // Page A's data, the lines of pages B and the totals of the run. False with Poruka() when
    // the run has no data.
    bool Obradi(const QString& obracunID, bool dostavaNaMediju, const QDate& danas, RezultatRSm* r) const;
    QString Html(const RezultatRSm& r, int primjerakaA, bool straniceB, const QString& sha1) const;
    // Writes the RS file; false with Poruka() (and no file) when an identification is missing
    // or wrong, or a value does not fit its field.
    bool ZapisiRS(const RezultatRSm& r, const QString& putanja, QString* sha1) const;

    const QString& Poruka() const { return poruka_; }

    // Told the text of each step as the work reaches it (the window shows it in its progress).
    std::function<void(const QString&)> Napredak;

private:
    bool stranicaA(const QString& obracunID, bool dostavaNaMediju, const QDate& danas, RezultatRSm* r,
                   int& vrstaObracuna, int& vrstaObveznika) const;
    int stranicaB(const QString& obracunID, int vrstaObracuna, RezultatRSm* r) const;
    void Javi(const QString& tekst) const {
        if (Napredak)
            Napredak(tekst);
    }
    ado::TADOConnection& conn_;
    QString ro_, modul_, vrstaDohotkaID_;
    mutable QString poruka_;
};

} // namespace payroll::obrasci
