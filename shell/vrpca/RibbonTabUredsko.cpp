#include "shell/vrpca/RibbonData.h"

namespace shell::vrpca {

namespace tabUredsko {

constexpr Akcija akcije[] = {
    {.naziv = "actUredskoPoslovniPartneri",
     .natpis = "Poslovni partneri",
     .cilj = "TfrmMaticniPoslovniPartneri"},
    {.naziv = "actUredskoKlase", .natpis = "Klase", .cilj = "TfrmUredskoKlase"},
    {.naziv = "actUredskoKnjige", .natpis = "Knjige", .cilj = "TfrmUredskoKnjige"},
    {.naziv = "actUredskoHitnosti", .natpis = "Hitnosti", .cilj = "TfrmUredskoHitnosti"},
    {.naziv = "actUredskoStatusi", .natpis = "Statusi", .cilj = "TfrmUredskoStatusi"},
    {.naziv = "actUredskoPristupiInformacijama",
     .natpis = "Pristupi informacijama",
     .cilj = "TfrmUredskoPristupiInformacijama"},
    {.naziv = "actUredskoOdjeli", .natpis = "Odjeli", .cilj = "TfrmKadrovskaOdjeli"},
    {.naziv = "actUredskoOrganizacijskeJedinice",
     .natpis = "Organizacijske jedinice",
     .cilj = "TfrmKadrovskaOrganizacijskeJedinice"},
    {.naziv = "actUredskoDosjei", .natpis = "Dosjei", .cilj = "TfrmUredskoDosjei"},
    {.naziv = "actUredskoGrupePoslovnihPartnera",
     .natpis = "Grupe poslovnih partnera",
     .cilj = "TfrmMaticniGrupePoslovnihPartnera"},
    {.naziv = "actUredskoUrudzbeniZapisnikNOVI",
     .natpis = "Urudžbeni zapisnik",
     .cilj = "TfrmUredskoUrudzbeniZapisnik"},
    {.naziv = "actUredskoZatvori", .natpis = "Zatvori", .oblik = Oblik::Zatvori},
    {.naziv = "actUredskoPregledPredmeta",
     .natpis = "Pregled predmeta",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmUredskoIspisPredmeta"},
    {.naziv = "actUredskoPoste", .natpis = "Pošte", .cilj = "TfrmMaticniPoste"},
    {.naziv = "actUredskoBanke", .natpis = "Banke", .cilj = "TfrmMaticniBanke"},
    {.naziv = "actUredskoRabatneSkupine", .natpis = "Rabatne skupine", .cilj = "TfrmMaticniRabatneSkupine"},
    {.naziv = "actUredskoDospijecaPlacanja",
     .natpis = "Dospijeća plaćanja",
     .cilj = "TfrmMaticniDospijecaPlacanja"},
    {.naziv = "actUredskoDrzave", .natpis = "Države", .cilj = "TfrmMaticniDrzave"},
    {.naziv = "actUredskoOpcine", .natpis = "Općine", .cilj = "TfrmMaticniOpcine"},
    {.naziv = "actUredskoZupanije", .natpis = "Županije", .cilj = "TfrmMaticniZupanije"},
};

constexpr Stavka izbornik[] = {
    {0, "&Knjiženje"},
    {1, "&Urudžbeni zapisnik", "actUredskoUrudzbeniZapisnikNOVI"},
    {1, "&Zatvori", "actUredskoZatvori"},
    {0, "&Izvještaji"},
    {1, "&Pregled predmeta", "actUredskoPregledPredmeta"},
    {0, "&Matični podaci"},
    {1, "&Poslovni partneri", "actUredskoPoslovniPartneri"},
    {1, "     &Matični podaci"},
    {2, "&Pošte", "actUredskoPoste"},
    {2, "&Banke", "actUredskoBanke"},
    {2, "&Općine", "actUredskoOpcine"},
    {2, "Ž&upanije", "actUredskoZupanije"},
    {2, "Drž&ave", "actUredskoDrzave"},
    {2, "&Rabatne skupine", "actUredskoRabatneSkupine"},
    {2, "&Dospijeća plaćanja", "actUredskoDospijecaPlacanja"},
    {1, "Gr&upe poslovnih partnera", "actUredskoGrupePoslovnihPartnera"},
    {1, "&Klase", "actUredskoKlase"},
    {1, "&Dosjei", "actUredskoDosjei"},
    {1, "K&njige", "actUredskoKnjige"},
    {1, "&Hitnosti", "actUredskoHitnosti"},
    {1, "&Statusi", "actUredskoStatusi"},
    {1, "P&ristupi informacijama", "actUredskoPristupiInformacijama"},
    {1, "&Odjeli", "actUredskoOdjeli"},
    {1, "Or&ganizacijske jedinice", "actUredskoOrganizacijskeJedinice"},
    {0, "&Pomoć"},
    {1, "&Sadržaj", "actPomocSadrzaj"},
    {1, "&O programu", "actPomocOProgramu"},
    {1, "&Pokreni zahtjev prema korisničkoj podršci", "actZahtjevZaKorisnickuPodrsku"},
    {1, "Os&vježi IP adresu na Dravik web serveru", "actOsvjeziIPAdresu"},
    {1, "&Dravik udaljena korisnička podrška", "actPomocTeamViewer"},
};

} // namespace tabUredsko

const Kartica& karticaUredsko() {
    using namespace tabUredsko;
    static constexpr Kartica k{"tsUredsko", "Uredsko", "amUredsko", "Uredsko", "Uredsko poslovanje",
                               "",          nullptr,   akcije,      izbornik,  {}};
    return k;
}

} // namespace shell::vrpca
