#pragma once

// The monthly report IDD of other income as the form "Obrazac IDD" makes it (layout 2009.02):
// per income column 3 to 8 of the report the recipients, the amounts paid, the expenses, the
// contribution base and contributions, the tax base, tax and surtax of the runs paid in the
// month, their total (column 9), the printed report and the e-filing file of schema 1.0.

#include "payroll/obrasci/ObrasciPomocne.h"
#include "tax/XmlEPorezne.h"

#include <array>

namespace payroll::obrasci {

// The figures of one column.
struct StupacIDD {
    int primatelja = 0;
    Currency isplaceno, izdaci, osnovica, porez, prirez, osnovicaMIO, mio1, mio2, izPlace, zdravstveno,
        zdravstvenoInozemstvo;
};

struct PodaciIDD {
    std::array<StupacIDD, 6> stupci; // columns 3 to 8
    StupacIDD ukupno() const;        // column 9
};

struct PodnositeljIDD {
    QString naziv, oib, mjesto, ulica, broj, sjediste;
};

class ObrazacIDD {
public:
    ObrazacIDD(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul);

    std::vector<QDate> MjeseciIsplate() const;
    PodaciIDD Izracunaj(const QDate& isplata, const QString& jedinicaID) const;
    PodnositeljIDD Podnositelj() const;

    static QString Html(const PodaciIDD& p, const PodnositeljIDD& s, const QDate& isplata,
                        const QString& datum);
    static QString Provjere(const PodnositeljIDD& s);
    static tax::XmlRedovi Xml(const PodaciIDD& p, const PodnositeljIDD& s, const QDate& isplata,
                              const tax::Metapodaci& m);
    QString ZapisiXml(const PodaciIDD& p, const PodnositeljIDD& s, const QDate& isplata,
                      const QString& putanja) const;

private:
    ado::TADOConnection& conn_;
    QString ro_, vrstaDohotkaID_;
};

QString ImenskiProstorIDD();

} // namespace payroll::obrasci
