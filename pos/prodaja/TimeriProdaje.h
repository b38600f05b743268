#pragma once

// The background timers of the sale screens described as data: which setting gives each
// timer's interval and in what unit, and when the show step switches it on. The settings of
// the business unit count seconds although their names end in "_IntervalMinuta"; only the
// transfer-server check counts minutes.

#include "pos/prodaja/TempTablice.h"

#include <QString>
#include <optional>

namespace pos::prodaja {

enum class TimerProdaje {
    FTPProvjeriUvozNaPos,
    KeksPay,
    KeksErrorCheck,
    ProvjeraFiskalizacijeNagrada,
    ProvjeraFiskalizacijeRacuna,
    ProvjeraWelmoServiceNarudzbi,
    ProdajniUvjeti,
    PonistavanjePozicije,
    PozicijeIzbor,
    PozicijeVrijeme,
};

// What the show step reads: the business unit's intervals (null counts as not set), the
// till's and the main window's flags, the screen's boxes and settings.
struct PostavkeTimera {
    std::optional<int> FTPProvjeriUvozNaPos_IntervalMinuta;
    std::optional<int> FTPProvjeriKeksPayUpit_IntervalMinuta;
    std::optional<int> ProvjeraFiskalizacijeNapojnice_IntervalMinuta;
    std::optional<int> ProvjeraFiskalizacijeRacuna_IntervalMinuta;
    std::optional<int> ProvjeraWelmoServiceNarudzbi_IntervalMinuta;
    QString welmoApiRootURL;                     // `ApiRootURL` of the "welmoapi" row of `PostavkeAPI`
    bool ProdajniUvjeti = false;                 // the till's timed sales conditions
    bool obavijestiNaCekanju = false;            // web notifications wait to be sent
    int BrSekundiAutomatskogPrikazaPozicija = 0; // classic screen
    int iniZaslonPozicijeAutoPrikazSekundi = 0;  // new screen
    bool cbKeksPay = false;
    bool keksPayGreska = false; // the last KEKS Pay check failed
};

struct OpisTimera {
    TimerProdaje timer;
    const char* naziv;
    const char* postavka; // empty for a fixed interval
    int mnozitelj;        // ms per unit of the setting, or the fixed interval
    bool samoNovi;
};
const OpisTimera& Timer(TimerProdaje t);

// The interval in ms the show step gives the timer on the screen, or 0 when it stays off.
int IntervalTimera(TimerProdaje t, const PostavkeTimera& p, VrstaEkrana ekran);

} // namespace pos::prodaja
