#pragma once

// The places of an e-invoice document besides the intermediary: its register row's stored
// copy (eRacunXML, kept without attachment contents and never replaced), the cleaned file
// names, and the viewers of the registers: the PDF picture made by the Dravik service and the
// embedded attachments.

#include <QString>

struct _xmlNode;

namespace einvoice::razmjena {

// The text with each of - + / \ : ; . , replaced by "_" ("12/PJ1-1" gives "12_PJ1_1").
QString OcistiNazivDatoteke(const QString& tekst);
// The text without the control characters 0, 4, 7, 8, 11, 12 and 27.
QString OcistiXMLZnakove(const QString& tekst);

// The stored copy of a register row (incoming register first, then outgoing), or empty.
QString DohvatiXMLERacunaIzBaze(const QString& id);
// The row's file name in the same way.
QString DohvatiNazivDatotekeERacuna(const QString& id);

// Empties the text of every EmbeddedDocumentBinaryObject element below the node.
void UkloniSadrzajPriloga(_xmlNode* cvor);
// Stores the document (its root element, without the declaration) as the row's copy, the
// attachment contents removed unless zadrziPriloge; only while the row has no copy yet.
// False when the text is no XML document or nothing was written.
bool SpremiXMLUERacun(const QString& tablica, const QString& id, const QString& xml, bool zadrziPriloge);

// One embedded attachment (index n, Base64) written to the attachments folder as
// "eRacun_<OIB>_Dodatak_<n>.pdf" and opened; the message, empty when all went well.
QString PrikaziDodatakERacuna(int indeks, const QString& base64);
// The folder of the attachments shown ("izvjestaji/eRacuni_Prilozi" below the data folder).
QString MapaPrilogaERacuna();

// The attachments of a document at the Dravik service (action "Prilozi"): the intermediary
// layer saves and opens them; a text it gives back is shown as the reason nothing was shown.
void PrikaziPrilogeKodPosrednika(const QString& dravikElectronicId);

// The PDF picture of a register row's document made by the Dravik service
// (POST "api/visualization"), written below the data folder's "izvjestaji" and opened. False after a message
// when no picture came.
bool PrikaziVizualizacijuERacuna(const QString& id, const QString& tablica);

} // namespace einvoice::razmjena
