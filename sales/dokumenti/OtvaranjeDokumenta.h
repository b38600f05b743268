#pragma once

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TfrmInheritZaglavljaStavkeOsnova;
}

namespace sales::dokumenti {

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

// Opens a sales document chosen in another module's list (the reception's bills and extras): the
// open windows of its class's form whose kind list stands on its kind come to the front, requeried
// and on the document; with none, OtvoriDokumentUFormiKlase opens a new one (a cash invoice in the
// cash invoices window after its clerk signed in). Answers the window that shows the document.
QWidget* OtvoriDokumentProdaje(ado::TADOConnection& conn, const QString& zaglavljeID);

// Shows a document made from the current header of `forma` (its copy, the sale of a reservation):
// in `forma` itself, requeried and on the document, when the document has that header's kind and
// unit; else as OtvoriDokumentUFormiKlase.
QWidget* PrikaziNastaliDokument(framework::TfrmInheritZaglavljaStavkeOsnova& forma,
                                const QString& zaglavljeID, bool otvoreneBlagajne = false);

// The sales documents window on the invoice an on-document till receipt was written into,
// then its e-invoice sending ("Slanje eRačuna"): the open windows of that form come to the
// front and the first of them is used, else a new one opens; it shows the invoice kinds with
// the kind of that name chosen, the unit and the invoice. Nothing when the form is not part of
// this installation.
void PosaljiERacunRacunaBlagajne(const QString& zaglavljeID, const QString& poslovnaJedinicaID,
                                 const QString& nazivDokumenta);

} // namespace sales::dokumenti
