/*
 * Describes two of the non-profit ledger's registers, the funds and the chart of accounts, as
 * constant data: title, table, sort column, fields, required columns and grid columns. Each
 * description is a function-local static, built on the first call and handed out by reference, so
 * callers share one object for the rest of the program. The posting rules read some of the columns
 * filled in here, above all the account's kind, so a column name must match the database and those
 * statements.
 */
#include "ledger/neprofitno/Registri.h"

#include "masterdata/Polja.h"

namespace ledger::neprofitno {

namespace {

// Short names for the three field kinds used here; they keep the long field table of the chart
// readable.
constexpr masterdata::Vrsta TekstR = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta PopisR = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta KvacicaR = masterdata::Vrsta::Zastavica;

// The chart's pages of the statements of non-profit bodies and of TSI-POD / GFI-POD.
const char* const kStranicaPrRas = "Statistički izvještaji - neprofitno|Obrazac PR-RAS-NPF:";
// Several fields name the same page, so the text stands here once and cannot differ between them
// by a letter.
const char* const kStranicaBil = "Statistički izvještaji - neprofitno|Obrazac BIL-NPF";
const char* const kStranicaPrIz = "Statistički izvještaji - neprofitno|Obrazac G-PR-IZ-NPF:";
// One page serves two forms: its fields hold two AOP marks but a single set of debit, credit and
// balance flags.
const char* const kStranicaPod = "Statistički izvještaji|Obrasci TSI-POD / GFI-POD:";

} // namespace

// Only the mark is required; a fund may be stored without a name. The designated initializers must
// stay in the order in which the members of Sifarnik are declared, or the code does not compile.
const masterdata::Sifarnik& OpisFondova() {
    static const masterdata::Sifarnik opis{.klasa = "TfrmNeprofitnoFondovi",
                                           .naslov = "Fondovi",
                                           .tablica = "NeprofitnoFondovi",
                                           .redoslijed = "Oznaka",
                                           .polja = {{"Općenito|Fond:", "Oznaka", "Oznaka fonda:", TekstR},
                                                     {"Općenito|Fond:", "Naziv", "Naziv fonda:", TekstR}},
                                           .obavezna = {{"Oznaka", "Niste upisali oznaku fonda."}},
                                           .stupciGrida = {{"Oznaka", "Oznaka"}, {"Naziv", "Naziv"}}};
    return opis;
}

// Every lookup field carries its own SELECT with the ID first and the display text after it.
// VrstaKontaID matters most for posting: the name behind it decides in PravilaTemeljnice whether
// an item needs a partner, a cost centre, both or neither. TipKontaID and OpisKontaID are read
// there by TipKonta and OpisKonta.
const masterdata::Sifarnik& OpisKontnogPlana() {
    // The three PR-RAS, BIL and G-PR-IZ pages repeat one pattern of an AOP mark and three flags,
    // each with its own columns. The last field selects from KontniPlan, not from this register's
    // own table, and so ties a non-profit account to one of that other chart; it also names the
    // two columns, Konto and Naziv, that its SELECT returns beside the ID.
    static const masterdata::Sifarnik opis{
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
                  {"Općenito|PDV pozicije:", "PDVPozicija", "PDV pozicija (do 30.6.2013):", TekstR},
                  {"Općenito|PDV pozicije:", "PDVPozicija_v201307", "PDV pozicija od 1.7.2013:", TekstR},
                  {"Općenito|PDV pozicije:", "PDVPozicija_v201401", "PDV pozicija od 1.1.2014:", TekstR},
                  {"Općenito|Jednostavno knjigovodstvo:", "KnjigaPrihodaIRashoda",
                   "Knjiga prihoda i rashoda:", KvacicaR},
                  {kStranicaPrRas, "AopOznakaObrazacPRRASNPF", "AOP oznaka:", TekstR},
                  {kStranicaPrRas, "KontoDugovniObrazacPRRASNPF", "Dugovni", KvacicaR},
                  {kStranicaPrRas, "KontoPotrazniObrazacPRRASNPF", "Potražni", KvacicaR},
                  {kStranicaPrRas, "KontoSaldoObrazacPRRASNPF", "Saldo", KvacicaR},
                  {kStranicaBil, "AopOznakaObrazacBILNPF", "AOP oznaka:", TekstR},
                  {kStranicaBil, "KontoDugovniObrazacBILNPF", "Dugovni", KvacicaR},
                  {kStranicaBil, "KontoPotrazniObrazacBILNPF", "Potražni", KvacicaR},
                  {kStranicaBil, "KontoSaldoObrazacBILNPF", "Saldo", KvacicaR},
                  {kStranicaPrIz, "AopOznakaObrazacPrIzNpf", "AOP oznaka:", TekstR},
                  {kStranicaPrIz, "KontoDugovniObrazacPrIzNpf", "Dugovni", KvacicaR},
                  {kStranicaPrIz, "KontoPotrazniObrazacPrIzNpf", "Potražni", KvacicaR},
                  {kStranicaPrIz, "KontoSaldoObrazacPrIzNpf", "Saldo", KvacicaR},
                  {kStranicaPod, "AopOznakaTromjesecna", "TSI-POD - AOP oznaka:", TekstR},
                  {kStranicaPod, "AopOznakaGodisnja", "GFI-POD - AOP oznaka:", TekstR},
                  {kStranicaPod, "KontoDugovni", "Dugovni", KvacicaR},
                  {kStranicaPod, "KontoPotrazni", "Potražni", KvacicaR},
                  {kStranicaPod, "KontoSaldo", "Saldo", KvacicaR},
                  {kStranicaPod, "FinancijskoKontoID", "Konto profitni:", PopisR,
                   "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Naziv", "Konto", "Naziv"}},
        .obavezna = {{"Konto", "Niste upisali konto."}, {"Naziv", "Niste upisali naziv konta."}},
        .stupciGrida = {{"Konto", "Konto"}, {"Naziv", "Naziv"}}};
    return opis;
}

} // namespace ledger::neprofitno
