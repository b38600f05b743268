#pragma once

// The interest on late payment: an amount earns, for every day after its due date up to and
// including the end date, interest at the rate of the rate table in force on that day: simple
// ("Proporcionalna": amount x rate / 100 x days / 365) or compound ("Eksponencijalna": amount x
// ((1 + rate / 100) ^ (days / 365) - 1)). Simple interest is computed exactly and rounded to the
// cent once per interval and once per invoice; a day no rate row covers earns nothing. An invoice's open
// amount earns from its due date to its first payment, then the rest to the next one, and so on up to the
// calculation's end date.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace ledger::kamate {

// One rate row: in force from its date up to the day before the next row's.
struct StopaKamate {
    QDate odDatuma;
    QString stopa;  // percent as the database writes it ("10.500000")
    QString metoda; // "Proporcionalna" or "Eksponencijalna"
};

// The rows of a rate table (KamateStopeStavke with their method names), by date.
std::vector<StopaKamate> UcitajStopeKamata(ado::TADOConnection& conn, const QString& StopaID);

// One part of an interval at one rate.
struct RazdobljeKamate {
    QDate od, do_; // the days charged, both included
    int dana = 0;
    QString stopa;
    rtl::Currency kamata; // this part's interest, to the cent
};

struct KamataIntervala {
    rtl::Currency kamata; // the interval's interest, to the cent
    QList<RazdobljeKamate> razdoblja;
    // The exact simple interest (over 10000 x 1000000 x 365 cents) and the compound interest in
    // cents, so that an invoice's intervals are added before its interest is rounded.
    rtl::Int128 brojnikProporcionalne = 0;
    long double centiSlozene = 0;
    bool bezStope = false; // some of its days come before the table's first rate and earn nothing
};

// IzracunajKamatu: the interest of the amount for the days after `od` up to and including `do_`.
KamataIntervala IzracunajKamatu(const std::vector<StopaKamate>& stope, rtl::Currency iznos, const QDate& od,
                                const QDate& do_);

struct UplataKamate {
    QDate datum;
    rtl::Currency iznos;
};

struct RedakObracuna {
    QDate datum, valuta;
    QString opis;
    rtl::Currency iznos, otvoreno, kamata;
    rtl::Currency dug() const { return otvoreno + kamata; }
    QList<RazdobljeKamate> razdoblja;
    bool bezStope = false; // some of its days come before the table's first rate and earn nothing
};

// One invoice of a calculation: its due date, amount and payments (by date) up to the end date;
// its interest is the exact sum of its intervals, rounded to the cent once.
RedakObracuna ObracunajRacun(const std::vector<StopaKamate>& stope, const QDate& datum, const QDate& valuta,
                             const QString& opis, rtl::Currency iznos, QList<UplataKamate> uplate,
                             const QDate& doDatuma);

// Every invoice of the calculation (KamateZaglavlja) in order, with its interest.
QList<RedakObracuna> ObracunajKamate(ado::TADOConnection& conn, const QString& ZaglavljeID);

// The warning the user gets when days of the calculation come before the table's first rate.
QString UpozorenjeBezStope(const std::vector<StopaKamate>& stope);

// "Kamate - Obračun": the calculation's parameters and its table with the totals, written into
// the report the caller opened; false when the user stopped it.
bool IspisiObracunKamata(ado::TADOConnection& conn, const QString& ZaglavljeID,
                         QString* upozorenje = nullptr);

// Number of a new calculation: the highest of the entity's calculations in the year + 1.
int SljedeciBrojObracuna(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, int godina);

} // namespace ledger::kamate
