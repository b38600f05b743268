#include "shell/vrpca/RibbonData.h"

namespace shell::vrpca {

namespace tabNalozi {

constexpr Akcija akcije[] = {
    {.naziv = "amNalogPoslovniPartneri",
     .natpis = "Poslovni partneri",
     .cilj = "TfrmMaticniPoslovniPartneri"},
    {.naziv = "actNalogOpisiPlacanja", .natpis = "Opisi plaćanja", .cilj = "TfrmNaloziOpisiPlacanja"},
    {.naziv = "actNaloziGrupePoslovnihPartnera",
     .natpis = "Grupe poslovnih partnera",
     .cilj = "TfrmMaticniGrupePoslovnihPartnera"},
    {.naziv = "actNaloziVrsteOsobnihPrimanja",
     .natpis = "Vrste osobnih primanja",
     .cilj = "TfrmNaloziVrsteOsobnihPrimanja"},
    {.naziv = "actNaloziVrsteUstega", .natpis = "Vrste ustega", .cilj = "TfrmNaloziVrsteUstega"},
    {.naziv = "actNaloziSifreNamjena", .natpis = "Šifre namjena", .cilj = "TfrmNaloziSifreNamjena"},
    {.naziv = "actNaloziKnjizenje", .natpis = "Knjiženje", .cilj = "TfrmNaloziKnjizenje"},
    {.naziv = "actNaloziZatvori", .natpis = "Zatvori", .oblik = Oblik::Zatvori},
    {.naziv = "actNaloziIspisPregledNaloga",
     .natpis = "Pregled naloga za plaćanje",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmNaloziIspisPregledNaloga",
     .hint = "Pregled naloga"},
    {.naziv = "actNaloziPoste", .natpis = "Pošte", .cilj = "TfrmMaticniPoste"},
    {.naziv = "actNaloziBanke", .natpis = "Banke", .cilj = "TfrmMaticniBanke"},
    {.naziv = "actNaloziRabatneSkupine", .natpis = "Rabatne skupine", .cilj = "TfrmMaticniRabatneSkupine"},
    {.naziv = "actNaloziDospijecaPlacanja",
     .natpis = "Dospijeća plaćanja",
     .cilj = "TfrmMaticniDospijecaPlacanja"},
    {.naziv = "actNaloziDrzave", .natpis = "Države", .cilj = "TfrmMaticniDrzave"},
    {.naziv = "actNaloziZupanije", .natpis = "Županije", .cilj = "TfrmMaticniZupanije"},
    {.naziv = "actNaloziOpcine", .natpis = "Općine", .cilj = "TfrmMaticniOpcine"},
};

constexpr Stavka izbornik[] = {
    {0, "&Knjiženje"},
    {1, "&Nalozi za plaćanje", "actNaloziKnjizenje"},
    {1, "&Zatvori", "actNaloziZatvori"},
    {0, "&Izvještaji"},
    {1, "&Pregled naloga za plaćanje", "actNaloziIspisPregledNaloga"},
    {0, "&Matični podaci"},
    {1, "&Poslovni partneri", "amNalogPoslovniPartneri"},
    {1, "     &Matični podaci"},
    {2, "&Pošte", "actNaloziPoste"},
    {2, "&Banke", "actNaloziBanke"},
    {2, "&Općine", "actNaloziOpcine"},
    {2, "Ž&upanije", "actNaloziZupanije"},
    {2, "Drž&ave", "actNaloziDrzave"},
    {2, "&Rabatne skupine", "actNaloziRabatneSkupine"},
    {2, "&Dospijeća plaćanja", "actNaloziDospijecaPlacanja"},
    {1, "&Grupe poslovnih partnera", "actNaloziGrupePoslovnihPartnera"},
    {1, "&Opisi plaćanja", "actNalogOpisiPlacanja"},
    {1, "&Vrste osobnih primanja", "actNaloziVrsteOsobnihPrimanja"},
    {1, "V&rste ustega", "actNaloziVrsteUstega"},
    {1, "Š&ifre namjena", "actNaloziSifreNamjena"},
    {0, "&Pomoć"},
    {1, "&Sadržaj", "actPomocSadrzaj"},
    {1, "&O programu", "actPomocOProgramu"},
    {1, "&Pokreni zahtjev prema korisničkoj podršci", "actZahtjevZaKorisnickuPodrsku"},
    {1, "Os&vježi IP adresu na Dravik web serveru", "actOsvjeziIPAdresu"},
    {1, "&Dravik udaljena korisnička podrška", "actPomocTeamViewer"},
};

constexpr Gumb alatnaTraka[] = {
    {"&Knjiženje", "actNaloziKnjizenje"},
    {"&Poslovni partneri", "amNalogPoslovniPartneri"},
    {"&Opisi plaćanja", "actNalogOpisiPlacanja"},
};

} // namespace tabNalozi

const Kartica& karticaNalozi() {
    using namespace tabNalozi;
    static constexpr Kartica k{
        "tsNalozi", "Nalozi za plaćanje", "amNalog", "Nalozi", "Nalozi za plaćanje", "", nullptr, akcije,
        izbornik,   alatnaTraka};
    return k;
}

} // namespace shell::vrpca
