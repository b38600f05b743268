#pragma once

// The printed purchase document: the header block with the supplier and the incoming invoice, the
// lines in one or three rows each with the column groups of the variant (purchase prices, margin,
// selling prices), the grain, text, return-fee and LOT rows, the totals, the recapitulation with
// the tax recapitulation, the total in the display currency and the signatures with the facsimile.
// The purchase form and the document-list print call it.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// The column groups of a printed purchase document: purchase prices, margin, selling prices.
struct VarijantaIspisa {
    bool nabavne = true, marza = true, prodajne = true;
};

// What the print needs of the running program.
struct OkruzenjeIspisaNabave {
    QString putanjaPrograma;      // the program folder with its trailing separator ("Logo/" beside it)
    bool faksimilUkljuci = false; // the user may print the facsimile stamp and signature
};

// The program folder of the report environment and the user's facsimile right (`Faksimil_Ukljuci`).
OkruzenjeIspisaNabave OkruzenjeIspisaIzSesije();

// The body of one document, once per copy (empty for a missing header); the partner's e-mail
// address (empty without lines) into email when given.
QString IspisiPrijemniList(ado::TADOConnection& conn, const QString& zaglavljeID,
                           const QString& nazivDokumenta, int brojPrimjeraka, const VarijantaIspisa& v,
                           const OkruzenjeIspisaNabave& o, QString* email = nullptr);

} // namespace goods::nabava
