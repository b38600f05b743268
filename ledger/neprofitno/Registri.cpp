#include "ledger/neprofitno/Registri.h"

#include "masterdata/Polja.h"

namespace ledger::neprofitno {

namespace {

constexpr sales::Vrsta TekstR = sales::Vrsta::Tekst;
constexpr sales::Vrsta PopisR = sales::Vrsta::Lookup;
constexpr sales::Vrsta KvacicaR = sales::Vrsta::Zastavica;

const char* const kKonta = "SELECT ID, Konto, Naziv FROM NeprofitnoKontniPlan ORDER BY Konto";

} // namespace

const sales::Sifarnik& OpisFondova() {
    static const sales::Sifarnik opis{.klasa = "TfrmNeprofitnoFondovi",
                                      .naslov = "Fondovi",
                                      .tablica = "NeprofitnoFondovi",
                                      .redoslijed = "Oznaka",
                                      .polja = {{"Općenito|Fond:", "Oznaka", "Oznaka fonda:", TekstR},
                                                {"Općenito|Fond:", "Naziv", "Naziv fonda:", TekstR}},
                                      .obavezna = {{"Oznaka", "Niste upisali oznaku fonda."}},
                                      .stupciGrida = {{"Oznaka", "Oznaka"}, {"Naziv", "Naziv"}}};
    return opis;
}

const sales::Sifarnik& OpisKontnogPlana() {
    static const sales::Sifarnik opis{
        .klasa = "TfrmNeprofitnoKontniPlan",
        .naslov = "Kontni plan",
        .tablica = "NeprofitnoKontniPlan",
        .redoslijed = "Konto",
        .polja = {{"Općenito|Konto:", "Konto", "Konto:", TekstR},
                  {"Općenito|Konto:", "Naziv", "Naziv:", TekstR},
                  {"Općenito|Konto:", "VrstaKontaID", "Vrsta konta:", PopisR,
                   "SELECT ID, Naziv FROM VrsteKonta ORDER BY Naziv"},
                  {"Općenito|Konto:", "TipKontaID", "Tip konta:", PopisR,
                   "SELECT ID, Naziv FROM TipoviKonta ORDER BY Naziv"},
                  {"Općenito|Konto:", "OpisKontaID", "Opis:", PopisR,
                   "SELECT ID, Naziv FROM OpisiKonta ORDER BY Naziv"},
                  {"Općenito|Konto:", "KnjigaID", "Knjiga:", PopisR,
                   "SELECT ID, Naziv FROM PorezneKnjige ORDER BY Naziv"},
                  {"Općenito|PDV:", "PDVPozicija_v201307", "PDV pozicija od 1.7.2013:", TekstR},
                  {"Općenito|PDV:", "PDVPozicija_v201401", "PDV pozicija od 1.1.2014:", TekstR},
                  {"Općenito|Jednostavno knjigovodstvo:", "KnjigaPrihodaIRashoda", "Knjiga prihoda i rashoda",
                   KvacicaR}},
        .obavezna = {{"Konto", "Niste upisali konto."}, {"Naziv", "Niste upisali naziv konta."}},
        .stupciGrida = {{"Konto", "Konto"}, {"Naziv", "Naziv"}}};
    return opis;
}

} // namespace ledger::neprofitno
