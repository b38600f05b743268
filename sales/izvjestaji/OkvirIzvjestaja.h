#pragma once

// What the sales report pages share: the page head, the parameter rows placed into the
// company header, amounts with two decimals, dates in the short format, and the date
// shortcuts of the parameter forms.

#include "funkcije/RazdobljeIzvjestaja.h"

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QPair>
#include <QString>

#include <functional>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::izvjestaji {

// The head of a report page up to the opened body; extraStil: a style element's rules after
// the title ("td { padding: 1mm }"), none when empty.
void GlavaStranice(const QString& naslov, const QString& extraStil = {});
// One parameter row (bold label, value) collected for the company header; the value is text.
void Parametar(const QString& oznaka, const QString& vrijednost);
// A row of one bold cell spanning both columns.
void ParametarPreko(const QString& tekst);
// The closing elements of the page.
void KrajStranice();
// "Prikaži": a report of `koraka` progress steps begun, written by `pisi` and shown in the
// report viewer; false when nothing was shown. A failure closes the report and goes on up.
bool PrikaziStranicu(QWidget* forma, int koraka, const std::function<void()>& pisi);

// An amount of money, rounded to `decimala` places as money is (half away from zero).
QString Iznos(rtl::Currency x, int decimala = 2);
QString Datum(const QDate& d);
// A date literal that means the same under any language or date style of the session.
QString DatumSql(const QDate& d);

// The posting period and the period buttons' dates are funkcije's, shared with the till reports.
using funkcije::DatumiGumba;
using funkcije::RazdobljeKnjizenja;

} // namespace sales::izvjestaji
