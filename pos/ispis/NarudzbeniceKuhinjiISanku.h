#pragma once

// Kitchen and bar order slips of a till receipt that is still open, from its working tables, as
// receipt-printer text through the shared template language or as an HTML page: the kitchen slip
// of one kitchen printer (its items not yet sent, grouped by course and classifier or in entry
// order, and under "DODATNO:" the goods for automatic production of the other kitchen printers),
// the bar slip (the other goods not yet sent) and the recapitulation of a position (everything
// ordered on it). The slip is built whole and then written into the text or HTML report the
// caller opened; choosing the printer, sending the file and marking the items as sent are the
// caller's.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::ispis {

// The workstation's slip printers (numbers in POSPrinteri) and the session the company
// placeholders of the kitchen slip are read for.
struct OkruzenjeNarudzbenica {
    int OznakaPosPrinteraKuhinje = 0;
    int OznakaPosPrinteraSanka = 0;
    QString RadnaOrganizacijaID;
    QString PutanjaPrograma;
};

// `tablicaZaglavlja` is the name of the receipt's working header table (it contains
// "Zaglavlja"; the item table has "Stavke" in its place); `pozicija` -1 for all positions.
// `kaoTekst` false writes an HTML page instead (into a report opened as HTML): the entity's name
// block, the receipt's date, number and clerk, and the rows as a table; item notes on the kitchen
// page only when the register prints notes on orders. A failed read shows its message and passes
// the error on; nothing is written then.
void IspisiPOSNarudzbenicaKuhinji(ado::TADOConnection& conn, const OkruzenjeNarudzbenica& o,
                                  const QString& tablicaZaglavlja, const QString& nazivPrintera, int pozicija,
                                  bool kaoTekst);
void IspisiPOSNarudzbenicaSanku(ado::TADOConnection& conn, const OkruzenjeNarudzbenica& o,
                                const QString& tablicaZaglavlja, int pozicija, bool rekapitulacija,
                                bool kaoTekst);

} // namespace pos::ispis
