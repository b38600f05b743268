#pragma once

// The annual report ID-1 of other income paid in a year, as the form "Obrazac ID-1" makes it:
// per recipient and tax-account designation the receipt, expenses, contributions, the tax and
// surtax by account and the amount paid, printed; for delivery on a medium the payer's and
// recipients' checks and the file Id1 of namespace 4-0.

#include "payroll/obrasci/ObrazacIP.h"

namespace payroll::obrasci {

struct RedID1 {
    QString Ime, Prezime, OIB, SifraOpcine, BrojcanaOznaka;
    Currency Bruto, Izdatak, Doprinosi, PorezPrirez;
    Currency isplaceno() const { return Bruto - Doprinosi - PorezPrirez; }
};

// The fourteen designations of the tax accounts, in the order of the columns.
const QStringList& RacuniID1();

class ObrazacID1 {
public:
    ObrazacID1(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul);

    // The payout years, the latest first (0 for runs without a payout date) and, in *obracuna when
    // given, the number of each year's runs with a payout date.
    std::vector<int> GodineIsplate(std::vector<int>* obracuna = nullptr) const;
    std::vector<RedID1> Redovi(int godina, const QString& jedinicaID) const;
    static QString Html(const QString& modul, int godina, const PoslodavacIP& p, const QString& identifikator,
                        const std::vector<RedID1>& r, bool ukupno, const QString& datum);
    // The payer's checks before the file: one line per problem, each ended by CR LF.
    static QString ProvjeriIsplatitelja(const PoslodavacIP& p, int godina);
    // The recipients' checks: one line per problem, each ended by CR LF.
    static QString Provjere(const std::vector<RedID1>& r);
    static tax::XmlRedovi Xml(const PoslodavacIP& p, int godina, const QString& identifikator, bool storno,
                              const std::vector<RedID1>& r);
    // The accompanying sheet of the medium in its copies: the payer, the responsible person, the
    // one file and its records (one per recipient block), the day of delivery.
    static QString PopratniList(const PoslodavacIP& p, int godina, const std::vector<RedID1>& r,
                                const QString& datum, int primjeraka);

private:
    ado::TADOConnection& conn_;
    QString ro_, vrstaDohotkaID_;
};

QString ImenskiProstorID1();

} // namespace payroll::obrasci
