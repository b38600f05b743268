#pragma once

// The preview of a sales document as an HTML report in the report viewer, for the preview
// buttons of the sales and reception views and the payment dialogs of other modules. The
// document body is the sales module's print, reached through a hook that the composition root
// sets (funkcije may not call a module).

#include "platform/rtl/Hook.h"

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace framework::izvjestaj {
class TfrmIzvjestaj;
} // namespace framework::izvjestaj

namespace funkcije {

struct PregledDokumentaUsluge {
    // Appends the sales document to the open report (the HTML print, the other options at their
    // defaults) and answers the business partner's e-mail address the print found.
    rtl::Hook<QString(const QString& DokumentID, const QString& NazivDokumenta, int BrojPrimjeraka,
                      const QString& OznakaValute)>
        IspisiDokumentFakturiranja{"PregledDokumentaUsluge::IspisiDokumentFakturiranja"};
};
PregledDokumentaUsluge& pregledDokumentaUsluge();

// Writes the head of a sales page into the open report: the document type, the print style and
// the logo script, up to the opened body. With `redakNaJednojStranici` no table row is split
// over two pages.
void PocetakStraniceProdaje(bool redakNaJednojStranici);

// The number of copies of a document class: "Računi" and "Gotovinski računi" from the user's
// sales settings (1 when empty or not above 0), 1 for every other class.
int BrojPrimjerakaZaKlasu(ado::TADOConnection& conn, const QString& klasa);
// The copies of one setting column of the user's sales settings ("BrojPrimjerakaRacuna" or
// "BrojPrimjerakaGotovinskihRacuna"); 1 when empty or not above 0.
int BrojPrimjerakaIzPostavki(ado::TADOConnection& conn, const QString& stupac);

// Opens the viewer over the form with the document's page; answers the viewer (nullptr when the
// header does not exist). The report goes through the report writer of framework.
framework::izvjestaj::TfrmIzvjestaj* PregledajDokument(QWidget* forma, ado::TADOConnection& conn,
                                                       const QString& ZaglavljeID);

} // namespace funkcije
