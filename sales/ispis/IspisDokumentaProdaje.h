#pragma once

// The preview of a sales document from its form: the page frame, the document print and the
// report viewer with the e-mail defaults of the document.

#include "platform/ado/TADOConnection.h"

#include <QString>

class QWidget;

namespace framework {
class TfrmIzvjestaj;
}

namespace sales::ispis {

// Writes the whole report of one document ("Pregled" of the document form: home currency,
// prices without VAT, quantities only when the kind says so, lines grouped when the kind says
// so; a cash invoice with prices with VAT and every line on its own) and opens the viewer over
// the form. Answers the viewer, or nullptr when nothing was
// written (no such document).
framework::TfrmIzvjestaj* PregledDokumentaProdaje(QWidget* forma, ado::TADOConnection& conn,
                                                  const QString& DokumentID);

// The preview variants of the cash invoice form: prices without VAT, and/or the document in
// the currency of its year ("EUR" from 2023, else "HRK") at rate 1, with English labels for the
// euro.
struct VarijantaPregleda {
    bool bezPDVa = false;
    bool uValuti = false;
};
framework::TfrmIzvjestaj* PregledDokumentaProdaje(QWidget* forma, ado::TADOConnection& conn,
                                                  const QString& DokumentID,
                                                  const VarijantaPregleda& varijanta);

// Fills the print's environment from the running program (main window, rights, settings).
void OsvjeziOkruzenjeIspisa();

} // namespace sales::ispis
