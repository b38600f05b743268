#pragma once

// Tax-relief periods: the personal-allowance coefficients valid on a date, the family, child
// and disability factors computed from the counted members and the shares the employee uses,
// and the checks before a period is saved.

#include <QDate>
#include <QString>
#include <array>

namespace ado {
class TADOConnection;
}

namespace payroll::hr {

// One row of KadrovskaOsobniOdbitak; every coefficient 0 when no row applies.
struct Koeficijenti {
    double uzdrzavaniClan = 0;
    std::array<double, 9> dijete{};
    double invalidnost = 0;
    double invalidnost100 = 0;
};

// The coefficients valid on the date: the row with the latest OdDatuma not after it.
Koeficijenti KoeficijentiNaDan(ado::TADOConnection& conn, const QDate& datum);

// The ordinal words of the nine child columns: Prvo, Drugo ... Deveto.
const std::array<const char*, 9>& RedniBrojeviDjece();

// Sum over the ticked boxes of (share / 100) x that position's child coefficient.
double FaktorDjece(const std::array<bool, 9>& djeca, const std::array<double, 9>& postotci,
                   const Koeficijenti& k);
// Count x (share / 100) x the dependant's coefficient.
double FaktorObitelj(int broj, double postotak, const Koeficijenti& k);
double FaktorInvalidnosti(int broj, double postotak, int broj100, double postotak100, const Koeficijenti& k);

// A count entered: below 1 empties count and share (false), otherwise the share becomes 100.
bool BrojClanovaVrijedi(int broj);

// The message that refuses the save of a period (empty when it may be saved): the period check
// and the rule that the own factor is 1 for periods starting in 2017 to 2023.
QString ProvjeriOslobodjenje(ado::TADOConnection& conn, bool novi, const QString& id,
                             const QString& djelatnikID, const QDate& od, const QDate& do_,
                             double faktorOsobni);

} // namespace payroll::hr
