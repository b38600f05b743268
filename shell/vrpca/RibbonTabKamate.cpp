#include "shell/vrpca/RibbonData.h"

namespace shell::vrpca {

namespace tabKamate {

constexpr Akcija akcije[] = {
    {.naziv = "actKamateKnjizenje", .natpis = "Knjiženje", .cilj = "TfrmKamateKnjizenje"},
    {.naziv = "actKamatePoslovniPartneri",
     .natpis = "Poslovni partneri",
     .cilj = "TfrmMaticniPoslovniPartneri"},
    {.naziv = "actKamatePoste", .natpis = "Pošte", .cilj = "TfrmMaticniPoste"},
    {.naziv = "actKamateBanke", .natpis = "Banke", .cilj = "TfrmMaticniBanke"},
    {.naziv = "actKamateOpcine", .natpis = "Općine", .cilj = "TfrmMaticniOpcine"},
    {.naziv = "actKamateZupanije", .natpis = "Županije", .cilj = "TfrmMaticniZupanije"},
    {.naziv = "actKamateDrzave", .natpis = "Države", .cilj = "TfrmMaticniDrzave"},
    {.naziv = "actKamateRabatneSkupine", .natpis = "Rabatne skupine", .cilj = "TfrmMaticniRabatneSkupine"},
    {.naziv = "actKamateDospijecaPlacanja",
     .natpis = "Dospijeća plaćanja",
     .cilj = "TfrmMaticniDospijecaPlacanja"},
    {.naziv = "actKamateGrupePoslovnihPartnera",
     .natpis = "Grupe poslovnih partnera",
     .cilj = "TfrmMaticniGrupePoslovnihPartnera"},
    {.naziv = "actKamateStope", .natpis = "Stope", .cilj = "TfrmKamateStope"},
    {.naziv = "actKamateKontniPlan", .natpis = "Kontni plan", .cilj = "TfrmFinancijskoKontniPlan"},
    {.naziv = "actKamatePoreziNaDodanuVrijednost",
     .natpis = "Porezi na dodanu vrijednost",
     .cilj = "TfrmMaticniPoreziNaDodanuVrijednost",
     .provjera = Provjera::Nema,
     .pravo = "VazniMaticniIFiskalniPodaci",
     .poruka = "Nemate potrebna prava za ažuriranje važnih matičnih podataka!"},
    {.naziv = "actKamatePostavke",
     .natpis = "Postavke",
     .oblik = Oblik::PoKlasi,
     .cilj = "TfrmKamatePostavke",
     .provjera = Provjera::Nema},
    {.naziv = "actKamateZatvori",
     .natpis = "Zatvori",
     .oblik = Oblik::Zatvori,
     .hint = "Zatvara sve prozore Kamata"},
};

constexpr Stavka izbornik[] = {
    {0, "&Knjiženje"},
    {1, "&Knjiženje", "actKamateKnjizenje"},
    {1, "&Zatvori", "actKamateZatvori"},
    {0, "&Matični podaci"},
    {1, "&Poslovni partneri", "actKamatePoslovniPartneri"},
    {1, "     &Matični podaci"},
    {2, "&Pošte", "actKamatePoste"},
    {2, "&Banke", "actKamateBanke"},
    {2, "&Općine", "actKamateOpcine"},
    {2, "Ž&upanije", "actKamateZupanije"},
    {2, "Drž&ave", "actKamateDrzave"},
    {2, "&Rabatne skupine", "actKamateRabatneSkupine"},
    {2, "&Dospijeća plaćanja", "actKamateDospijecaPlacanja"},
    {1, "&Grupe poslovnih partnera", "actKamateGrupePoslovnihPartnera"},
    {1, "&Stope", "actKamateStope"},
    {1, "&Kontni plan", "actKamateKontniPlan"},
    {1, "P&orezi na dodanu vrijednost", "actKamatePoreziNaDodanuVrijednost"},
    {1, "Pos&tavke", "actKamatePostavke"},
};

constexpr Gumb alatnaTraka[] = {
    {"&Knjiženje", "actKamateKnjizenje"}, {"&Poslovni partneri", "actKamatePoslovniPartneri"},
    {"&Stope", "actKamateStope"},         {"K&ontni plan", "actKamateKontniPlan"},
    {"Pos&tavke", "actKamatePostavke"},
};

} // namespace tabKamate

const Kartica& karticaKamate() {
    using namespace tabKamate;
    static constexpr Kartica k{"tsKamate", "Kamate", "amKamate", "Kamate", "Kamate",
                               "",         "Kamate", akcije,     izbornik, alatnaTraka};
    return k;
}

} // namespace shell::vrpca
