/*
 * Turns each code-list description in a constant table into a form factory, registered under the
 * description's klasa, so another list of this sort needs only another table entry.
 */
#include "goods/skladiste/RegistriSkladista.h"

#include "framework/FormRegistry.h"
#include "masterdata/Sifarnici.h"

namespace goods::skladiste {

namespace {

const std::vector<masterdata::Sifarnik>& registriSkladista() {
    using masterdata::Vrsta;
    // Static because the registered factories keep pointers to these elements: the vector has to
    // outlive them and must not change once built, as a reallocation would leave the pointers
    // dangling.
    static const std::vector<masterdata::Sifarnik> r = {
        {.klasa = "TfrmSkladisnoNaciniDopreme",
         .naslov = "Načini dopreme / otpreme",
         .tablica = "FakturiranjeNaciniDopreme",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Način dopreme:", "Naziv", "Naziv:", Vrsta::Tekst}},
         .obavezna = {{"Naziv", "Niste upisali naziv načina dopreme."}}},
        {.klasa = "TfrmSkladisnoUlazniDokumenti",
         .naslov = "Ulazni dokumenti",
         .tablica = "FakturiranjeUlazniDokumenti",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Ulazni dokument:", "Naziv", "Naziv:", Vrsta::Tekst},
                   {"Općenito|Ulazni dokument:", "Oznaka", "Oznaka:", Vrsta::Tekst}},
         .obavezna = {{"Naziv", "Niste upisali naziv ulaznog dokumenta."}},
         .vazniPodaci = true},
    };
    return r;
}

} // namespace

void RegistrirajRegistreSkladista(framework::FormRegistry& registar) {
    for (const masterdata::Sifarnik& s : registriSkladista()) {
        const masterdata::Sifarnik* opis = &s;
        // Runs later, once per opened form, so it captures the element's address by value and not
        // the loop variable; each call builds a new form for its owner.
        registar.registerForm(s.klasa, [opis](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            auto* f = new masterdata::TfrmSifarnik(owner, args.Modul, *opis);
            f->RunCreate();
            return f;
        });
    }
}

} // namespace goods::skladiste
