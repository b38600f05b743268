// The intervals the sale screens give their background timers.
#include "pos/prodaja/TimeriProdaje.h"

#include <gtest/gtest.h>

namespace {

using pos::prodaja::TimerProdaje;
using pos::prodaja::VrstaEkrana;

TEST(TimeriProdaje, UnitIntervalsCountSecondsExceptTheTransferCheck) {
    pos::prodaja::PostavkeTimera p;
    // Despite the shared ending of the names, this value alone is counted in minutes: 5 * 60 *
    // 1000 = 300000 ms. The others are seconds, so 30 gives 30 * 1000 = 30000 ms.
    p.FTPProvjeriUvozNaPos_IntervalMinuta = 5;
    p.FTPProvjeriKeksPayUpit_IntervalMinuta = 30;
    p.ProvjeraFiskalizacijeNapojnice_IntervalMinuta = 45;
    p.ProvjeraFiskalizacijeRacuna_IntervalMinuta = 120;
    p.ProvjeraWelmoServiceNarudzbi_IntervalMinuta = 20;
    // The address and the tick below are conditions, not intervals; without them their timers stay
    // off whatever interval is set.
    p.welmoApiRootURL = "https://api.example.hr/";
    p.cbKeksPay = true;
    struct {
        TimerProdaje t;
        int ms;
    } const slucajevi[] = {
        {TimerProdaje::FTPProvjeriUvozNaPos, 300000},
        {TimerProdaje::KeksPay, 30000},
        {TimerProdaje::ProvjeraFiskalizacijeNagrada, 45000},
        {TimerProdaje::ProvjeraFiskalizacijeRacuna, 120000},
        {TimerProdaje::ProvjeraWelmoServiceNarudzbi, 20000},
    };
    // These intervals must be the same on both kinds of screen, so each case is run for both. The
    // trace names the timer if one fails.
    for (const auto& c : slucajevi)
        for (VrstaEkrana e : {VrstaEkrana::Klasicni, VrstaEkrana::Novi}) {
            SCOPED_TRACE(pos::prodaja::Timer(c.t).naziv);
            EXPECT_EQ(pos::prodaja::IntervalTimera(c.t, p, e), c.ms);
        }
}

TEST(TimeriProdaje, TimersStayOffWithoutTheirConditions) {
    pos::prodaja::PostavkeTimera p;
    p.FTPProvjeriUvozNaPos_IntervalMinuta = 0;
    p.FTPProvjeriKeksPayUpit_IntervalMinuta = 30; // the box is not ticked
    p.ProvjeraWelmoServiceNarudzbi_IntervalMinuta = 20;
    // An address made of blanks counts as none, so the interval of 20 set above has no effect.
    p.welmoApiRootURL = "  ";
    // Timers whose settings are not touched here rely on the defaults of PostavkeTimera, which
    // must leave them off. An interval of 0 stands for off.
    for (TimerProdaje t :
         {TimerProdaje::FTPProvjeriUvozNaPos, TimerProdaje::KeksPay, TimerProdaje::KeksErrorCheck,
          TimerProdaje::ProvjeraFiskalizacijeNagrada, TimerProdaje::ProvjeraWelmoServiceNarudzbi,
          TimerProdaje::ProdajniUvjeti, TimerProdaje::PonistavanjePozicije, TimerProdaje::PozicijeIzbor,
          TimerProdaje::PozicijeVrijeme}) {
        SCOPED_TRACE(pos::prodaja::Timer(t).naziv);
        EXPECT_EQ(pos::prodaja::IntervalTimera(t, p, VrstaEkrana::Novi), 0);
    }
}

TEST(TimeriProdaje, FixedTimersAndThePositionCountdown) {
    pos::prodaja::PostavkeTimera p;
    p.keksPayGreska = true;
    p.ProdajniUvjeti = true;
    p.obavijestiNaCekanju = true;
    // The two settings differ on purpose, so that the result shows which one the new screen uses:
    // 40 * 1000 = 40000 ms, where the other would give 15000.
    p.BrSekundiAutomatskogPrikazaPozicija = 15;
    p.iniZaslonPozicijeAutoPrikazSekundi = 40;
    EXPECT_EQ(pos::prodaja::IntervalTimera(TimerProdaje::KeksErrorCheck, p, VrstaEkrana::Klasicni), 300000);
    EXPECT_EQ(pos::prodaja::IntervalTimera(TimerProdaje::ProdajniUvjeti, p, VrstaEkrana::Klasicni), 7500);
    EXPECT_EQ(pos::prodaja::IntervalTimera(TimerProdaje::PonistavanjePozicije, p, VrstaEkrana::Novi), 60000);
    // The classic screen ticks every second and counts itself; the new one waits the whole time.
    EXPECT_EQ(pos::prodaja::IntervalTimera(TimerProdaje::PozicijeIzbor, p, VrstaEkrana::Klasicni), 1000);
    EXPECT_EQ(pos::prodaja::IntervalTimera(TimerProdaje::PozicijeIzbor, p, VrstaEkrana::Novi), 40000);
    // While the new screen waits out its 40 seconds, this second timer ticks each second beside
    // it. The classic screen already has a one-second tick, and here the timer stays off.
    EXPECT_EQ(pos::prodaja::IntervalTimera(TimerProdaje::PozicijeVrijeme, p, VrstaEkrana::Novi), 1000);
    EXPECT_EQ(pos::prodaja::IntervalTimera(TimerProdaje::PozicijeVrijeme, p, VrstaEkrana::Klasicni), 0);
}

} // namespace
