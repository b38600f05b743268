#pragma once

// The service receipt ("Servisna prijemnica") handed to the customer when an item is taken
// in, and the previews of a work order through the sales document print.

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace framework::izvjestaj {
class TfrmIzvjestaj;
} // namespace framework::izvjestaj

namespace sales::servis {

// The receipt's body for one work order: copies 1 .. brojPrimjeraka separated by page
// breaks, picture ids numbered from rbrLogo + 1; empty when the header does not exist.
// putanjaPrograma (with its trailing separator) holds the Logo/ and Roba/ pictures. The
// partner's e-mail is left in email when asked for. A failed query throws the message the
// user sees.
QString FormirajServisnuPrijemnicu(ado::TADOConnection& conn, const QString& zaglavljeID,
                                   const QString& nazivDokumenta, int brojPrimjeraka, int rbrLogo,
                                   const QString& putanjaPrograma, QString* email = nullptr);

// The head of the receipt's page up to the opened body; the work-order previews add the
// row rule that keeps a table row on one page.
QString PocetakStranicePrijemnice(bool radniNalog);

// "Pregled prijemnice u servis": the whole report of the current work order in the viewer
// over the form. The right "Pregled" is checked first (its message; nothing without it).
// Answers the viewer, or nullptr when nothing was shown.
framework::izvjestaj::TfrmIzvjestaj* IspisiServisnuPrijemnicu(QWidget* forma, ado::TADOConnection& conn,
                                                              const QString& zaglavljeID);

// The page of a work-order preview: the sales document print of the order with the kind's
// copies and grouping, prices with or without VAT, the home currency code of the order's date
// or none, and the receipt's page head. Empty when the order does not exist.
QString FormirajPregledRadnogNaloga(ado::TADOConnection& conn, const QString& zaglavljeID, bool cijeneSPDV,
                                    bool uValuti);

// The four work-order previews: prices with or without VAT, in the home currency of the
// order's date or with no currency code.
framework::izvjestaj::TfrmIzvjestaj* PregledRadnogNaloga(QWidget* forma, ado::TADOConnection& conn,
                                                         const QString& zaglavljeID, bool cijeneSPDV,
                                                         bool uValuti);

// How many copies the signed-in user prints of a kind: its class "Računi" takes BrojPrimjerakaRacuna,
// the retail kind BrojPrimjerakaGotovinskihRacuna (which wins); 1 when unset.
int BrojPrimjeraka(ado::TADOConnection& conn, const QString& klasa, const QString& nazivDokumenta,
                   bool radniNalog);

} // namespace sales::servis
