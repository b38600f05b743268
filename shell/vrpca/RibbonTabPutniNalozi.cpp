#include "shell/vrpca/RibbonData.h"

namespace shell::vrpca {

namespace tabPutniNalozi {

constexpr Akcija akcije[] = {
    {.naziv = "actPutniNaloziPomocSadrzaj", .natpis = "Sadržaj", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPutniNaloziPomocUdaljenaPodrska",
     .natpis = "Dravik udaljena korisnička podrška",
     .oblik = Oblik::Rutina,
     .cilj = "PomocTeamViewer",
     .provjera = Provjera::Nema,
     .hint = "Udaljena korisnička podrška"},
    {.naziv = "actPutniNaloziPomocOProgramu",
     .natpis = "O programu",
     .oblik = Oblik::Dijalog,
     .cilj = "TfrmOProgramu",
     .provjera = Provjera::Nema,
     .bezModula = true},
    {.naziv = "actPutniNaloziMaticniPoslovniPartneri",
     .natpis = "Poslovni partneri",
     .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPutniNaloziPostavke",
     .natpis = "Postavke",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmPutniNaloziPostavke"},
    {.naziv = "actPutniNaloziMaticniGrupePoslovnihPartnera",
     .natpis = "Grupe poslovnih partnera",
     .oblik = Oblik::BezRukovatelja},
    {.naziv = "Action6", .natpis = "Vozila", .cilj = "TfrmPutniNaloziVozila"},
    {.naziv = "Action11", .natpis = "Relacije", .cilj = "TfrmPutniNaloziRelacije"},
    {.naziv = "Action12", .natpis = "Mjesta izdavanja", .cilj = "TfrmPutniNaloziMjestaIzdavanja"},
    {.naziv = "Action13", .natpis = "Cijenik km", .cilj = "TfrmPutniNaloziCijenikKm"},
    {.naziv = "Action14", .natpis = "Cijenik dnevnica", .cilj = "TfrmPutniNaloziCijenikDnevnica"},
    {.naziv = "actPutniNaloziKnjizenje", .natpis = "", .cilj = "TfrmPutniNaloziKnjizenje"},
    {.naziv = "actPutniNaloziZatvori", .natpis = "Zatvori", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPutniNaloziIspisPregledNaloga",
     .natpis = "Pregled putnih naloga",
     .oblik = Oblik::BezRukovatelja,
     .hint = "Pregled naloga"},
    {.naziv = "actPutniNaloziIspisDokumenata",
     .natpis = "Ispis dokumenata",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmPutniNaloziIspisDokumenata"},
    {.naziv = "actPutniNaloziMaticniPPPoste", .natpis = "Pošte", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPutniNaloziMaticniPPBanke", .natpis = "Banke", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPutniNaloziMaticniPPRabatneSkupine",
     .natpis = "Rabatne skupine",
     .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPutniNaloziMaticniPPDospijecaPlacanja",
     .natpis = "Dospijeća plaćanja",
     .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPutniNaloziMaticniPPDrzave", .natpis = "Države", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPutniNaloziMaticniPPZupanije", .natpis = "Županije", .oblik = Oblik::BezRukovatelja},
    {.naziv = "actPutniNaloziMaticniPPOpcine", .natpis = "Općine", .oblik = Oblik::BezRukovatelja},
};

constexpr Stavka izbornik[] = {
    {0, "&Knjiženje"},
    {1, "&Knjiženje", "actPutniNaloziKnjizenje"},
    {1, "&Zatvori", "actPutniNaloziZatvori"},
    {0, "&Izvještaji"},
    {1, "&Pregled putnih naloga", "actPutniNaloziIspisPregledNaloga"},
    {1, "&Ispis dokumenata", "actPutniNaloziIspisDokumenata"},
    {0, "&Matični podaci"},
    {1, "   &Poslovni partneri", "actPutniNaloziMaticniPoslovniPartneri"},
    {1, "&Matični podaci poslovnih partnera"},
    {2, "&Pošte", "actPutniNaloziMaticniPPPoste"},
    {2, "&Banke", "actPutniNaloziMaticniPPBanke"},
    {2, "&Rabatne skupine", "actPutniNaloziMaticniPPRabatneSkupine"},
    {2, "&Dospijeća plaćanja", "actPutniNaloziMaticniPPDospijecaPlacanja"},
    {2, "Drž&ave", "actPutniNaloziMaticniPPDrzave"},
    {2, "Ž&upanije", "actPutniNaloziMaticniPPZupanije"},
    {2, "&Općine", "actPutniNaloziMaticniPPOpcine"},
    {1, "&Grupe poslovnih partnera", "actPutniNaloziMaticniGrupePoslovnihPartnera"},
    {1, "M&jesta izdavanja", "Action12"},
    {1, "&Relacije", "Action11"},
    {1, "&Cijenik km", "Action13"},
    {1, "C&ijenik dnevnica", "Action14"},
    {1, "&Vozila", "Action6"},
    {1, "P&ostavke", "actPutniNaloziPostavke"},
    {0, "&Pomoć"},
    {1, "&Sadržaj", "actPutniNaloziPomocSadrzaj"},
    {1, "&O programu", "actPutniNaloziPomocOProgramu"},
    {1, "&Pokreni zahtjev prema korisničkoj podršci", "actZahtjevZaKorisnickuPodrsku"},
    {1, "Os&vježi IP adresu na Dravik web serveru", "actOsvjeziIPAdresu"},
    {1, "&Dravik udaljena korisnička podrška", "actPutniNaloziPomocUdaljenaPodrska"},
};

constexpr Gumb alatnaTraka[] = {
    {"&Knjiženje", "actPutniNaloziKnjizenje"},
    {"&Pregled putnih naloga", "actPutniNaloziIspisPregledNaloga"},
    {"&Relacije", "Action11"},
};

} // namespace tabPutniNalozi

const Kartica& karticaPutniNalozi() {
    using namespace tabPutniNalozi;
    static constexpr Kartica k{
        "tsPutniNalozi", "Putni nalozi", "amPutniNalozi", "PutniNalozi", "Putni nalozi", "",
        nullptr,         akcije,         izbornik,        alatnaTraka};
    return k;
}

} // namespace shell::vrpca
