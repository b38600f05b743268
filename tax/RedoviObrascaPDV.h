#pragma once

// The lines of the VAT return "Obrazac PDV" as data: each line's code, its text and which
// amount edits it has. The form builds its panels from this table, the totals and the HTML
// form read it, so a line is described once.

#include <QString>
#include <vector>

namespace tax {

enum class VrstaRetka {
    Ukupno,      // a total line (000, I., II., III., IV.): read-only, bold
    Odjeljak1,   // I.1 to I.11: a base only
    Transakcija, // II.n and III.n: booked base, base and VAT
    SamoPorez,   // III.15: VAT only
    Ostalo,      // V., VI.1.1 to VI.5: one value typed by hand
    Naslov,      // VI.: a heading without a value
    Oznaka       // VI.6: the check box
};

struct RedObrascaPDV {
    QString kod; // "000", "101", "215", "315", "611" ...
    QString tekst;
    VrstaRetka vrsta;
    // The controls of the line: edtNNNosnDisable, edtNNNosn, edtNNNpdv, or edtNNN for the
    // lines of sections V and VI.
    QString osnDisable() const { return "edt" + kod + "osnDisable"; }
    QString osn() const { return "edt" + kod + "osn"; }
    QString pdv() const { return "edt" + kod + "pdv"; }
    QString vrijednost() const { return "edt" + kod; }
    QString labela() const { return "lab" + kod; }
};

const std::vector<RedObrascaPDV>& RedoviObrascaPDV();

// The 70 amount edits of sections I to III that the user may type into (edt101osn ...
// edt315pdv) and the hand-typed values of section VI (edt611 ... edt650).
const std::vector<QString>& UnosnaPoljaIznosa();
const std::vector<QString>& PoljaOdjeljkaVI();

} // namespace tax
