/*
 * Describes four production code lists as data and registers one generic code-list form for each
 * of them under its own class name. The descriptions live in a single static vector, and each
 * registered factory keeps a pointer into it, so a form created at any later moment still finds
 * its table, fields and required-field messages. A further list needs just another entry in the
 * vector.
 */
#include "goods/planiranje/RegistriPlaniranja.h"

#include "framework/FormRegistry.h"
#include "masterdata/Sifarnici.h"

namespace goods::planiranje {

namespace {

// Built once, at the first call, and constant from then on. The registration keeps the addresses
// of the elements, so the vector must not grow or be rebuilt afterwards: that would move the
// elements and leave the factories with dangling pointers.
const std::vector<masterdata::Sifarnik>& registri() {
    using masterdata::Vrsta;
    static const std::vector<masterdata::Sifarnik> r = {
        {.klasa = "TfrmProizvodnjaPeriodiDostave",
         .naslov = "Načini dostave",
         .tablica = "ProizvodnjaPeriodiDostave",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Način dostave:", "Oznaka", "Oznaka:", Vrsta::Tekst},
                   {"Općenito|Način dostave:", "Naziv", "Naziv:", Vrsta::Tekst},
                   {"Općenito|Način dostave:", "KontrolnoVrijemeOd", "Kontrolno vrijeme od:", Vrsta::Vrijeme},
                   {"Općenito|Način dostave:", "KontrolnoVrijemeDo",
                    "Kontrolno vrijeme do:", Vrsta::Vrijeme}},
         .obavezna = {{"Naziv", "Niste upisali naziv načina dostave."}}},
        {.klasa = "TfrmProizvodnjaPeriodiRada",
         .naslov = "Periodi rada",
         .tablica = "ProizvodnjaPeriodiRada",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Period rada:", "Oznaka", "Oznaka:", Vrsta::Tekst},
                   {"Općenito|Period rada:", "Naziv", "Naziv:", Vrsta::Tekst},
                   {"Općenito|Period rada:", "KontrolnoVrijemeOd", "Kontrolno vrijeme od:", Vrsta::Vrijeme},
                   {"Općenito|Period rada:", "KontrolnoVrijemeDo", "Kontrolno vrijeme do:", Vrsta::Vrijeme}},
         .obavezna = {{"Naziv", "Niste upisali naziv perioda rada."}}},
        {.klasa = "TfrmProizvodnjaRadnaMjesta",
         .naslov = "Radna mjesta",
         .tablica = "ProizvodnjaRadnaMjesta",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Radno mjesto:", "Oznaka", "Oznaka:", Vrsta::Tekst},
                   {"Općenito|Radno mjesto:", "Naziv", "Naziv:", Vrsta::Tekst}},
         .obavezna = {{"Naziv", "Niste upisali naziv radnog mjesta."}}},
        {.klasa = "TfrmProizvodnjaDostavnaVozila",
         .naslov = "Dostavna vozila",
         .tablica = "ProizvodnjaDostavnaVozila",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Dostavno vozilo:", "Oznaka", "Oznaka:", Vrsta::Tekst},
                   {"Općenito|Dostavno vozilo:", "Naziv", "Naziv:", Vrsta::Tekst}},
         .obavezna = {{"Naziv", "Niste upisali naziv dostavnog vozila."}}},
    };
    return r;
}

} // namespace

void RegistrirajRegistrePlaniranja(framework::FormRegistry& registar) {
    for (const masterdata::Sifarnik& s : registri()) {
        // Captured by value as a pointer to the element, so the factory depends on the static
        // vector and on nothing local to this function.
        const masterdata::Sifarnik* opis = &s;
        registar.registerForm(s.klasa, [opis](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            auto* f = new masterdata::TfrmSifarnik(owner, args.Modul, *opis);
            // A separate step after the constructor; the factory does it itself, so whoever asks
            // the registry gets a form that has already been through it.
            f->RunCreate();
            return f;
        });
    }
}

} // namespace goods::planiranje
