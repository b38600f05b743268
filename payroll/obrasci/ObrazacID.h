#pragma once

// The monthly return ID of the payroll (income from employment, tax and surtax withheld and the
// compulsory contributions) as the form "Obrazac ID" makes it: the sums of the payout month
// (sections II and VI) and of the calculation month (section III) over the runs that carry the
// chosen identifier, the printed return of layout 2011.01 and its e-filing file of schema 3.0
// with the checks of the filer's data. The layouts 2009.02 and 2003.02 of the payouts up to 2010
// take the payout month for every section, add the insurance premiums to the expenses and are
// printed only.

#include "payroll/obrasci/ObrasciPomocne.h"
#include "tax/XmlEPorezne.h"

#include <vector>

namespace payroll::obrasci {

struct OpcinaID {
    QString sifra, naziv; // the code as printed: its first three characters
    Currency porez, prirez;
};

struct PodaciID {
    int isplaceni = 0, osigurani = 0;
    Currency bruto, osnovica, odbici, porez, prirez, premije;
    Currency mio1Isplate, mio2Isplate; // pension from gross, payout month
    Currency mio1, mio2, naMio1, naMio2, zdravstveno, zdravstvenoInozemstvo, zaposljavanje,
        zaposljavanjeInvalida, ozljede; // calculation month
    std::vector<OpcinaID> opcine;
    // The older layouts count the premiums of insurance among the expenses.
    Currency izdaci() const { return mio1Isplate + mio2Isplate + premije; }
    Currency dohodak() const { return bruto - izdaci(); }
};

struct IzborID {
    QString jedinicaID;     // empty: every unit
    QString identifikator;  // of the chosen calculation row
    QDate isplata;          // any day of the payout month
    QDate obracun;          // first day of the calculation month
    bool sortSifra = false; // municipalities by code, else by name
    VerzijaID verzija = VerzijaID::v201101;
};

struct OpcijeIspisaID {
    QString modul = QStringLiteral("Plaće");
    QString datum; // printed above "(datum sastavljanja)"; empty: none
    bool opcine = true, legenda = true, puniNaziv = false, skrijIsplate = false, skrijObracune = false;
};

struct PodnositeljID {
    QString naziv, puniNaziv, adresa, oib, ured, ispostava, mjesto, ulica, broj, maticniBroj;
};

class ObrazacID {
public:
    ObrazacID(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul);

    PodaciID Izracunaj(const IzborID& izbor) const;
    PodnositeljID Podnositelj() const;

    QString Html(const PodaciID& p, const PodnositeljID& s, const IzborID& izbor,
                 const OpcijeIspisaID& o) const;
    // The checks of the filer's data before the file is written: one line per failed check.
    static QString Provjere(const PodnositeljID& s, const QString& identifikator);
    static tax::XmlRedovi Xml(const PodaciID& p, const PodnositeljID& s, const IzborID& izbor,
                              bool skrijIsplate, const tax::Metapodaci& m);
    // Writes the file whatever the checks say; the message that follows it.
    QString ZapisiXml(const PodaciID& p, const PodnositeljID& s, const IzborID& izbor, bool skrijIsplate,
                      const QString& putanja) const;

    const QString& VrstaDohotkaID() const { return vrstaDohotkaID_; }

private:
    ado::TADOConnection& conn_;
    QString ro_, vrstaDohotkaID_;
};

QString ImenskiProstorID();

} // namespace payroll::obrasci
