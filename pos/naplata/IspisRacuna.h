#pragma once

// The print of a receipt just issued at the till: its document kind's name, the number of
// copies, whether quantities go without amounts, the home currency of its date, and HTML or
// text by the workstation's receipt printer and the till's settings. The receipt itself is
// written by the till's receipt print through the print hook; a hook left unset fails loudly.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::naplata {

struct PostavkeIspisaRacuna {
    QString naziv; // the document kind's name
    int primjeraka = 1;
    bool kolicineBezIznosa = false;
    QString valuta; // the home currency's code on the receipt's date
    bool html = false;
};

// How the written receipt prints. `indexPosPrintera`: the workstation's receipt printer
// (negative: none); the two flags are the till's print forms.
PostavkeIspisaRacuna ProcitajPostavkeIspisa(ado::TADOConnection& conn, const QString& zaglavljeID,
                                            const QString& dokumentID, int indexPosPrintera,
                                            bool racunNaDokumentKaoHTML, bool posRacunKaoHTML);

// Prints the written receipt; false only when the ID is empty. Failures of the print reach the
// caller.
bool IspisiRacun(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& dokumentID,
                 bool racunNaDokumentKaoHTML, bool posRacunKaoHTML);

// The receipt printed again with its tip (the tip window's "Ispis nagrade"): its own document
// kind, on the receipt printer as text, or as an HTML page without one.
bool IspisiRacunSNagradom(ado::TADOConnection& conn, const QString& zaglavljeID);

inline constexpr char kRacunBezZKI[] = "Fiskalizacija je prekinuta i račun je bez zaštitnog koda (ZKI).\r\n"
                                       "Takav račun ne možete ispisati prije nego ga fiskalizirate!";

} // namespace pos::naplata
