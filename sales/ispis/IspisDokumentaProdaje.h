#pragma once

// The preview of a sales document from its form: the page frame, the document print and the
// report viewer with the e-mail defaults of the document.

#include "platform/ado/TADOConnection.h"

#include <QString>

class QWidget;

namespace framework::izvjestaj {
class TfrmIzvjestaj;
} // namespace framework::izvjestaj

namespace sales::ispis {

// The preview commands of the sales document form; each differs from "Pregled" in its switches.
enum class VarijantaPregleda {
    Pregled,             // the kind's quantities-only switch
    PregledDokumenta,    // amounts always
    CijeneSPDVom,        // prices with VAT
    SamoKolicine,        // quantities without amounts
    SNabavnimIznosima,   // purchase prices and margins
    UValuti,             // the header's currency and rate, English labels for EUR at rate 1
    UValutiCijeneSPDVom, // the same with prices with VAT
};

// The currency of a currency preview: the header's currency (its rate; 1 for the home currency),
// else the euro for a date after 2022 and the kuna before, at rate 1. English labels exactly for
// EUR at rate 1. A foreign currency without a rate gives the refusal in `poruka`.
struct ValutaPregleda {
    QString oznaka;
    double tecaj = 1;
    bool naEngleskom = false;
    QString poruka;
};
ValutaPregleda ValutaZaPregled(ado::TADOConnection& conn, const QString& DokumentID);

// The preview commands of the document form, each writing the whole report of one document and
// opening the viewer over the form. "Pregled": home currency, prices without VAT, quantities only
// when the kind says so, lines grouped when the kind says so; a cash invoice with prices with VAT
// and every line on its own. nullptr when nothing was written (no such document, or a currency
// without a rate, whose message was shown). The preview of a document from the lists is the
// shared funkcije::PregledajDokument.
framework::izvjestaj::TfrmIzvjestaj* PregledDokumentaProdaje(QWidget* forma, ado::TADOConnection& conn,
                                                             const QString& DokumentID,
                                                             VarijantaPregleda varijanta);

// The user's sales setting that gives the number of copies of a document kind: the retail kind
// "Računi krajnja potrošnja" its own, other kinds of class "Računi" the invoices' one, other
// kinds none (one copy).
QString StupacBrojaPrimjeraka(const QString& klasa, const QString& nazivDokumenta);

// Fills the print's environment from the running program (main window, rights, settings).
void OsvjeziOkruzenjeIspisa();

} // namespace sales::ispis
