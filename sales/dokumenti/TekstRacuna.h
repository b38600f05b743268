#pragma once

// The sales document's receipt on the workstation's receipt printer: the copies written through
// the shared receipt text (funkcije/TekstRacuna, the same engine the till prints with), the
// file sent raw to the printer, and the settings that choose between text and HTML.

#include "funkcije/TekstRacuna.h"
#include "platform/ado/TADOConnection.h"

#include <QString>

namespace sales::dokumenti {

// The whole text print on the workstation's receipt printer (the report environment's
// printer): the text report opened, `kopija` copies written, closed, and the file sent raw to
// the printer. Only the first copy of a receipt being issued (`izdavanje`) opens the drawer; a
// later print of it (the register's) opens none. False when the workstation has no receipt
// printer or sending failed. A template that cannot be read leaves the file empty and its error
// goes to the caller.
bool IspisiTekstRacunaNaPOSPrinter(ado::TADOConnection& conn, const QString& zaglavljeID, int kopija,
                                   bool izdavanje, bool bezIznosa = false);

// The user's number of copies of cash receipts (BrojPrimjerakaGotovinskihRacuna; none: 1).
int BrojPrimjerakaGotovinskihRacuna(ado::TADOConnection& conn);
// The document kind prints its receipts as HTML on the receipt printer (IspisiHtmlNaPosPrinter).
bool IspisujeHtmlNaPosPrinter(ado::TADOConnection& conn, const QString& dokumentFakturiranjaID);
// The workstation prints the receipt of that kind as text: it has a receipt printer and the
// kind does not print HTML on it.
bool IspisujeTekstNaPosPrinter(ado::TADOConnection& conn, const QString& dokumentFakturiranjaID);

// How a sales document prints as a receipt: its table family, pictures and paper cut on; the
// drawer and bell tags only with `ladica` (the first copy of a receipt being issued).
funkcije::OpcijeTekstaRacuna OpcijeTekstaProdaje(bool bezIznosa, bool ladica = false);

} // namespace sales::dokumenti
