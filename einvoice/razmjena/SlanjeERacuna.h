#pragma once

// The road of one sales document to its buyer as an e-invoice: the fiscal closing with the
// fiscal number (Croatian rules, from 2026), a PDF copy as attachment, the document built and
// written, validated at the Dravik service, the buyer's AMS registration checked, the document
// handed to the active intermediary (once: a document already sent is sent again only when
// the user asks), the XML packed into the yearly backup, and the fiscal closing taken back
// when the document was not handed over. One message text comes back.

#include "platform/rtl/Hook.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ado {
class TDataSet;
}

namespace einvoice::razmjena {

inline constexpr char kNijeIzabranPosrednik[] =
    "Za poslovni subjekt nije izabran informacijski posrednik eRačuna.\r\nIzaberite ga u Poslovni subjekti, "
    "kartica \"e-Račun\", polje \"Informacijski posrednik:\".";

struct UlazSlanjaERacuna {
    QString norma = QStringLiteral("HR"); // "HR": Croatian rules; "EU": EN 16931 only
    QString nazivVrsteDokumenta;          // for the printed copy
    bool grupiraniIspis = false;
    bool provjeriAMS = true;
    QString validacija = QStringLiteral("NE"); // "DA", "HITNO" or anything else: none
    bool pdfKopija = false;
    bool slanje = true;
    bool prikaziJson = false;
    // The sales header data set positioned on the document; the optional fields it lacks
    // switch off what needs them.
    ado::TDataSet* zaglavlje = nullptr;
    QStringList prilozi; // paths of the user's attachments
    QDateTime sada;      // the clock (empty: the current time)
    // The send of a generated storno of an advance invoice: no advance check, no PDF copy,
    // no AMS check; validated (not urgent) whenever the Croatian rules apply.
    bool storno = false;
};

QString NapraviIPosaljiERacun(const UlazSlanjaERacuna& ulaz);

// True when a reference row names a document on whose basis the invoice was made.
bool PostojeReferenceTemeljnihDokumenata(const QString& id);
// The advance invoices of the invoice's base documents: a refunded one is linked to the
// invoice; for every other one not yet referenced a storno invoice is made (header, items with
// their quantities and amounts negated, two reference rows), closed and sent. True when all
// succeeded; each advance is decided on its own writes.
bool StornirajPredujmoveRacuna(const QString& id, const QString& norma);
// The header of one document as the send road reads it (parameter :id): entity's OIB,
// business-unit and till marks, fiscal number, year of issue, status, partner.
QString UpitZaglavljaSlanja();
// The send road of a generated storno invoice; its message comes back in poruka.
void PosaljiStorniraniPredujam(const QString& norma, const QString& stornoID, QString& poruka);

// What the send road takes from the sales module; the program sets it.
struct UslugeSlanjaERacuna {
    // The payment description of a document (as a storno or not) that a later document carries.
    rtl::Hook<QString(const QString& dokumentID, bool storno)> OpisiPlacanjePoDokumentima{
        "UslugeSlanjaERacuna::OpisiPlacanjePoDokumentima"};
    // The total of the partner's advance invoices the sending dialog mentions.
    rtl::Hook<double(const QString& radnaOrganizacijaID, const QString& poslovniPartnerID)> UkupniPredujam{
        "UslugeSlanjaERacuna::UkupniPredujam"};
};
UslugeSlanjaERacuna& uslugeSlanjaERacuna();

// Writes the lines as one UTF-8 file with a byte-order mark; false when path or lines are
// missing or the file cannot be written whole (none of it is then left). The outcome text ("XML datoteka je
// formirana." or "XML datoteka NIJE formirana." and the reason) goes to ishod when given; it is not shown.
bool SpremiXMLDatoteku(const QString& putanja, const QStringList& tekst, QString* ishod = nullptr);

// The check of a document before it is saved or sent: a UBL 2.1 invoice or credit note valid
// against the official schema the program holds. Empty when it holds; else the Croatian message
// with the element, its line and the reason of each fault, ending with "eRačun nije poslan.".
QString ProvjeriShemuERacuna(const QByteArray& xml);

// Validation of a document at the Dravik service (POST "api/validation"): the error lines,
// empty when the document is valid.
QString ValidirajERacun(const QString& xml, bool hitno);

// The root address of the Dravik e-invoice service (validation, visualisation), from the
// settings file ([eRacun] DravikServisRoot); tests set it.
QString& korijenDravikServisa();

} // namespace einvoice::razmjena
