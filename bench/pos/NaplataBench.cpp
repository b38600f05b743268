// Issuing a till receipt of 5 items from the payment dialog's confirm: BM_PosIssueReceipt up to
// the receipt written, booked into the day's sales document and its temporary rows emptied
// (one transaction, no fiscalization); BM_PosIssueFiscalized up to the JIR stored, against the
// fake fiscalization service over loopback HTTPS. One receipt per repetition; median and p99.
#include "fiskal/TKWF.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "pos/naplata/IzdavanjeRacuna.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "shell/SettingsPassword.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times the issuing of a receipt that was rung up while the clock was paused. Okolina joins the
// test connection, the fake fiscalization service, the fiscal environment and a till, and its
// constructor writes the settings that issuing needs into the database. racun() then leaves a paid
// receipt of five items in the temporary tables and returns the request that points to it;
// BM_PosIssueReceipt writes it, BM_PosIssueFiscalized also fiscalizes it. Members are initialised
// in the order they are declared, so c must stay ahead of b, which is built from it.
struct Okolina {
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::FakeFiscalService fake;
    fiskaltest::Env env;
    postest::Blagajna b{c};
    QList<pos::prodaja::RobaZaStavku> roba;
    int pozicija = 0;

    Okolina() {
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        env.kwf->setDebugMode(false);
        const QString g = postest::g(b.ro), pj = postest::g(b.pj);
        // The company takes the tax number of the same test PKI whose client password is stored
        // below, so company and certificate belong together. The ids from postest::g() go into the
        // SQL without quotes added here.
        c.Execute("UPDATE RadneOrganizacije SET PorezniBroj = '" + fiskaltest::pki().clientOib +
                  "', DatumPrimjeneFiskalizacije = '2020-01-01' WHERE ID = " + g);
        // Folder and file name of the certificate are separate columns. The password is stored in
        // the form that sakrijLozinkuZaPostavke() returns, not as plain text.
        c.Execute(
            "UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = 'PJ1', FisOznakaSlijednosti = 'P', "
            "FisPutanjaCertifikat = '" +
            env.path("certifikati") + "', FisCertifikatFile = 'fiskal.pfx', FisCertifikatPass = '" +
            shell::sakrijLozinkuZaPostavke(fiskaltest::pki().clientPassword) +
            "', FisNoviEncodeDecodePass = 1, FisPutanjaZahtjevXML = '" + env.path("zahtjevi/") +
            "', FisPutanjaOdgovorXML = '" + env.path("odgovori/") + "' WHERE ID = " + pj);
        c.Execute("UPDATE POSBlagajnaBlagajne SET PoslovnaJedinicaID = " + pj +
                  ", FiskalnaOznakaBlagajne = '3', DefDokumentFakturiranjaID = " + postest::g(b.dok) +
                  " WHERE ID = " + postest::g(b.blagajna));
        c.Execute("UPDATE FakturiranjeDjelatnici SET OIB = '12345678903'");
        // The five items cost 1.10 to 5.10 and cover three VAT rates, two of them twice, so the
        // tax breakdown has to group items.
        const int stope[] = {25, 13, 5, 25, 13};
        for (int i = 0; i < 5; ++i)
            roba << b.roba(QString("Artikl %1").arg(i), 1.10 + i, stope[i]);
    }

    // A new position rung up with 5 items and paid in cash.
    pos::naplata::ZahtjevIzdavanja racun() {
        // Each receipt gets a position of its own, starting from 1, so rows left by an earlier
        // receipt cannot mix with it.
        ++pozicija;
        pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(pozicija));
        pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), pozicija);
        for (const pos::prodaja::RobaZaStavku& r : roba)
            upis.DodajStavku(r, 2, std::nullopt, b.datum);
        // The total can be saved only once all items are in. The update then puts it into both
        // Gotovina and Uplata, which makes the receipt paid exactly in cash. The time of issue is
        // cut to whole seconds, so 10:05:09.73 is stored as 10:05:09.
        const double ukupno = pos::prodaja::ZakljucakProdaje(c, b.t, pozicija).SpremiUkupanIznos();
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET Gotovina = " + QString::number(ukupno) +
                  ", Uplata = " + QString::number(ukupno) +
                  ", FisDatumVrijemeIzdavanja = date_trunc('second', localtimestamp) WHERE Pozicija = " +
                  QString::number(pozicija));
        // The request carries only the table names and the position; the receipt itself stays in
        // the temporary rows.
        pos::naplata::ZahtjevIzdavanja z;
        z.tablice = b.t;
        z.pozicija = pozicija;
        return z;
    }
};

// Does not own the fixture: main sets it just for the time the benchmarks run, and it is null
// before and after.
Okolina* o = nullptr;

void BM_PosIssueReceipt(benchmark::State& state) {
    pos::naplata::IzdavanjeRacuna izdavanje(o->c);
    for (auto _ : state) {
        state.PauseTiming();
        const pos::naplata::ZahtjevIzdavanja z = o->racun();
        state.ResumeTiming();
        // There is no break after the error, because the benchmark is registered with one
        // iteration and the loop ends anyway.
        if (!izdavanje.UpisiZaglavljaStavke(z).upisan)
            state.SkipWithError("the receipt was not written");
    }
}

void BM_PosIssueFiscalized(benchmark::State& state) {
    pos::naplata::IzdavanjeRacuna izdavanje(o->c);
    for (auto _ : state) {
        state.PauseTiming();
        const pos::naplata::ZahtjevIzdavanja z = o->racun();
        state.ResumeTiming();
        if (!izdavanje.Izdaj(z, *o->env.kwf, false).imaJIR)
            state.SkipWithError("the receipt did not receive a JIR");
    }
}

// With one iteration per repetition, each of the 200 samples is a single receipt, so p99 describes
// single receipts and not averages. Real time is used because waiting for the database or the
// service costs this process no CPU time.
BENCHMARK(BM_PosIssueReceipt)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", testsupport::p99)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(BM_PosIssueFiscalized)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", testsupport::p99)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    benchmark::Initialize(&argc, argv);
    {
        // The inner block destroys the fixture before dropSuiteObjects() removes the tables it
        // works on. It is built only after QApplication and the neutral hooks are in place.
        auto okolina = std::make_unique<Okolina>();
        o = okolina.get();
        benchmark::RunSpecifiedBenchmarks();
        o = nullptr;
    }
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
