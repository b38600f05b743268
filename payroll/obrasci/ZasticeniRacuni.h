#pragma once

// The share of the net pay that goes to an employee's protected account, set per payroll row of
// a salary run for the employees whose protected account is active: from the employee's
// master-data percentage (applied to the part of the net pay above the protected base, the base
// added), or typed as a percentage or an amount of the whole net pay. The net-pay orders and the
// payout list then pay the row to two accounts.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace payroll::obrasci {

using rtl::Currency;

struct RedZasticenogRacuna {
    QString ZaglavljeID, ImePrezime, BrojRacuna;
    Currency Neto, Bruto, ZaIsplatu;
    double PostotakMP = 0;
    std::optional<double> Postotak;
    std::optional<Currency> Iznos;
};

struct ObracunZasticeni {
    QString ID;
    int Godina = 0, Mjesec = 0, Broj = 0, BrojUMjesecu = 0;
    QDate DatumObracuna, DatumIsplate;
    QString OznakaJOPPD;
};

// The amount of the calculation: the protected base and the percentage of the net pay above
// it, rounded to cents; 0 for a percentage of 0.
Currency IznosNaZasticeniRacun(const Currency& osnovica, const Currency& neto, double postotak);

class ZasticeniRacuni {
public:
    ZasticeniRacuni(ado::TADOConnection& conn, QString radnaOrganizacijaID);

    // The salary runs of the entity, the latest payment first.
    std::vector<ObracunZasticeni> Obracuni() const;
    // The rows of the run whose employee's protected account is active, by surname and name.
    std::vector<RedZasticenogRacuna> Redovi(const QString& obracunID) const;

    // True when a stored amount differs from the master-data percentage of the net pay to pay,
    // so that the form asks whether to calculate again from the master data.
    bool RazlikujeSeOdMaticnih(const QString& obracunID) const;
    // Every row of the run calculated in one transaction: from the master-data percentage, or
    // from the stored one. False with Poruka() when a stored percentage is negative (nothing
    // is changed then).
    bool Obracunaj(const QString& obracunID, bool izMaticnihPodataka);

    // A percentage of the whole net pay typed on a row: the amount follows. A negative one is
    // refused and the row's percentage emptied.
    bool PostaviPostotak(const QString& zaglavljeID, double postotak);
    // An amount typed on a row: the percentage of the net pay follows (0 for a net pay of 0).
    // A negative one is refused and the row's amount emptied.
    bool PostaviIznos(const QString& zaglavljeID, const Currency& iznos);

    const QString& Poruka() const { return poruka_; }

private:
    void Spremi(const QString& zaglavljeID, std::optional<double> postotak, std::optional<Currency> iznos);

    ado::TADOConnection& conn_;
    QString ro_;
    QString poruka_;
};

} // namespace payroll::obrasci
