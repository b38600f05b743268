#pragma once

// Payroll and date routines: the report designation of a date, the payment-type code and the
// garnishment-protected net pay of a payroll, the average municipal surtax over a period,
// years of service, the check of a date-period row, the difference of two dates, a period
// added to a date, and the public holidays and working days that a month's hours count.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Last two digits of the year and the day of the year in three: 5.2.2024 gives 24036.
QString DajOznakuIzvjescaIzDatuma(const QDate& Datum);
// The payment-type code of the payroll: the default when any item is "100", else "110" when
// any is, else the one code all items share, else the default; empty without items.
QString DajOznakuVrsteOsobnogPrimanja(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                      const QString& Pretpostavljena);
// The first code of the payroll's items in code order; empty when none.
QString DajPrvuOznakuVrsteOsobnogPrimanja(ado::TADOConnection& conn, const QString& ZaglavljeID);
// Net pay of the items whose wage kind is protected from garnishment; 0 on error.
rtl::Currency DajNetoPlacuZasticenuOdOvrhe(ado::TADOConnection& conn, const QString& ZaglavljeID);
// The surtax rate of the municipality averaged over [Od, Do], each rate weighted by its days
// (or, without `PoDanima`, by the calendar months it touches), rounded to `Decimale`. With
// `Dijagnostika` the statement goes to the clipboard first, with a message saying so.
double PlaceDajProsjecanKFCPrirezaZaOpcinu(ado::TADOConnection& conn, const QString& OpcinaID, bool PoDanima,
                                           const QDate& Od, const QDate& Do, int Decimale,
                                           bool Dijagnostika = false);
// Whole years of service on the date: prior service plus the counted workplace periods that
// ended by the date (an open period ends on the date).
int IzracunajGodineRadnogStaza(ado::TADOConnection& conn, const QString& DjelatnikID, const QDate& Datum);
// The first failed check of a period row (from, to) among the rows of the parent, as one
// line ended by CR LF; empty when the row may be saved. Mode "edit" leaves the row itself out.
QString ProvjeriPeriodeDatuma(ado::TADOConnection& conn, const QString& Mod, const QString& Tablica,
                              const QString& ID, const QString& RoditeljVrijednost,
                              const QString& RoditeljKolona, const QDate& Od, const QDate& Do);
// Years, months and days from one date to another as "y, m, d" (server or local rule).
QString IzracunajRazlikuDatuma(bool SQL, const QDate& Od, const QDate& Do);
// The date moved by years, months and days (days overflowing a month carry into the next);
// with `PrviUMjesecu` the 1st of the resulting month. Today when no date can be formed.
QDate DodajRazdobljeDatumu(int Dana, int Mjeseci, int Godina, const QDate& Datum, bool PrviUMjesecu);

// Easter Sunday of the year (Gregorian calendar).
QDate Uskrs(int Godina);
// Whether the day is a public holiday in Croatia, non-working by the holidays act: from 2020
// 1 and 6 January, Easter Sunday and Monday, Corpus Christi, 1 and 30 May, 22 June, 5 and 15
// August, 1 and 18 November, 25 and 26 December; before 2020 Statehood Day was 25 June and
// Independence Day 8 October, without 30 May and 18 November.
bool DrzavniBlagdan(const QDate& Datum);
// A working day: Monday to Friday and no public holiday.
bool RadniDan(const QDate& Datum);
// The working days of the month.
int RadniDaniMjeseca(int Godina, int Mjesec);

} // namespace funkcije
