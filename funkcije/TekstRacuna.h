#pragma once

// The text of a receipt for the receipt printer, for both families of documents: till receipts
// (tables "POSBlagajna...") and sales documents printed as receipts ("Fakturiranje..."). The
// printer's three templates (header, one block per item, footer) are read through the receipt
// template language (`PredlozakRacuna`) and filled with the document's, the company's and the
// business unit's data; letters are converted for the printer's code page and the printer tags
// become escape sequences. The whole receipt is built before anything is written, so a template
// that cannot be read prints nothing.

#include "funkcije/JezikPredloska.h"

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// What the receipt reads of the workstation and the session.
struct OkruzenjeTekstaRacuna {
    int OznakaPosPrintera = 0;   // the printer row (POSPrinteri.Oznaka) whose templates are used
    QString RadnaOrganizacijaID; // the current business entity (company placeholders, VAT statement)
    QString PutanjaPrograma;     // program folder (logos, receipt-check address settings)
};

// How one receipt is printed.
struct OpcijeTekstaRacuna {
    QString prefiksTablice = QStringLiteral("POSBlagajna"); // or "Fakturiranje"
    bool bezIznosa = false;                                 // quantities without prices and amounts
    bool rezanjePapira = true;                              // the footer's cutter tags cut
    bool ispisSlika = true;                                 // logos and the KEKS Pay block
    bool ladica = true;                                     // the drawer tags open the drawer
};

// What starts every receipt on the receipt printer: the printer reset (ESC @), then the
// character table of the printer's code page (ESC t n: "1250" 45, "852" 18, "437" 0, with the
// Croatian national set ESC R 14 that its letters are written in); for any other code page the
// printer's own table stays.
QString PocetakIspisaPisaca(const QString& kodnaStranica);
// The same for the receipt printer `oznakaPosPrintera` of `POSPrinteri` (its `KodnaStranica`).
QString PocetakIspisaPisaca(ado::TADOConnection& conn, int oznakaPosPrintera);

// The company placeholders of the current entity (#RO_...#) and the business-unit placeholders of
// the document's unit (#PJ_...#). With `ispisSlika` a logo file under "logo\" is rastered into
// #RO_Logo#. The document's transfer amount puts the account under the tax number.
VrijednostiPredloska POSRacunPopuniFirmu(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                         const QString& zaglavljeID, const QString& prefiksTablice,
                                         bool ispisSlika);
VrijednostiPredloska POSRacunPopuniPoslovnuJedinicu(ado::TADOConnection& conn, const QString& zaglavljeID,
                                                    const QString& prefiksTablice);

// The pieces of a receipt, each as text in the characters Windows-1250 writes as the printer's
// bytes; the caller writes them once all are built. Each throws GreskaPredloskaIznimka for a
// template that cannot be read; a failed read shows its message and ends the print (rethrown).
QString IspisiPOSRacunZaglavlje(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                const QString& zaglavljeID, const OpcijeTekstaRacuna& op);
QStringList IspisiPOSRacunStavke(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                 const QString& zaglavljeID, const OpcijeTekstaRacuna& op);
QString IspisiPOSRacunPodnozje(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                               const QString& zaglavljeID, const OpcijeTekstaRacuna& op);

// The KEKS Pay picture file: the first payment card that names one.
QString DohvatiKeksPaySliku(ado::TADOConnection& conn);

// The approved card-terminal block of a receipt (its newest terminal row), empty without one.
QString BlokKarticneTransakcije(ado::TADOConnection& conn, const QString& zaglavljeID);
// The slip of a declined card transaction: the terminal row, the reason, five line ends and a cut.
QString TekstOdbijeneTransakcije(ado::TADOConnection& conn, const QString& paymentPOSID,
                                 const QString& razlog);

// The declined-transaction slip written into the open text report (not converted for the code
// page, no printer tags); without a terminal row an empty line.
void IspisiOdbijenuTransakciju(ado::TADOConnection& conn, const QString& paymentPOSID, const QString& razlog);

// The header and footer of till reports written into the open text report of the receipt printer.
// With `pocetakPisaca` the header starts with the printer's reset and code page
// (`PocetakIspisaPisaca`), for a report that is the first thing the printer gets.
void IspisiZaglavljeSaldaBlagajne(ado::TADOConnection& conn, bool pocetakPisaca = false);
void IspisiPodnozjeSaldaBlagajne(ado::TADOConnection& conn);

// The whole receipt: the printer's start, header, items and footer, each followed by CR LF.
QString FormirajTekstRacuna(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                            const QString& zaglavljeID, const OpcijeTekstaRacuna& op);
// The receipt built whole, then written into the open text report; nothing is written when the
// build fails (the error goes to the caller).
void IspisiTekstRacuna(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o, const QString& zaglavljeID,
                       const OpcijeTekstaRacuna& op);

// The frame of till reports on the receipt printer: the printer's header or footer template
// ("POSSaldoZakljucakZaglavlje", "POSSaldoZakljucakPodnozje") with the company placeholders.
QString FormirajOkvirIzvjestaja(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                const QString& stupac);

// The environment of the running program (report environment: printer number, entity, folder).
OkruzenjeTekstaRacuna OkruzenjeTekstaRacunaPrograma();

} // namespace funkcije
