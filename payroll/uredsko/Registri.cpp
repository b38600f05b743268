/*
 * Describes six code lists as data (class name, caption, table, order, entry fields, grid columns)
 * and registers a window for each from that one table. Classes and dossiers get their own factory,
 * which binds the window to the entity current at its opening; the other four go through the
 * general registration. The descriptions must outlive the registration, because the factories keep
 * pointers to them.
 */
#include "payroll/uredsko/Registri.h"

#include "masterdata/SifarnikRadneOrganizacije.h"

namespace payroll::uredsko {

namespace {

constexpr masterdata::Vrsta Tekst = masterdata::Vrsta::Tekst;
// A field of this kind also brings the SELECT that fills its list and the column shown from it, as
// the dossier's partner does with Naziv1.
constexpr masterdata::Vrsta Popis = masterdata::Vrsta::Lookup;

} // namespace

const std::vector<masterdata::Sifarnik>& RegistriUredskog() {
    // Built once, at the first call, and kept until the program ends; the pointers taken in
    // RegistrirajRegistre rely on that.
    static const std::vector<masterdata::Sifarnik> r = {
        {.klasa = "TfrmUredskoKlase",
         .naslov = "Klase ",
         .tablica = "UredskoKlase",
         .redoslijed = "Oznaka",
         .polja = {{"Općenito|Klasa:", "Oznaka", "Oznaka:", Tekst},
                   {"Općenito|Klasa:", "Naziv", "Naziv:", Tekst}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmUredskoKnjige",
         .naslov = "Knjige",
         .tablica = "UredskoKnjige",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Knjiga:", "Naziv", "Naziv:", Tekst},
                   {"Općenito|Knjiga:", "KlasaPrefiks", "Prefiks klase:", Tekst}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmUredskoStatusi",
         .naslov = "Statusi",
         .tablica = "UredskoStatusi",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Status:", "Naziv", "Naziv:", Tekst}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmUredskoHitnosti",
         .naslov = "Hitnosti",
         .tablica = "UredskoHitnosti",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Hitnost:", "Naziv", "Naziv:", Tekst}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmUredskoPristupiInformacijama",
         .naslov = "Pristupi informacijama",
         .tablica = "UredskoPristupiInformacijama",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Pristup:", "Naziv", "Naziv:", Tekst},
                   {"Općenito|Pristup:", "Razina", "Razina:", Tekst}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmUredskoDosjei",
         .naslov = "Dosjei",
         .tablica = "UredskoDosjei",
         .redoslijed = "Oznaka",
         .polja = {{"Općenito|Dosje:", "Oznaka", "Oznaka:", Tekst},
                   {"Općenito|Dosje:", "Naziv", "Naziv:", Tekst},
                   {"Općenito|Dosje:", "PoslovniPartnerID", "Poslovni partner:", Popis,
                    "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
    };
    return r;
}

void RegistrirajRegistre(framework::FormRegistry& registar, QString (*ro)()) {
    // Makes the factory for one class name: the description is looked up now, but ro is called
    // only when a window is created.
    auto poSubjektu = [ro](const char* klasa) {
        const masterdata::Sifarnik* opis = &masterdata::SifarnikKlase(RegistriUredskog(), klasa);
        // ro and opis are captured by value, since poSubjektu's own variables are gone by the time
        // a window is opened.
        return [ro, opis](QWidget* owner, const QString& modul) -> masterdata::TfrmSifarnik* {
            return new masterdata::TfrmSifarnikRadneOrganizacije(owner, modul, *opis, ro());
        };
    };
    // The names here must match a klasa in the table above; a list not named here is not tied to
    // an entity.
    masterdata::RegistrirajSifarnikeModula(registar, RegistriUredskog(),
                                           {{"TfrmUredskoKlase", poSubjektu("TfrmUredskoKlase")},
                                            {"TfrmUredskoDosjei", poSubjektu("TfrmUredskoDosjei")}});
}

} // namespace payroll::uredsko
