#pragma once

// Raw printing routines of unit Common: receipt printers, code pages, QR codes, the drawer.

#include <QByteArray>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace shell {

// The text cut to n characters and filled with blanks on the right ("L") or left ("R").
QString PoravnajTekst(const QString& tekst, int n, const QString& poravnanje);
// Croatian letters converted for a printer code page ("437", "852", "UTF8", "1250", other).
QString PretvoriZaKodnuStranicu(const QString& tekst, const QString& kodnaStranica);
// The same for the code page (KodnaStranica) of the printer with that number in POSPrinteri.
QString PretvoriZaPOSPrinter(ado::TADOConnection& conn, const QString& tekst, int oznakaPrintera);

// The printer the user chose when asked: its name and its number in POSPrinteri (0 when it
// has none). The main window stores them into its receipt, kitchen ("kuhinje") or bar
// ("šanka") printer fields.
struct IzborPOSPrintera {
    QString naziv;
    int oznaka = 0;
};

// Index of the printer in the printer list (PopisPrintera), looked up by name, then for a
// network name \\server\printer by the part after the last "\". When it is still missing
// and `pitaj` is set, the user chooses one ("Izbor POS printera " + vrsta); the choice is
// written to `izbor` (its number read through `conn`). -1 when not found and not chosen.
int DohvatiIndeksPOSPrintera(const QString& nazivPrintera, const QString& vrsta, bool pitaj,
                             IzborPOSPrintera* izbor = nullptr, ado::TADOConnection* conn = nullptr);

// Sends every line of the file raw to the printer of that index, each line ended by CR LF,
// and logs the print. When the printer cannot be found or opened: its message, then the
// silent abort (ado::EAbort). False (after its message) when reading or writing failed.
bool IspisiDatotekuNaPrinter(const QString& datoteka, int indeksPrintera);

// Opens the cash drawer of the receipt printer: reads EscKodLadice of the printer number,
// translates the template markup to printer codes with `prevedi`, writes it as the only
// content of `datoteka` and sends that to the printer index. Nothing for number 0 or less or
// an empty code. A name no file can have ("Nije moguće formirati datoteku ...") or a file
// that cannot be created or written ("Nije moguće otvoriti za upis datoteku ...") is shown
// with the system's reason, and nothing is sent to the printer.
void OtvoriLadicu(ado::TADOConnection& conn, int oznakaPosPrintera, int indexPosPrintera,
                  const QString& datoteka, const std::function<QByteArray(const QString&)>& prevedi);

// ESC/POS commands that print the text as a QR code (model 2, module 5, level L); one
// character per byte. The data length travels in one byte: texts over 252 characters are
// refused with std::invalid_argument.
QString FormirajESCPosQRKod(const QString& tekst);
// The same as windows-1250 bytes between a left margin of 97 dots and a margin of 0.
QByteArray FormirajESCPosQRKodSlika(const QString& tekst);
// Prints the QR test page on the printer of that index, through the user's text report file.
// A page the disk does not take whole is an error shown and nothing is printed; false then.
bool IspisiTestQRKoda(int indeksPrintera);

} // namespace shell
