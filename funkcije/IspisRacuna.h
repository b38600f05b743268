#pragma once

// The till's receipt printing: extra template lines with the second-currency tags while
// amounts are also shown in a display currency, and the print of an HTML receipt file by the
// print variant of the till.

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace funkcije {

// Every line of the item template followed by CR LF; after each line holding "#IzlazniIznos#"
// the line of the amount in the display currency (its code `oznaka`).
QString FormirajRedakIznosaDV(const QString& predlozak, const QString& oznaka);
// Every line of the footer template followed by CR LF; after each line holding
// "#ukIzlazniIznos#" an empty line, the total in the display currency and the rate, in small
// print or in double width. The width is not used.
QString FormirajUkupnoDV(const QString& predlozak, const QString& oznaka, int sirina, bool manjimSlovima);

// VarijantaIspisaHtmlRacuna of the receipt's till; 0 for an empty ID, no till or an error.
int DohvatiVarijantuIspisaHtmlRacuna(ado::TADOConnection& conn, const QString& POSBlagajnaZaglavljeID);
// Variant 1: rendered on the printer at the index of the printer list; 2: on the default
// printer; 3: on the printer at the index; any other value prints nothing. The page is
// rendered by the report viewer's browser engine and handed to the print system (CUPS). Each
// answers whether the page went to the print system (a failure shown).
bool IspisiHtmlRacunPoVarijanti(int varijanta, int indeksPrintera, const QString& datoteka);
bool IspisiHTMLDatoteku(const QString& datoteka, int indeksPrintera);
bool IspisiDatotekuNaZadaniPisac(const QString& datoteka);
bool IspisiDatotekuNaIzabraniPisac(const QString& datoteka, int indeksPrintera);

} // namespace funkcije
