#include "shell/vrpca/RibbonData.h"

namespace shell::vrpca {

namespace tabPreraspodjela {

constexpr Akcija akcije[] = {
    {.naziv = "actPreraspodjelaPreraspodjela", .natpis = "Preraposdjela", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPreraspodjelaZatvori", .natpis = "Zatvori", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPreraspodjelaIzvjestajKartica", .natpis = "Kartica", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPreraspodjelaIzvjestajRekapitulacija",
     .natpis = "Rekapitulacija",
     .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPreraspodjelaUveziPodatke", .natpis = "Uvezi podatke", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPreraspodjelaPostavke", .natpis = "Postavke", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPreraspodjelaPrilagodi",
     .natpis = "Prilagodi",
     .oblik = Oblik::Rutina,
     .cilj = "PrilagodiAkcije",
     .provjera = Provjera::Nema},
};

constexpr Stavka izbornik[] = {
    {0, "&Knjiženje"},
    {1, "&Preraposdjele", "actPreraspodjelaPreraspodjela"},
    {1, "&Zatvori", "actPreraspodjelaZatvori"},
    {0, "&Izvještaji"},
    {1, "&Kartica", "actPreraspodjelaIzvjestajKartica"},
    {1, "&Rekapitulacija", "actPreraspodjelaIzvjestajRekapitulacija"},
    {0, "Po&sebne obrade"},
    {1, "&Uvezi podatke", "actPreraspodjelaUveziPodatke"},
    {0, "&Alati"},
    {1, "&Postavke", "actPreraspodjelaPostavke"},
    {1, "P&rilagodi", "actPreraspodjelaPrilagodi"},
    {0, "&Pomoć"},
    {1, "&Sadržaj", "actPomocSadrzaj"},
    {1, "&O programu", "actPomocOProgramu"},
    {1, "&Pokreni zahtjev prema korisničkoj podršci", "actZahtjevZaKorisnickuPodrsku"},
    {1, "Os&vježi IP adresu na Dravik web serveru", "actOsvjeziIPAdresu"},
    {1, "&Dravik udaljena korisnička podrška", "actPomocTeamViewer"},
};

constexpr Gumb alatnaTraka[] = {
    {"&Preraposdjela", "actPreraspodjelaPreraspodjela"},
    {"&Kartica", "actPreraspodjelaIzvjestajKartica"},
    {"&Rekapitulacija", "actPreraspodjelaIzvjestajRekapitulacija"},
};

} // namespace tabPreraspodjela

const Kartica& karticaPreraspodjela() {
    using namespace tabPreraspodjela;
    static constexpr Kartica k{"tsPreraspodjela", "Preraspodjela", "amPreraspodjela", "Preraspodjela", "", "",
                               nullptr,           akcije,          izbornik,          alatnaTraka};
    return k;
}

} // namespace shell::vrpca
