// One paid 5-line till receipt fiscalized from its database row to the JIR written back: the
// header and items read, the recapitulation, the protective code stored, the request signed
// and sent under its progress dialog to the fake fiscalization service over loopback HTTPS,
// the answer checked and written into the header. One receipt per repetition; the median and
// the 99th percentile are reported.
#include "fiskal/TKWF.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "funkcije/FiskalniRacun.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Okolina {
    testsupport::FakeFiscalService fake;
    fiskaltest::Env env;
    QString ro, pj, blagajna, dok, djelatnik, namjena, roba;
    int broj = 0;

    Okolina() {
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        env.kwf->setDebugMode(false);
        ado::TADOConnection& c = testsupport::connMain();
        auto novi = [&](const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID").toString(); };
        ro = novi(
            "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije, USustavuPDVa)"
            " VALUES ('Bench', '" +
            fiskaltest::pki().clientOib + "', '2020-01-01', 1)");
        pj = novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ,"
                  " FisOznakaSlijednosti) VALUES ('" +
                  ro + "', 'PJ', 'PJ1', 'P')");
        blagajna = novi("INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID, Oznaka,"
                        " FiskalnaOznakaBlagajne) VALUES ('" +
                        ro + "', '" + pj + "', '1', '1')");
        dok = novi("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('POS račun')");
        djelatnik = novi("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Naziv, OIB) VALUES ('" +
                         ro + "', 'Blagajnica', '12345678903')");
        namjena = novi("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo) VALUES ('Oporezivo', 1)");
        roba = novi("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Kava')");
    }

    // A paid receipt of 5 items (25 %, 13 % and 5 % VAT), cash 62.50.
    QString racun() {
        ado::TADOConnection& c = testsupport::connMain();
        const QString id =
            c.ExecuteScalar(
                 QString("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                         " PosBlagajnaBlagajnaID, DokumentFakturiranjaID, FakturiraID, Broj, Datum,"
                         " FisDatumVrijemeIzdavanja, Gotovina, IznosUkupnoPotrazuje) VALUES ('%1', '%2',"
                         " '%3', '%4', '%5', %6, current_date, date_trunc('second', localtimestamp),"
                         " 62.50, 62.50) RETURNING ID")
                     .arg(ro, pj, blagajna, dok, djelatnik)
                     .arg(++broj))
                .toString();
        c.Execute(
            QString("INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, IzlazniIznos,"
                    " PorezNaDodanuVrijednostPosto) SELECT '%1', g, '%2', '%3', 12.50,"
                    " (ARRAY[25, 13, 5, 25, 13])[g] FROM generate_series(1, 5) g")
                .arg(id, roba, namjena));
        return id;
    }
};

Okolina* o = nullptr;

// Besides the whole time, the time of each step of the builder (milliseconds): reading and
// checking up to the protective code stored, the request signed and sent under its dialog up to
// the answer, the answer written back, and the rest (export, problem box).
void BM_FiskalizirajRacun(benchmark::State& state) {
    QElapsedTimer sat;
    QMap<QString, double> koraci;
    double zadnji = 0;
    funkcije::promatracFiskalizacije() = [&](const QString& korak, const QString&) {
        const double sada = static_cast<double>(sat.nsecsElapsed()) / 1e6;
        koraci[korak] += sada - zadnji;
        zadnji = sada;
    };
    for (auto _ : state) {
        state.PauseTiming();
        const QString id = o->racun();
        state.ResumeTiming();
        sat.start();
        zadnji = 0;
        if (!funkcije::FiskalizirajRacun(testsupport::connMain(), *o->env.kwf, "POSBlagajna", id, true,
                                         false))
            state.SkipWithError("the receipt did not receive a JIR");
        koraci["kraj"] += static_cast<double>(sat.nsecsElapsed()) / 1e6 - zadnji;
    }
    funkcije::promatracFiskalizacije() = nullptr;
    const double n = static_cast<double>(state.iterations());
    state.counters["do_ZKI_ms"] = koraci.value("pohranjen ZKI") / n;
    state.counters["slanje_ms"] = koraci.value("odgovor") / n;
    state.counters["upis_ms"] = koraci.value("upisan") / n;
    state.counters["kraj_ms"] = koraci.value("kraj") / n;
}
BENCHMARK(BM_FiskalizirajRacun)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) {
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        return s[std::min(s.size() - 1, static_cast<std::size_t>(0.99 * static_cast<double>(s.size())))];
    });

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    benchmark::Initialize(&argc, argv);
    auto okolina = std::make_unique<Okolina>();
    o = okolina.get();
    benchmark::RunSpecifiedBenchmarks();
    okolina.reset();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
