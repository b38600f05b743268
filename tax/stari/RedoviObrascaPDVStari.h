#pragma once

// The VAT returns "Obrazac PDV" and "Obrazac PDV-K" of the old layouts as data: the rows
// of the form with their edits, captions and printed labels, the rates each rate row takes
// in each layout, the VAT-return positions whose book rows feed it, and the order of the
// totals. The window, the fills, the file and the print read this one table, so a layout
// is described here and nowhere else.

#include "tax/SumeKnjigaPDV.h"

#include <QString>
#include <vector>

namespace tax::stari {

// The monthly return's layouts, then the annual return "Obrazac PDV-K" of 2010.01 and 2013.01,
// and the general ledger's annual return of 2009.03, which has rows of its own and no file;
// then the shared return of the three ledgers of 2013.07, 2014.01 and 2015.01 (lines numbered
// 000 to 870, period by dates) with its annual PDV-K of 2013.07 and 2014.01.
enum class Izgled {
    v201001,
    v201203,
    v201301,
    K201001,
    K201301,
    K200903,
    v201307,
    v201401,
    v201501,
    K201307,
    K201401
};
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

// How a row's edits are named: the old layouts' stem + "a", "aI", "b"; the shared return's
// line + "osnDisable" (booked base), "osn" (base) and "pdv" (tax); or the bare line (edt700).
enum class Imena { Stara, Crte, Golo };

struct RedObrasca {
    const char* kod; // "IplusII", "I1", "II1", "III8", "IVb" ... the edits' stem
    VrstaRetka vrsta;
    Stupci stupci;
    bool racuna;     // a total: its edits are computed, never typed
    const char* xml; // the body element: "Podatak210"
    Knjiga knjiga;
    const char* pozicije;     // the VAT-return positions whose book rows feed it, comma-separated
    const char* stupacKnjige; // part I: the book's column ("NePodlijezeOporezivanju")
    Imena imena = Imena::Stara;

    QString edt() const { return QStringLiteral("edt") + QLatin1String(kod); }
    QString vrijednost() const { return imena == Imena::Crte ? edt() + QStringLiteral("osn") : edt(); }
    QString osnovica() const {
        return imena == Imena::Crte ? edt() + QStringLiteral("osnDisable") : edt() + QLatin1Char('a');
    }
    QString izPoreza() const { return imena == Imena::Crte ? edt() + QStringLiteral("osn") : edt() + "aI"; }
    QString porez() const { return imena == Imena::Crte ? edt() + QStringLiteral("pdv") : edt() + 'b'; }
    // The value cell of the print and the file: the base from tax, or the row's one value.
    QString celijaVrijednosti() const { return stupci == Stupci::Tri ? izPoreza() : vrijednost(); }
};

// The rows of a layout: 2009.03 has no I.2.4 and a fifth row in part II.
const std::vector<RedObrasca>& RedoviObrasca(Izgled i);

// The annual return: its rows are the monthly return's, it takes the rates and fills of the
// monthly layout it follows (2010.01, 2012.03) and adds part VII, which the user types.
bool Godisnji(Izgled i);
Izgled MjesecniIzgled(Izgled i);

// Nekretnine: an amount with the count of properties beside it (edt831, edt831Broj);
// Kvacica: the check box of the shared return's line 870 (cb870).
enum class VrstaRetkaVII { Naslov, Stavka, Podstavka, Tekst, Nekretnine, Kvacica };
struct RedObrascaVII {
    const char* kod; // "71": the edit edt71 and the label lab71
    VrstaRetkaVII vrsta;
    bool racuna;     // a total
    const char* xml; // the body element, or nullptr when the file has none
    const char* natpis;
    QString polje() const { return QStringLiteral("edt") + QLatin1String(kod); }
    QString broj() const { return polje() + QStringLiteral("Broj"); }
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

// The shared return of 2013.07 to 2015.01: its header (tax office, taxpayer, representative,
// the period by dates), section VIII in place of part VII, the file's header without the
// activity code; its PDV-K writes and prints section VIII, its PDV does not (2015.01 always).
bool Zajednicki(Izgled i);
bool ImaOdjeljakVIII(Izgled i);
// The version mark "v.2015.01" and the schema version of the file: "9-0", "8-0" ... "6-0".
QString OznakaVerzijeObrasca(Izgled i);
// The edits of section VIII that a fill re-formats (811 ... in the order of the form).
std::vector<QString> PoljaVIII(Izgled i);
// The counts of section VIII (2015.01: edt831Broj ... edt833Broj).
std::vector<QString> BrojeviVIII(Izgled i);

// The fills of the shared return. A line takes, per source, the rounded sums of the rate
// columns of a set (booked base, base from tax, tax) or of section I columns, over positions.
// A fill runs one query per source in this order, the order of the layouts' stages: the paid
// issued invoices before those booked, then the paid received ones, the booked ones, the daily book.
enum class IzvorIznosa {
    IRAPlaceno, // issued invoices by the part paid in the period
    IRA,        // issued invoices booked in the period
    URAPlaceno,
    URA,     // received invoices booked in the period
    Blagajna // the daily turnover ("BLA"), in full
};
enum class NacinPunjenja { PoRacunima, NaplaceneNaknade, Obrtnici };
struct Doprinos {
    const char* redak; // the line, "201"; its cells by its row of the table
    IzvorIznosa izvor;
    const char* pozicije; // comma-separated positions; empty for the daily turnover
    tax::Skup skup;       // the rate columns summed (when stupci is null)
    const char* stupci;   // section I: the book's columns, each rounded on its own
    bool zajedno = false; // section I: one sum over all positions, rounded once
};
const std::vector<Doprinos>& DoprinosiPunjenja(Izgled i, NacinPunjenja n);
// What the craftsmen's daily turnover adds to a fill by invoices: its books in full (lines 201 to
// 203 by rate and 110), as the fills by their payments take it, since its rows carry no position.
const std::vector<Doprinos>& DnevniPrometObrtnika();

namespace detail {
// The shared return's tables, which the general functions above return for its layouts.
const std::vector<RedObrasca>& RedoviZajednicki(Izgled i);
QString NatpisZajednicki(const RedObrasca& r, Izgled i);
const std::vector<RedObrascaVII>& VIIIZajednicki(Izgled i);
std::vector<Zbroj> ZbrojeviZajednicki(Izgled i);
} // namespace detail

} // namespace tax::stari
