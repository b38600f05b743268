#pragma once

// Small routines of the e-invoice screens.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace fiskal {

// The advance invoices' totals of the entity and partner dated after 1 January 2026; 0 for no partner.
double DohvatiUkupniPredujam(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                             const QString& poslovniPartnerID);
// The table has the column (an empty column: the table exists).
bool PostojiStupac(ado::TADOConnection& veza, const QString& tablica, const QString& stupac);
// Removes the bold and underline control words of RTF text whose backslashes are escaped
// (as in JSON text), and unescapes an escaped quote.
QString OcistiRTFOznake(const QString& tekst);

} // namespace fiskal
