#pragma once

// What the receipt-printer register adds to the common setup window: the printer chosen
// from the system's list, the QR test page, a template taken from the previous printer.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::postavke {

class TfrmRegistarPOS;

// A name from a remote-desktop session without its "(redirected N)" or "(preusmjeren N)"
// and the one character before it (the blank).
QString NazivPrinteraBezPreusmjeravanja(const QString& naziv);

// Prints the QR test page on the printer of that name; "Ne postoji printer naziva ..." when
// the printer list has no such printer. False when nothing was printed.
bool TestirajIspisQRKoda(const QString& nazivPrintera);

// The template column of the printer with the highest number below `oznaka` (empty when
// there is none or it holds none); a database failure is thrown.
QString PredlozakPrethodnogPrintera(ado::TADOConnection& conn, int oznaka, const QString& stupac);

// The buttons of the receipt-printer window.
void POSPrinteriDodaci(TfrmRegistarPOS& forma);

} // namespace pos::postavke
