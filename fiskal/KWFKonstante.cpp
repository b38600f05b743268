/*
 * Turns enum values into Croatian display texts and into the identifier names used in the log. The
 * public functions cast their enum to int and pass it with a parallel constant array to pick, the
 * one place where the index is checked. Position is the only link between enum and text, so a new
 * or moved enumerator needs the same change in its array. There is no mutable state, so calls may
 * come from several threads and in any order.
 */
#include "fiskal/KWFKonstante.h"

#include <array>

namespace fiskal {

namespace {

// N is deduced from the array, so the bound follows the table's length. An index outside 0 to N-1,
// for instance from a cast integer, gives a null QString instead of a read past the end.
template <std::size_t N> QString pick(const std::array<const char*, N>& texts, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= N)
        return {};
    return QString::fromUtf8(texts[static_cast<std::size_t>(i)]);
}

constexpr std::array<const char*, 11> kStatus = {"Početak transakcije",
                                                 "Obrada fiskalnog zahtjeva",
                                                 "Validacija zahtjeva",
                                                 "Generiranje XML zahtjeva",
                                                 "Digitalni potpis zahtjeva",
                                                 "Komunikacijs s CIS-om",
                                                 "Odgovor CIS-a.",
                                                 "Validacija odgovora",
                                                 "Obrada odgovora",
                                                 "Kraj transakcije",
                                                 "Greška"};

// Runs parallel to kStatus: stGreska has ordinal 10 and finds its name here and "Greška" there,
// both in the eleventh place.
constexpr std::array<const char*, 11> kStatusIme = {
    "stPocetakTransakcije", "stObradaZahtjeva",  "stValidacijaUlaza", "stGeneriranjeXML",
    "stPotpisivanje",       "stSOAPrequest",     "stSOAPresponse",    "stValidacijaIzlaza",
    "stObradaIzlaza",       "stKrajTransakcije", "stGreska"};

constexpr std::array<const char*, 5> kTijek = {"Započeto", "Izvodi se", "Završeno", "Odbačeno", "Greška"};

constexpr std::array<const char*, 5> kTijekIme = {"tsZapoceto", "tsUtijeku", "tsZavrseno", "tsOdbaceno",
                                                  "tsGreska"};

// Follows the order of TTipFiskalnogDokumeta: fdRacunPNP is 2 and gives "Promjena načina plaćanja
// zahtjev".
constexpr std::array<const char*, 8> kTip = {"Račun zahtjev",
                                             "Nagrada zahtjev",
                                             "Promjena načina plaćanja zahtjev",
                                             "Promjena podataka fiskaliziranom računu",
                                             "Prateći dokument zahtjev",
                                             "Prijava p.prostora",
                                             "Echo",
                                             "Test fiskalizatora"};

} // namespace

QString TekstStatusa(Tstatus s) {
    return pick(kStatus, static_cast<int>(s));
}
QString TekstTijekaStatusa(Ttijekstatusa t) {
    return pick(kTijek, static_cast<int>(t));
}
QString TekstTipaDokumenta(TTipFiskalnogDokumeta t) {
    return pick(kTip, static_cast<int>(t));
}
QString NazivModa(bool testMod) {
    return testMod ? QStringLiteral("TEST MOD") : QStringLiteral("PRODUKCIJSKI MOD");
}
QString ImeStatusa(Tstatus s) {
    return pick(kStatusIme, static_cast<int>(s));
}
QString ImeTijekaStatusa(Ttijekstatusa t) {
    return pick(kTijekIme, static_cast<int>(t));
}

} // namespace fiskal
