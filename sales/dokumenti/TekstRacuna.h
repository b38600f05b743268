#pragma once

// The text receipt of a sales document for the receipt printer: the printer's three templates
// (header, one block per item, footer) filled with the document's data, the company's and the
// business unit's, converted for the printer's code page and with the printer tags turned into
// escape sequences. Each piece is answered as text (characters that windows-1250 writes as the
// printer's bytes) and written into the open text report by the Ispisi... routines.

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <QStringList>

namespace sales {

// What the receipt reads of the workstation and the session.
struct OkruzenjeTekstaRacuna {
    int OznakaPosPrintera = 0;   // the printer row (POSPrinteri.Oznaka) whose templates are used
    QString RadnaOrganizacijaID; // the current business entity (company placeholders, VAT statement)
    QString PutanjaPrograma;     // program folder (receipt-check address settings)
};

// Every printer tag of the text replaced by its escape sequence; the paper-cutter tags become
// cut commands with `rezanje`, else they disappear. Unknown tags stay as written.
QString ZamijeniOznakePisaca(const QString& tekst, bool rezanje);

// A placeholder that may carry a range ("#Roba#[30]", "#Roba2#[31,40]") filled with the part of
// the value that the range takes, trimmed and aligned left to the range's width (the default
// width without a range). Only the token found first (with or without its range) is replaced.
QString PopuniRasponskuKonstantu(const QString& predlozak, const QString& naziv, const QString& vrijednost,
                                 int duljina);

// The company placeholders (#RO_...#) of the current entity and the business-unit placeholders
// (#PJ_...#) of the document's unit. prefiksTablice "Fakturiranje" or "POSBlagajna".
QString POSRacunPopuniFirmu(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                            const QString& zaglavljeID, const QString& prefiksTablice, QString predlozak);
QString POSRacunPopuniPoslovnuJedinicu(ado::TADOConnection& conn, QString predlozak,
                                       const QString& zaglavljeID, const QString& prefiksTablice);

// The three pieces of a sales document's receipt (table family "Fakturiranje").
QString FormirajPOSRacunZaglavlje(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                  const QString& zaglavljeID, bool bezIznosa);
QStringList FormirajPOSRacunStavke(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                   const QString& zaglavljeID, bool bezIznosa);
QString FormirajPOSRacunPodnozje(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                 const QString& zaglavljeID, bool bezIznosa, bool rezanjePapira);

// One copy of the receipt written into the open text report: the header, each item and the
// footer, each as one write followed by CR LF.
void IspisiTekstRacuna(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o, const QString& zaglavljeID,
                       bool bezIznosa);

// The whole text print on the workstation's receipt printer (the report environment's
// printer): the text report opened, `kopija` copies written, closed, and the file sent raw to
// the printer. False when the workstation has no receipt printer or sending failed.
bool IspisiTekstRacunaNaPOSPrinter(ado::TADOConnection& conn, const QString& zaglavljeID, int kopija,
                                   bool bezIznosa = false);

// The user's number of copies of cash receipts (BrojPrimjerakaGotovinskihRacuna; none: 1).
int BrojPrimjerakaGotovinskihRacuna(ado::TADOConnection& conn);
// The document kind prints its receipts as HTML on the receipt printer (IspisiHtmlNaPosPrinter).
bool IspisujeHtmlNaPosPrinter(ado::TADOConnection& conn, const QString& dokumentFakturiranjaID);
// The workstation prints the receipt of that kind as text: it has a receipt printer and the
// kind does not print HTML on it.
bool IspisujeTekstNaPosPrinter(ado::TADOConnection& conn, const QString& dokumentFakturiranjaID);

// The environment of the running program (report environment: printer number, entity, folder).
OkruzenjeTekstaRacuna OkruzenjeTekstaRacunaPrograma();

} // namespace sales
