#pragma once

// The positions (AOP) of the older layouts of GFI-POD, 2009.03 and 2010.01, which share their
// 277 positions, captions, sums and rules: the captions, the sum positions, the entered rows
// without a mapping, the page and mapping column of a position and the sum rules in the order
// they are applied. The amounts are held as in the layout of 2017 (IznosiGfiPod, positions 1 to
// 277), but a typed amount keeps only its whole part and the result sums write "0" where they
// are not above zero.

#include "ledger/gfipod/Pozicije.h"

namespace ledger::gfipod::v2009 {

constexpr int kBrojPozicija = 277;
// The positions that carry a note number ("Rbr. bilješke"): 1 to 152.
constexpr int kZadnjaSBiljeskom = 152;

// The two layouts, which differ only in their general data and titles.
enum class Izgled { v200903, v201001 };

// The caption of a position 1..277 with its leading spaces (empty outside).
QString NazivPozicije(int n);
// The 43 sum positions: bold caption, amounts not typed, no mapping button.
bool JeZbroj(int n);
// A row with a "K" button: neither a sum nor the net values 171..187 nor the other data 269..277.
bool ImaMapiranje(int n);
// The mapping column of the chart of accounts: 1-106 balance sheet, 107-152 profit and loss,
// 153-277 additional data.
QString StupacMapiranja(int n);

// One sum rule as the caption writes it; the result rules ("144=142-143+") write their result
// only when it is above zero, else "0"; 148 takes 145 + 146 while 145 is above zero and
// 146 - 144 otherwise.
struct PraviloZbroja {
    int cilj = 0;
    std::vector<std::pair<int, int>> clanovi, inace; // (sign, position); inace: 148's other terms
    bool samoPozitivno = false;
};
const std::vector<PraviloZbroja>& PravilaZbroja();

// A typed amount normalised: what stands before the first comma, every "." removed, read and
// written back as a whole number; zero gives the empty text.
QString OblikujBroj(const QString& tekst);
// Every amount that is not a sum normalised with OblikujBroj.
void ProvjeriUpisaneIznose(IznosiGfiPod& iznosi);
// The amounts normalised, then every sum rule applied to column a and then b, in table order.
void DajZbrojeve(IznosiGfiPod& iznosi);

} // namespace ledger::gfipod::v2009
