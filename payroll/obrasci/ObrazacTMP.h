#pragma once

// The statistical report TMP on the employees' material-rights payments of one payout month:
// for the eleven kinds of payment outside the salary (each fed by the wage kind coded
// "obrazacTmpAOP01" to "obrazacTmpAOP11") the workers paid, the amount and the amount per worker,
// the total and the workers paid in the month, with the employer's statistical data; printed.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <array>

namespace ado {
class TADOConnection;
}

namespace payroll::obrasci {

using rtl::Currency;

struct LinijaTMP {
    int radnika = 0;
    Currency iznos;
    Currency poRadniku() const;
};

struct PodaciTMP {
    std::array<LinijaTMP, 11> linije;
    int radnikaUMjesecu = 0; // line 13
    Currency ukupno() const;
};

struct PoslodavacTMP {
    QString Naziv, OIB, SifraDjelatnosti, Adresa, Mjesto, BrojPoste, NazivPoste, ImeOdgovorneOsobe,
        ImeKontaktOsobe, Telefon, Email, Telefax, OznakaVlasnistva, SifraOpcine, SifraZupanije;
};

// The employer's statistical data of the reports TMP and SPL.
PoslodavacTMP PoslodavacStatistike(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

class ObrazacTMP {
public:
    ObrazacTMP(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul);

    // The months with payouts, the latest first: the latest payment date of each.
    std::vector<QDate> MjeseciIsplate(std::vector<int>* obracuna = nullptr) const;
    PodaciTMP Izracunaj(const QDate& isplata) const;
    PoslodavacTMP Poslodavac() const;
    static QString Html(const QString& modul, const QDate& isplata, const PodaciTMP& p,
                        const PoslodavacTMP& r, bool osjencaj, const QString& datum);

private:
    ado::TADOConnection& conn_;
    QString ro_, vrstaDohotkaID_;
};

} // namespace payroll::obrasci
