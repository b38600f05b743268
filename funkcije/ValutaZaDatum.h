#pragma once

// Home currency and display currency of a date. Amounts are stored in the home currency of
// the document date (kuna until 31.12.2022, euro from 1.1.2023); while a period says so they
// are also shown in a second, display currency at a fixed rate. Every routine reads the
// database afresh (no cache, so an edited period applies at once) and treats a database
// error as "no row": an empty text, the rate 0, false.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QString>

namespace funkcije {

// Currency register lookups; an empty ID or code answers empty without a query. A code is
// compared trimmed and without regard to case; of two rows of one code the one spelt as asked.
QString DohvatiTroslovnuOznakuValute(ado::TADOConnection& conn, const QString& ValutaID);
QString DohvatiIDValute(ado::TADOConnection& conn, const QString& TroslovnaOznaka);
QString TroslovnaOznakaValute(ado::TADOConnection& conn, const QString& ValutaID);

// The home currency of the period that holds the date (the time of day is dropped); of periods
// that overlap on the date, the one begun last.
QString IDDomaceValute(ado::TADOConnection& conn, const QDateTime& datum);
QString NazivDomaceValute(ado::TADOConnection& conn, const QDateTime& datum);
QString KraticaDomaceValute(ado::TADOConnection& conn, const QDateTime& datum);
QString OznakaDomaceValute(ado::TADOConnection& conn, const QDateTime& datum);

// The display currency. With poRazdoblju the row is the home-currency period of the date,
// without it the row whose display span holds the date (of overlapping ones, the one begun last).
QString NazivValuteIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum);
QString KraticaValuteIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum);
QString OznakaValuteIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum);
// Operator and rate of the row; these two do not ask whether the row shows a display currency.
QString OperatorPretvaranjaIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum);
double TecajValuteIskaza(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum);
// True when the display currency's mark is set and differs from the home currency's.
bool IskazUDrugojValuti(ado::TADOConnection& conn, bool poRazdoblju, const QDateTime& datum);
// Home currency to display currency and back (full precision; 0 without a usable row).
double PretvoriIznosUValutuIskaza(ado::TADOConnection& conn, bool poRazdoblju, double iznos,
                                  const QDateTime& datum);
double PretvoriIznosIzValuteIskaza(ado::TADOConnection& conn, double iznos, const QDateTime& datum);

// True when one home-currency period covers the whole range (nothing is shown).
bool JednaDomacaValuta(ado::TADOConnection& conn, const QDateTime& odDatuma, const QDateTime& doDatuma);

// True when one currency period covers the whole range; otherwise shows the error
// "U traženom periodu datuma valuta nije ista." with both dates' currencies (or that a date has
// none) and the two periods' limits, and answers false.
bool RazdobljeUKunama(ado::TADOConnection& conn, const QDateTime& odDatuma, const QDateTime& doDatuma);

} // namespace funkcije
