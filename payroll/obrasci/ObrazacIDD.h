#pragma once

// The monthly report IDD of other income as the form "Obrazac IDD" makes it: per income column
// 3 to 8 of the report the recipients, the amounts paid, the expenses, the contribution base and
// contributions, the tax base, tax and surtax of the runs paid in the month, their total
// (column 9), the printed report and, for the layout 2009.02, the e-filing file of schema 1.0.
// The layout 2003.02 of the payouts up to 2008 has the same rows and cells with its own texts,
// takes the column of each payroll header rather than of its run and has no file.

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
    QString naziv, oib, mjesto, ulica, broj, sjediste, maticniBroj;
};

class ObrazacIDD {
public:
    ObrazacIDD(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul);

    std::vector<QDate> MjeseciIsplate(std::vector<int>* obracuna = nullptr) const;
    PodaciIDD Izracunaj(const QDate& isplata, const QString& jedinicaID,
                        VerzijaIDD verzija = VerzijaIDD::v200902) const;
    PodnositeljIDD Podnositelj() const;

    static QString Html(const PodaciIDD& p, const PodnositeljIDD& s, const QDate& isplata,
                        const QString& datum, VerzijaIDD verzija = VerzijaIDD::v200902);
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
