#pragma once

// The positions (AOP) of the annual statement GFI-POD in its layout of 2017 as data: the 287
// positions with their captions, the sum positions, the page and mapping column of a position,
// the sum rules in the order they are applied; and the amounts of a statement as the form holds
// them (texts in the Croatian number format, column a the previous year, b the current one),
// with their normalisation and the computation of the sums.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace ledger::gfipod {

constexpr int kBrojPozicija = 287;
// The positions that carry a note number ("Rbr. bilješke"): 1 to 217.
constexpr int kZadnjaSBiljeskom = 217;

// The position written with three digits: 7 gives "007".
QString Oznaka(int n);
// The caption of a position 1..287 (empty outside).
QString NazivPozicije(int n);
// The 51 sum positions: bold caption, amounts not typed, no mapping button.
bool JeZbroj(int n);

enum class Stranica { Bilanca, Rdg, Dodatni };
// The page of a position: 1-124 balance sheet, 125-217 profit and loss, 218-287 additional data.
Stranica StranicaPozicije(int n);
// The mapping column of the chart of accounts that a position's page reads.
QString StupacMapiranja(int n);

// One sum rule: the target and its terms (+ or - a position), applied in table order; a rule
// "ako pozitivno" writes its result only when it is above zero and otherwise empties the target.
struct PraviloZbroja {
    int cilj = 0;
    std::vector<std::pair<int, int>> clanovi; // (sign, position)
    bool samoPozitivno = false;
    QString izraz; // as written in the table: "004..009", "177-178"
};
const std::vector<PraviloZbroja>& PravilaZbroja();

// A number as the form reads it: decimal comma, no thousands separator; 0 when the text is
// empty or no number.
double Vrijednost(const QString& tekst);
// A number in the general format: decimal comma, no grouping, up to 15 significant digits and
// six decimals, never an exponent; a residue of summing decimal amounts below that is 0.
QString OpciFormat(double v);
// A typed amount normalised: cut two characters after the first comma (not rounded), every
// "." removed, read and written back in the general format; zero gives the empty text.
QString OblikujBroj(const QString& tekst);

// The amounts of a statement: the texts of the amount edits and the note numbers, by position
// (index 0 unused).
struct IznosiGfiPod {
    std::array<QString, kBrojPozicija + 1> a, b, biljeska;

    // A position's column by its letter ptGod: 'a' or 'b'.
    QString& stupac(int n, char ptGod) { return ptGod == 'a' ? a[size_t(n)] : b[size_t(n)]; }
    const QString& stupac(int n, char ptGod) const { return ptGod == 'a' ? a[size_t(n)] : b[size_t(n)]; }
    double vrijednost(int n, char ptGod) const { return Vrijednost(stupac(n, ptGod)); }
    bool popunjeno(int n, char ptGod) const { return !stupac(n, ptGod).isEmpty(); }
    // Every amount and note number emptied.
    void obrisi();
};

// Every amount that is not a sum normalised with OblikujBroj.
void ProvjeriUpisaneIznose(IznosiGfiPod& iznosi);
// The amounts normalised, then the sum rules applied to column a and then b, in table order.
void DajZbrojeve(IznosiGfiPod& iznosi);

} // namespace ledger::gfipod
