#pragma once

// Text, number and file helpers of the XML writers, imports and exports: XML escaping,
// amounts in XML notation, numbers and ISO dates read from text, division without a zero
// divisor, files written, listed and deleted in a folder, and bare GUID texts. No state,
// no database.

#include <QDate>
#include <QString>
#include <QStringList>

namespace funkcije {

// The text escaped for XML content and attribute values ("&" first, so the entities
// written later stay as they are; U+2018 and U+201D become &apos; and &quot;).
QString PripremiTekstZaXML(const QString& tekst);
// An amount in the user's notation with every "." removed, written as "0.00" with a decimal
// point: 1.234,5 gives 1234.50; a text that is no number gives 0.00.
QString FormatirajIznosZaXML(const QString& iznos);
// Every "." made ",", then read with the user's settings; 0 when it is no number.
double PretvoriTekstUBroj(const QString& tekst);
// With the separator ",": every "." removed; with another: every "," removed and every "."
// made ","; then read with the user's settings; 0 when it is no number.
double PretvoriTekstUBrojSeparator(const QString& tekst, const QString& separator);
// Dividend / divisor, or the replacement when the divisor is exactly 0.
double PodijeliAkoNijeNula(double djeljenik, double djelitelj, double zamjena);
// A date written yyyy-mm-dd; an invalid date (the zero date) when it names none.
QDate PretvoriISODatum(const QString& tekst);

// Writes the text as UTF-8 without a byte-order mark, every line ended by CR LF, into the
// folder followed directly by the file name. False after the message on failure.
bool FormirajDatoteku(const QString& mapa, const QString& naziv, const QString& tekst);
// Deletes the entries of the folder matching the mask: the number found, or minus the number
// of entries whose deletion failed.
int ObrisiDatoteke(const QString& mapa, const QString& maska);
// The entries of the folder matching the mask, as bare names or full paths.
QStringList PopisDatoteka(const QString& mapa, const QString& maska, bool SamoNazivi);

// A new GUID as 32 upper-case hexadecimal characters.
QString NoviGUIDBezCrtica();

} // namespace funkcije
