#pragma once

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TfrmInheritZaglavljaStavkeOsnova;
}

namespace sales {

// The clerk who issues cash invoices signs in ("Identifikacija djelatnika"); he becomes the
// program's clerk. False (nothing to open) when nobody signed in.
bool IdentificirajBlagajnika(ado::TADOConnection& conn, QWidget* owner);

// Opens a saved document in a new window of the form of its kind's class, with the kind's name and
// the class's module, the document's unit chosen in the window's unit filter and the document
// selected; a cash invoice only after its clerk signed in. With `otvoreneBlagajne`, the cash
// invoice windows already open come to the front on the document instead, when there are any.
// Nothing for a class without a form or a form this installation does not have. Answers the
// window that shows the document, nullptr for none.
QWidget* OtvoriDokumentUFormiKlase(ado::TADOConnection& conn, const QString& zaglavljeID,
                                   bool otvoreneBlagajne = false);

// Shows a document made from the current header of `forma` (its copy, the sale of a reservation):
// in `forma` itself, requeried and on the document, when the document has that header's kind and
// unit; else as OtvoriDokumentUFormiKlase.
QWidget* PrikaziNastaliDokument(framework::TfrmInheritZaglavljaStavkeOsnova& forma,
                                const QString& zaglavljeID, bool otvoreneBlagajne = false);

} // namespace sales
