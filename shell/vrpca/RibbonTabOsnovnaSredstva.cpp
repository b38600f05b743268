#include "shell/vrpca/RibbonData.h"

namespace shell::vrpca {

namespace tabOsnovnaSredstva {

constexpr Akcija akcije[] = {
    {.naziv = "actKnjigeOS", .natpis = "Knjige osnovnih sredstava", .cilj = "TfrmOsnovnaKnjige"},
    {.naziv = "actAmortizacijskeSkupine",
     .natpis = "Amortizacijske skupine",
     .cilj = "TfrmOsnovnaAmortizacijskeSkupine"},
    {.naziv = "actOsnovnaMjestaTroska",
     .natpis = "Profitni centri / mjesta troška",
     .cilj = "TfrmFinancijskoMjestaTroska"},
    {.naziv = "actOsnovnaNosiociTroska", .natpis = "Nosioci troška", .cilj = "TfrmOsnovnaNosiociTroska"},
    {.naziv = "actOsnovnaNamjene", .natpis = "Namjene", .cilj = "TfrmOsnovnaNamjene"},
    {.naziv = "actDokumentiOsnovnihSredstava",
     .natpis = "Dokumenti osnovnih sredstava",
     .cilj = "TfrmOsnovnaDokumenti"},
    {.naziv = "actOsnovnaKontniPlan", .natpis = "Kontni plan", .cilj = "TfrmFinancijskoKontniPlan"},
    {.naziv = "actOsnovnaKnjizenje", .natpis = "Knjiženje", .cilj = "TfrmOsnovnaKnjizenje"},
    {.naziv = "actOsnovnaZatvori", .natpis = "Zatvori", .oblik = Oblik::Zatvori},
    {.naziv = "actOsnovnaIspisKnjigaInventara",
     .natpis = "Knjiga inventara",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmOsnovnaIspisKnjigaInventara"},
    {.naziv = "actOsnovnaIspisInventurnaKartica",
     .natpis = "Inventarna kartica",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmOsnovnaIspisInventarnaKartica"},
    {.naziv = "actOsnovnaIspisDugotrajnaImovina",
     .natpis = "Popis dugotrajne imovine - Obrazac DI",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmOsnovnaIspisDugotrajneImovine",
     .hint = "Dugotrajna imovina"},
    {.naziv = "actOsnovnaIspisInventara",
     .natpis = "Popis inventara",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmOsnovnaIspisInventara"},
    {.naziv = "actOsnovnaIspisPregledKnjizenjaInventara",
     .natpis = "Pregled knjiženja inventara",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmOsnovnaIspisPregledKnjizenjaInventara"},
    {.naziv = "actOsnovnaIspisInventaraPoNosiocu",
     .natpis = "Popis inventara po nosiocu",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmOsnovnaIspisInventaraPoNosiocu"},
    {.naziv = "actOsnovnaPomoc", .natpis = "Sadržaj", .oblik = Oblik::BezRukovatelja, .hint = "Pomoć"},
    {.naziv = "actOsnovnaObracunAmortizacije",
     .natpis = "Obračun amortizacije",
     .cilj = "TfrmOsnovnaObracunAmortizacije"},
    {.naziv = "acrOsnovnaBrisanjeAmortizacijeNaDatum",
     .natpis = "Brisanje amortizacije na datum",
     .oblik = Oblik::Dijalog,
     .cilj = "TfrmOsnovnaBrisanjeAmortizacijeNaDatum",
     .bezModula = true},
    {.naziv = "actOsnovnaInicijalizacijaEuroKnjiga",
     .natpis = "Inicijalizacija euro knjiga",
     .cilj = "TfrmOsnovnaInicijalizacijaEuroKnjiga"},
};

constexpr Stavka izbornik[] = {
    {0, "&Knjiženje"},
    {1, "&Knjiženje", "actOsnovnaKnjizenje"},
    {1, "&Zatvori", "actOsnovnaZatvori"},
    {0, "&Izvještaji"},
    {1, "&Knjiga inventara", "actOsnovnaIspisKnjigaInventara"},
    {1, "&Inventarna kartica", "actOsnovnaIspisInventurnaKartica"},
    {1, "&Popis dugotrajne imovine - Obrazac DI", "actOsnovnaIspisDugotrajnaImovina"},
    {1, "P&opis inventara", "actOsnovnaIspisInventara"},
    {1, "Popi&s inventara po nosiocu", "actOsnovnaIspisInventaraPoNosiocu"},
    {1, "P&regled knjiženja inventara", "actOsnovnaIspisPregledKnjizenjaInventara"},
    {0, "&Matični podaci"},
    {1, "&Knjige osnovnih sredstava", "actKnjigeOS"},
    {1, "&Amortizacijske skupine", "actAmortizacijskeSkupine"},
    {1, "&Profitni centri / mjesta troška", "actOsnovnaMjestaTroska"},
    {1, "&Nosioci troška", "actOsnovnaNosiociTroska"},
    {1, "Na&mjene", "actOsnovnaNamjene"},
    {1, "&Dokumenti osnovnih sredstava", "actDokumentiOsnovnihSredstava"},
    {1, "K&ontni plan", "actOsnovnaKontniPlan"},
    {0, "P&osebne obrade"},
    {1, "&Obračun amortizacije", "actOsnovnaObracunAmortizacije"},
    {1, "&Brisanje amortizacije na datum", "acrOsnovnaBrisanjeAmortizacijeNaDatum"},
    {1, "&Inicijalizacija euro knjiga", "actOsnovnaInicijalizacijaEuroKnjiga"},
    {0, "&Pomoć"},
    {1, "&Sadržaj", "actOsnovnaPomoc"},
    {1, "&O programu", "actPomocOProgramu"},
    {1, "&Pokreni zahtjev prema korisničkoj podršci", "actZahtjevZaKorisnickuPodrsku"},
    {1, "Os&vježi IP adresu na Dravik web serveru", "actOsvjeziIPAdresu"},
    {1, "&Dravik udaljena korisnička podrška", "actPomocTeamViewer"},
};

constexpr Gumb alatnaTraka[] = {
    {"&Knjiženje", "actOsnovnaKnjizenje"},
    {"K&njiga inventara", "actOsnovnaIspisKnjigaInventara"},
    {"&Inventarna kartica", "actOsnovnaIspisInventurnaKartica"},
    {"&Popis dugotrajne imovine - Obrazac DI", "actOsnovnaIspisDugotrajnaImovina"},
    {"Popi&s inventara", "actOsnovnaIspisInventara"},
    {"K&ontni plan", "actOsnovnaKontniPlan"},
    {"O&bračun amortizacije", "actOsnovnaObracunAmortizacije"},
};

} // namespace tabOsnovnaSredstva

const Kartica& karticaOsnovnaSredstva() {
    using namespace tabOsnovnaSredstva;
    static constexpr Kartica k{"tsOsnovnaSredstva",
                               "Osnovna",
                               "amOsnovnaSredstva",
                               "OsnovnaSredstva",
                               "Osnovna sredstva",
                               "",
                               nullptr,
                               akcije,
                               izbornik,
                               alatnaTraka};
    return k;
}

} // namespace shell::vrpca
