#pragma once

// The control list of one payroll run by cost centre: each employee's hours and amounts under
// the cost centre of his payroll row, a subtotal per cost centre and a grand total, printed.

#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace payroll::obrasci {

using rtl::Currency;

enum class PoredakKL { PrezimeIme, ImePrezime, Oznaka };

struct IzborKL {
    QString obracunID;
    QString mjestoTroskaID; // empty: every cost centre
    QString djelatnikID;    // empty: every employee
    PoredakKL poredak = PoredakKL::PrezimeIme;
    bool ispisOznake = false;
    QString datumIspisa; // empty: not printed
};

struct RedKL {
    QString mjestoTroska, ime, prezime, oznaka;
    // Sati, Bruto, Priznati, Dodatni, Neto, Porez, Prirez, Naknade, NetoPlaca, Obustave, Isplata
    Currency iznosi[11];
};

class KontrolnaListaMT {
public:
    KontrolnaListaMT(ado::TADOConnection& conn, QString radnaOrganizacijaID, QString modul);

    std::vector<RedKL> Redovi(const IzborKL& izbor) const;
    // The printed list; empty with Poruka() when no row qualifies.
    QString Html(const IzborKL& izbor, const std::vector<RedKL>& redovi) const;

private:
    ado::TADOConnection& conn_;
    QString ro_, modul_;
};

} // namespace payroll::obrasci
