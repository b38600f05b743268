#include "ledger/neprofitno/Registri.h"

#include "masterdata/Polja.h"

#include <QWidget>
#include <utility>

namespace ledger::neprofitno {

namespace {

constexpr sales::Vrsta TekstR = sales::Vrsta::Tekst;
constexpr sales::Vrsta PopisR = sales::Vrsta::Lookup;
constexpr sales::Vrsta KvacicaR = sales::Vrsta::Zastavica;

const char* const kKonta = "SELECT ID, Konto, Naziv FROM NeprofitnoKontniPlan ORDER BY Konto";

// The helps of the description and the type of a document kind, on their boxes.
void DokumentiDodaci(sales::TfrmSifarnik& f) {
    static const char* const opis =
        "Opis\r\n---------------------------------------------------------\r\n"
        "PST - dokument početnog stanja\r\n"
        "URA - pri knjiženju stavka koje imaju konto s opisom URA automatski se otvara knjiga URA\r\n"
        "IRA - pri knjiženju stavka koje imaju konto s opisom IRA ili BLA automatski se otvara knjiga IRA "
        "\r\n"
        "TEM - ako je temeljnica i uparena ne pita \"Da li ste završili\"\r\n"
        "BLA - dokument blagajne";
    static const char* const tip =
        "Tipovi dokumenta\r\n---------------------------------------------------------\r\n"
        "Dugovni - za dokumente koji zadužuju kartice, npr. sa opisom PST, URA i IRA\r\n"
        "Potražni - za dokumente koji zatvaraju, npr. sa opisom TEM, BI";
    for (const auto& [kontrola, tekst] :
         {std::pair{"edtOpisDokumentaKnjizenjaID", opis}, std::pair{"edtTipDokumentaKnjizenjaID", tip}})
        if (auto* w = f.findChild<QWidget*>(QString::fromLatin1(kontrola)))
            w->setToolTip(QString::fromUtf8(tekst));
}

} // namespace

const sales::Sifarnik& OpisDokumenata() {
    static const sales::Sifarnik opis{
        .klasa = "TfrmNeprofitnoDokumenti",
        .naslov = "Dokumenti",
        .tablica = "NeprofitnoDokumentiKnjizenja",
        .redoslijed = "Naziv",
        .polja = {{"Općenito|Dokument:", "Naziv", "Naziv:", TekstR},
                  {"Općenito|Dokument:", "KratkiNaziv", "Kratki naziv:", TekstR},
                  {"Općenito|Dokument:", "OpisDokumentaKnjizenjaID", "Opis:", PopisR,
                   "SELECT ID, Naziv FROM OpisiDokumenataKnjizenja ORDER BY Naziv"},
                  {"Općenito|Dokument:", "TipDokumentaKnjizenjaID", "Tip dokumenta:", PopisR,
                   "SELECT ID, Naziv FROM TipoviDokumenataKnjizenja ORDER BY Naziv"},
                  {"Općenito|Dokument:", "PretpostavljeniKontoID", "Pretpostavljeni konto:", PopisR, kKonta,
                   "Konto", "Naziv"},
                  {"Općenito|Jednostavno knjigovodstvo:", "KnjigaPrihodaIRashoda",
                   "Knjiga prihoda i rashoda:", KvacicaR}},
        .obavezna = {{"Naziv", "Niste upisali naziv dokumenta."}},
        .dodaci = DokumentiDodaci,
        .stupciGrida = {{"Naziv", "Naziv"}}};
    return opis;
}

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
