#pragma once

// The VAT returns "Obrazac PDV" and "Obrazac PDV-K" of the old layouts as data: the rows
// of the form with their edits, captions and printed labels, the rates each rate row takes
// in each layout, the VAT-return positions whose book rows feed it, and the order of the
// totals. The window, the fills, the file and the print read this one table, so a layout
// is described here and nowhere else.

#include <QString>
#include <vector>

namespace tax::stari {

// The monthly return's layouts, then the annual return "Obrazac PDV-K" of 2010.01 and 2013.01,
// and the general ledger's annual return of 2009.03, which has rows of its own and no file.
enum class Izgled { v201001, v201203, v201301, K201001, K201301, K200903 };
enum class Knjigovodstvo { Financijsko, Neprofitno, Obrtnici };

enum class VrstaRetka {
    Ukupno,   // a total row: bold caption, computed edits
    Stavka,   // a first-level row
    Podstavka // a second-level row of I.2
};

// The edits of a row: one value (part I and the totals I + II, I), the three columns of a
// rate row (base, base from tax, tax), or the tax column alone (III.8, IV, V, VI).
enum class Stupci { Vrijednost, Tri, Porez };

// Which book a row is filled from.
enum class Knjiga { Nijedna, IRA, URA };

struct RedObrasca {
    const char* kod; // "IplusII", "I1", "II1", "III8", "IVb" ... the edits' stem
    VrstaRetka vrsta;
    Stupci stupci;
    bool racuna;     // a total: its edits are computed, never typed
    const char* xml; // the body element: "Podatak210"
    Knjiga knjiga;
    const char* pozicije;     // the VAT-return positions whose book rows feed it, comma-separated
    const char* stupacKnjige; // part I: the book's column ("NePodlijezeOporezivanju")

    QString vrijednost() const { return QStringLiteral("edt") + QLatin1String(kod); }
    QString osnovica() const { return vrijednost() + QLatin1Char('a'); }
    QString izPoreza() const { return vrijednost() + QStringLiteral("aI"); }
    QString porez() const { return vrijednost() + QLatin1Char('b'); }
    // The value cell of the print and the file: the base from tax, or the row's one value.
    QString celijaVrijednosti() const { return stupci == Stupci::Tri ? izPoreza() : vrijednost(); }
};

// The rows of a layout: 2009.03 has no I.2.4 and a fifth row in part II.
const std::vector<RedObrasca>& RedoviObrasca(Izgled i);

// The annual return: its rows are the monthly return's, it takes the rates and fills of the
// monthly layout it follows (2010.01, 2012.03) and adds part VII, which the user types.
bool Godisnji(Izgled i);
Izgled MjesecniIzgled(Izgled i);

enum class VrstaRetkaVII { Naslov, Stavka, Podstavka, Tekst };
struct RedObrascaVII {
    const char* kod; // "71": the edit edt71 and the label lab71
    VrstaRetkaVII vrsta;
    bool racuna;     // a total
    const char* xml; // the body element, or nullptr when the file has none
    const char* natpis;
    QString polje() const { return QStringLiteral("edt") + QLatin1String(kod); }
    QString oznaka() const { return QStringLiteral("lab") + QLatin1String(kod); }
};
const std::vector<RedObrascaVII>& RedoviObrascaVII(Izgled i);
// Layout 2009.03: its part VII is typed and a fill sets it to zero; it has no e-filing file.
bool PunjenjeBrisePodatkeVII(Izgled i);
bool ImaDatoteku(Izgled i);
// The column of row I.2.2, which no book has: the row is filled with zero.
extern const char* const kMedjunarodniPrijevoz;

// The texts of a row in a layout: its caption on the screen and its label on the print.
QString NatpisRetka(const RedObrasca& r, Izgled i);
QString OznakaIspisa(const RedObrasca& r, Izgled i);
QString NaslovStupcaPoreza(Izgled i);

// The rates (5, 10, 22, 23, 25) whose book columns a rate row sums in a layout; the
// craftsmen's import row takes every rate of 2013.01.
std::vector<int> StopeRetka(const RedObrasca& r, Izgled i, Knjigovodstvo k);

// The edits whose exit recomputes the totals (29; in 2009.03 32, with V and VI).
const std::vector<QString>& UnosnaPolja(Izgled i);
// The edits the query of a fill writes, in the order of writing (41; 43 in 2009.03).
const std::vector<QString>& PoljaPunjenja(Izgled i);

// One total: the edit written and the edits added ("-" before a name subtracts it), in order.
struct Zbroj {
    const char* cilj;
    std::vector<const char*> pribrojnici;
    bool praznoNaNuli = false; // a zero total leaves the edit empty
    bool apsolutno = false;    // the total without its sign
};
const std::vector<Zbroj>& ZbrojeviObrasca(Izgled i);

// The layout's texts: "2010.01", the schema version "4.0", "4-0".
QString VerzijaIzgleda(Izgled i);
QString VerzijaSheme(Izgled i);
QString ModulKnjigovodstva(Knjigovodstvo k);
// The title of the printed page: "Financijsko knjigovodstvo - Obrazac PDV".
QString NaslovStranice(Knjigovodstvo k, Izgled i);
// "Obrazac PDV" or "Obrazac PDV-K"; the file's root element "ObrazacPDV" or "ObrazacPDVK".
QString NazivObrasca(Izgled i);
QString KorijenDatoteke(Izgled i);
QString PrefiksTablica(Knjigovodstvo k);

} // namespace tax::stari
