#pragma once

// The GFI-POD workbook of the official layout's shape, as the user chooses it for the export: its
// five sheets, a few styled input cells of the general data and of the positions, and the sums of
// total assets (065, Bilanca row 73), of the operating income (125, RDG J8) and of the investments
// (278, Dodatni J78) as formulas.

#include "testsupport/PredlozakRadneKnjige.h"

namespace gfipodtest {

inline void predlozakGfiPod(const QString& putanja) {
    testsupport::napraviPredlozak(
        putanja, {{"RefStr",
                   {{"A27", "OIB:"}, {"A4", "Razdoblje od:"}},
                   {"C4", "F4", "F12", "C27", "C44", "C52", "I56"},
                   {}},
                  {"Bilanca",
                   {{"A8", "Naziv pozicije"}, {"I8", "Prethodna godina"}, {"J8", "Tekuća godina"}},
                   {"H71", "I71", "J71", "J57", "I57", "J94", "I95"},
                   {{"I73", "=I57+I71"}, {"J73", "=J57+J71"}}},
                  {"RDG", {{"A7", "Naziv pozicije"}}, {"J10", "I10"}, {{"J8", "=J10"}}},
                  {"Dodatni", {{"A8", "Naziv pozicije"}}, {"J26", "J35", "J80"}, {{"J78", "=SUM(J79:J86)"}}},
                  {"Naslovna", {{"A1", "GODIŠNJI FINANCIJSKI IZVJEŠTAJ"}}, {}, {}}});
}

} // namespace gfipodtest
