#pragma once

// The arithmetic of a travel order's lines, apart from any window: the hours and the number of
// per diems of a per-diem line and its amounts, and a route's kilometres, odometer and mileage
// reimbursement. Amounts are to the cent (halves away from zero); kilometres of the odometer
// round to the whole kilometre, halves to the even number.

#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace payroll::putni {

// Whole hours from departure to return, fractions cut off; 0 when the return is before the
// departure. The return counts one millisecond later, as the form takes it. The hours are those of
// the clock on the wall, whatever time zone the two instants carry.
int SatiDnevnice(const QDateTime& odlazak, const QDateTime& povratak);

// Per diems by the hours away: 0 up to 7 hours, a half from 8 to 11, one from 12 to 23, from 24
// hours on the whole days (the part of a day over them adds nothing).
double BrojDnevnicaPoSatima(int sati);

// A number of per diems typed by the user: below 0,5 (negative too) none, from 0,5 to below 1 a
// half, from 1 on its whole part.
double NormaliziraniBrojDnevnica(double upisano);

// The count the clerk typed, normalised: "0,5" and "0.5" are both a half (a count of per diems
// has no thousands to separate); what is not a number counts as 0.
double UpisaniBrojDnevnica(QString tekst);

// The line's amounts: one per diem in the home currency (the amount as it is when the line's
// currency is the home currency of the departure year, else times the rate shown to 2 decimals)
// and the line's total (per diems times that amount), each to the cent.
struct IznosiDnevnice {
    rtl::Currency dnevnica;
    rtl::Currency ukupno;
};
IznosiDnevnice IzracunIznosaDnevnice(double brojDnevnica, std::optional<rtl::Currency> iznos,
                                     bool domacaValuta, rtl::Currency tecaj);

// The kilometres a chosen route gives a line: the registry's distance, twice for a return trip,
// to the cent; 0 without a route or a distance.
double KmRelacije(std::optional<double> kmRegistra, bool povratak);

// The odometer at arrival: the start plus the kilometres to the whole kilometre, halves to even
// (85,5 gives 86, 12,5 gives 12).
int ZavrsnoStanjeBrojila(int pocetno, double km);

// The kilometres between the two odometer readings, to the cent.
double KmIzBrojila(int pocetno, int zavrsno);

// The mileage reimbursement of a route: kilometres times price to the cent, only for a private
// car and only while both are given; otherwise 0.
rtl::Currency IznosRelacije(bool osobnoVozilo, std::optional<double> km, std::optional<rtl::Currency> cijena);

} // namespace payroll::putni
