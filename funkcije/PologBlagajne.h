#pragma once

// The cash float of a till or of a cash-sales document kind (kuna before 1.1.2023, euro
// from that day), the highest receipt number held in the till's work tables, the items of an
// open receipt still to be sent to the kitchen or the bar, and the recap of a position.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Kind "FAK" (the document kind's float) or "POS" (the till's), exact case; 0 for another
// kind, an empty key or no row.
rtl::Currency RobnoDajPologBlagajne(ado::TADOConnection& conn, const QString& Vrsta,
                                    const QString& BlagajnaID, const QString& DokumentID, const QDate& Datum);
// Writes the float into the column of the date's currency; true when written.
bool RobnoSpremiPologBlagajne(ado::TADOConnection& conn, const QString& Vrsta, const QString& BlagajnaID,
                              const QString& DokumentID, const QDate& Datum, rtl::Currency Iznos);
// The largest Broj of the first rows of the work tables with the prefix; 0 when none.
int DajNajveciBrojPrivremenihTablica(ado::TADOConnection& conn, const QString& Prefiks);
// Items not yet sent of the kitchen's (NarudzbaProizvodnji = 1) or the bar's goods, of one
// position (0 or more) or of all (-1); 0 on error.
int BrojStavakaZaKuhinju(ado::TADOConnection& conn, const QString& Tablica, int Pozicija);
int BrojStavakaZaSank(ado::TADOConnection& conn, const QString& Tablica, int Pozicija);
// Items already sent (kitchen and bar), of one position when asked; 0 on error.
int BrojPoslanihStavakaKuhinji(ado::TADOConnection& conn, const QString& Tablica, bool JednaPozicija,
                               int Pozicija);
// What the position (or all, -1) has ordered, as fixed-width lines; empty when nothing.
QString FormirajRekapitulacijuPozicije(ado::TADOConnection& conn, const QString& Tablica, int Pozicija);

} // namespace funkcije
