#include "ledger/blagajna/RegistriBlagajne.h"

namespace ledger::blagajna {

// The cash desks' kinds, their documents (whether a document takes money in or pays it out) and
// the documents' kinds are the administration's important data, which a user without that right
// only reads in their registers; the services stay the cashier's.
const std::vector<masterdata::Sifarnik>& RegistriBlagajne() {
    using masterdata::Vrsta;
    static const std::vector<masterdata::Sifarnik> r = {
        {.klasa = "TfrmBlagajnaVrsteBlagajni",
         .naslov = "Vrste blagajni",
         .tablica = "BlagajnaVrste",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Vrsta blagajne:", "Naziv", "Naziv:", Vrsta::Tekst}},
         .obavezna = {{"Naziv", "Niste upisali naziv."}},
         .stupciGrida = {{"Naziv", "Naziv"}},
         .vazniPodaci = true},
        {.klasa = "TfrmBlagajnaDokumenti",
         .naslov = "Dokumenti",
         .tablica = "BlagajnaDokumenti",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Dokument:", "Naziv", "Naziv:", Vrsta::Tekst},
                   {"Općenito|Dokument:", "Opis", "Opis:", Vrsta::Tekst},
                   {"Općenito|Dokument:", "Dugovno", "Dugovno:", Vrsta::Zastavica},
                   {"Općenito|Dokument:", "Potrazno", "Potražno:", Vrsta::Zastavica}},
         .obavezna = {{"Naziv", "Niste upisali naziv."}},
         .stupciGrida = {{"Naziv", "Naziv"}},
         .vazniPodaci = true},
        {.klasa = "TfrmBlagajnaVrsteDokumenata",
         .naslov = "Vrste dokumenata",
         .tablica = "BlagajnaVrsteDokumenata",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Vrsta dokumenta:", "Naziv", "Naziv:", Vrsta::Tekst}},
         .obavezna = {{"Naziv", "Niste upisali naziv."}},
         .stupciGrida = {{"Naziv", "Naziv"}},
         .vazniPodaci = true},
        {.klasa = "TfrmBlagajnaUsluge",
         .naslov = "Usluge",
         .tablica = "BlagajnaUsluge",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Usluga:", "Naziv", "Naziv:", Vrsta::Tekst},
                   {"Općenito|Usluga:", "PorezNaDodanuVrijednostID", "Porez:", Vrsta::Lookup,
                    "SELECT ID, Oznaka, Naziv FROM PoreziNaDodanuVrijednostZaglavlja ORDER BY Oznaka",
                    "Oznaka", "Naziv"},
                   {"Općenito|Usluga:", "Cijena", "Cijena:", Vrsta::Tekst},
                   {"Općenito|Usluga:", "KontoID", "Konto:", Vrsta::Lookup,
                    "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", "Konto", "Naziv"},
                   // The account of a non-profit entity's posting, from the non-profit chart.
                   {"Općenito|Usluga:", "NeprofitnoKontoID",
                    "Konto neprofitnog knjigovodstva:", Vrsta::Lookup,
                    "SELECT ID, Konto, Naziv FROM NeprofitnoKontniPlan ORDER BY Konto", "Konto", "Naziv"}},
         .obavezna = {{"Naziv", "Niste upisali naziv."}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
    };
    return r;
}

} // namespace ledger::blagajna
