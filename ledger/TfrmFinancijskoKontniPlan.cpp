#include "ledger/TfrmFinancijskoKontniPlan.h"

#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/report/ReportEnvironment.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Polja.h"

#include <stdexcept>

namespace ledger {

namespace {

constexpr sales::Vrsta TekstK = sales::Vrsta::Tekst;
constexpr sales::Vrsta PopisK = sales::Vrsta::Lookup;
constexpr sales::Vrsta KvacicaK = sales::Vrsta::Zastavica;

const char* const kKonto = "Općenito|Konto:";
const char* const kStatistika = "Općenito|Statistički izvještaji:";

} // namespace

const sales::Sifarnik& TfrmFinancijskoKontniPlan::Opis() {
    static const sales::Sifarnik opis{
        .klasa = "TfrmFinancijskoKontniPlan",
        .naslov = "Kontni plan (financijsko knjigovodstvo)",
        .tablica = "KontniPlan",
        .redoslijed = "Konto",
        .polja =
            {{kKonto, "Konto", "Konto:", TekstK},
             {kKonto, "KontoStari", "Konto stari (do 31.12.2015.):", TekstK},
             {kKonto, "Naziv", "Naziv:", TekstK},
             {kKonto, "VrstaKontaID", "Vrsta:", PopisK, "SELECT ID, Naziv FROM VrsteKonta ORDER BY Naziv"},
             {kKonto, "TipKontaID", "Tip:", PopisK, "SELECT ID, Naziv FROM TipoviKonta ORDER BY Naziv"},
             {kKonto, "NijeOsnovniKonto", "Nije osnovni konto:", KvacicaK},
             {kKonto, "OpisKontaID", "Opis:", PopisK, "SELECT ID, Naziv FROM OpisiKonta ORDER BY Naziv"},
             {kKonto, "KnjigaID", "Knjiga:", PopisK, "SELECT ID, Naziv FROM PorezneKnjige ORDER BY Naziv"},
             {kStatistika, "PDVPozicija_v201401", "PDV pozicija: (v.2014.01)", TekstK},
             {kStatistika, "AopOznakaTromjesecna", "AOP oznaka TSI-POD:", TekstK},
             {kStatistika, "AopOznakaGfiPodBil", "AOP oznaka GFI-POD-BIL:", TekstK},
             {kStatistika, "AopOznakaGfiPodRdg", "AOP oznaka GFI-POD-RDG:", TekstK},
             {kStatistika, "AopOznakaGfiPodDop", "AOP oznaka GFI-POD-DOP:", TekstK},
             {kStatistika, "KontoDugovni", "Način obračuna: Dugovni", KvacicaK},
             {kStatistika, "KontoPotrazni", "Potražni", KvacicaK},
             {kStatistika, "KontoSaldo", "Saldo", KvacicaK},
             {"Ugovori|Inicijalni dokument i knjiga ugovora:", "UgovoriDefDokumentFinancijskogZaduzenjaID",
              "Dokument financijskog zaduženja:", PopisK,
              "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv"}},
        .obavezna = {{"Konto", "Niste upisali konto."}, {"Naziv", "Niste upisali naziv konta."}},
        .stupciGrida = {{"Konto", "Konto"}, {"Naziv", "Naziv"}}};
    return opis;
}

TfrmFinancijskoKontniPlan::TfrmFinancijskoKontniPlan(QWidget* owner, const QString& modul)
    : TfrmSifarnik(owner, modul, Opis()) {}

void TfrmFinancijskoKontniPlan::qMainBeforePost(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforePost(d);
    QStringList stupci{"ID"};
    for (const sales::Polje& p : Opis().polja)
        stupci << p.polje;
    RedakKonta r = sales::Procitaj(d, stupci);
    const OdbijanjeKonta o = ProvjeriKonto(r);
    if (!o.poruka.isEmpty()) {
        FokusNaPolje(o.polje);
        framework::ShowMessage(o.poruka);
        framework::Abort();
    }
    sales::Upisi(d, r);
    const QString broj = PravilaKonta(*qMain->Connection(), Financijsko())
                             .ProvjeriBroj(d.FieldByName("Konto").AsString(), d.FieldByName("ID").AsString());
    if (!broj.isEmpty()) {
        FokusNaPolje(QStringLiteral("Konto"));
        framework::ShowMessage(broj);
        framework::Abort();
    }
}

void TfrmFinancijskoKontniPlan::qMainBeforeDelete(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforeDelete(d);
    const QString poruka =
        PravilaKonta(*qMain->Connection(), Financijsko()).ProvjeriBrisanje(d.FieldByName("ID").AsString());
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        framework::Abort();
    }
}

void TfrmFinancijskoKontniPlan::btnIspisiClick() {
    framework::FormArgs args;
    args.Modul = QString::fromUtf8(Financijsko().modul);
    QWidget* w = framework::FormRegistry::instance().create(
        QStringLiteral("TfrmDijeljeniMaticniIspisKontnogPlana"), nullptr, args);
    if (!w)
        throw std::logic_error("TfrmDijeljeniMaticniIspisKontnogPlana is not registered");
    framework::reportEnvironment().openMdiForm(w);
}

} // namespace ledger
