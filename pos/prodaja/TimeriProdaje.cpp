/*
 * Turns the settings the show step has read into timer intervals in milliseconds, with 0 meaning
 * the timer stays off. The table kTimeri holds what is constant about a timer, Timer finds its
 * row, and IntervalTimera combines that row with the settings and the kind of screen. Nothing here
 * starts a timer or keeps state, so the result depends on the arguments alone.
 */
#include "pos/prodaja/TimeriProdaje.h"

namespace pos::prodaja {

namespace {

// The first row doubles as the answer of Timer for a value without a row, so keep that in mind
// when reordering.
const OpisTimera kTimeri[] = {
    {TimerProdaje::FTPProvjeriUvozNaPos, "timerFTPProvjeriUvozNaPos", "FTPProvjeriUvozNaPos_IntervalMinuta",
     60000, false},
    {TimerProdaje::KeksPay, "timerKeksPay", "FTPProvjeriKeksPayUpit_IntervalMinuta", 1000, false},
    {TimerProdaje::KeksErrorCheck, "timerKeksErrorCheck", "", 300000, false},
    {TimerProdaje::ProvjeraFiskalizacijeNagrada, "timerProvjeraFiskalizacijeNagrada",
     "ProvjeraFiskalizacijeNapojnice_IntervalMinuta", 1000, false},
    {TimerProdaje::ProvjeraFiskalizacijeRacuna, "timerProvjeraFiskalizacijeRacuna",
     "ProvjeraFiskalizacijeRacuna_IntervalMinuta", 1000, false},
    {TimerProdaje::ProvjeraWelmoServiceNarudzbi, "timerProvjeraWelmoServiceNarudzbi",
     "ProvjeraWelmoServiceNarudzbi_IntervalMinuta", 1000, false},
    {TimerProdaje::ProdajniUvjeti, "timerProdajniUvjeti", "", 7500, false},
    {TimerProdaje::PonistavanjePozicije, "timerPonistavanjePozicije", "", 60000, false},
    {TimerProdaje::PozicijeIzbor, "timerPozicijeIzbor", "", 1000, false},
    {TimerProdaje::PozicijeVrijeme, "timerPozicijeVrijeme", "", 1000, true},
};

// A setting of at least 1 times its unit, else off.
int izPostavke(const std::optional<int>& v, int mnozitelj) {
    // Empty, zero and negative settings all give 0. A setting of 5 with the unit 60000 gives
    // 300000 ms.
    return v && *v >= 1 ? *v * mnozitelj : 0;
}

} // namespace

const OpisTimera& Timer(TimerProdaje t) {
    for (const OpisTimera& o : kTimeri)
        if (o.timer == t)
            return o;
    return kTimeri[0];
}

int IntervalTimera(TimerProdaje t, const PostavkeTimera& p, VrstaEkrana ekran) {
    const OpisTimera& o = Timer(t);
    const bool novi = ekran == VrstaEkrana::Novi;
    // Checked before the switch, so no setting can turn on a timer reserved for the new screen
    // while the classic one is shown.
    if (o.samoNovi && !novi)
        return 0;
    switch (t) {
    case TimerProdaje::FTPProvjeriUvozNaPos:
        return izPostavke(p.FTPProvjeriUvozNaPos_IntervalMinuta, o.mnozitelj);
    case TimerProdaje::KeksPay:
        return p.cbKeksPay ? izPostavke(p.FTPProvjeriKeksPayUpit_IntervalMinuta, o.mnozitelj) : 0;
    case TimerProdaje::KeksErrorCheck:
        // A fixed interval: the multiplier is itself the result, here 300000 ms, and the flag only
        // switches it on.
        return p.keksPayGreska ? o.mnozitelj : 0;
    case TimerProdaje::ProvjeraFiskalizacijeNagrada:
        return izPostavke(p.ProvjeraFiskalizacijeNapojnice_IntervalMinuta, o.mnozitelj);
    case TimerProdaje::ProvjeraFiskalizacijeRacuna:
        return izPostavke(p.ProvjeraFiskalizacijeRacuna_IntervalMinuta, o.mnozitelj);
    case TimerProdaje::ProvjeraWelmoServiceNarudzbi:
        // An address of blanks alone counts as missing and keeps the timer off whatever its
        // interval says.
        return p.welmoApiRootURL.trimmed().isEmpty()
                   ? 0
                   : izPostavke(p.ProvjeraWelmoServiceNarudzbi_IntervalMinuta, o.mnozitelj);
    case TimerProdaje::ProdajniUvjeti:
        return p.ProdajniUvjeti ? o.mnozitelj : 0;
    case TimerProdaje::PonistavanjePozicije:
        return p.obavijestiNaCekanju ? o.mnozitelj : 0;
    case TimerProdaje::PozicijeIzbor:
        // The new screen waits the whole configured time, so 10 gives 10000 ms. The classic screen
        // gets the fixed 1000 ms from the table, and its own setting of 10 only switches the timer
        // on.
        if (novi)
            return izPostavke(p.iniZaslonPozicijeAutoPrikazSekundi, 1000);
        return p.BrSekundiAutomatskogPrikazaPozicija >= 1 ? o.mnozitelj : 0;
    case TimerProdaje::PozicijeVrijeme:
        // The setting decides only whether the timer runs; the interval stays at 1000 ms.
        return izPostavke(p.iniZaslonPozicijeAutoPrikazSekundi, 1000) > 0 ? o.mnozitelj : 0;
    }
    return 0;
}

} // namespace pos::prodaja
