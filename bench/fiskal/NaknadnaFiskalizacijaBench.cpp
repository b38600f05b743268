// Subsequent fiscalization of 100 till receipts left without a JIR, against the fake
// fiscalization service over loopback HTTPS: the selection, and each receipt's request
// under its progress dialog (closed as soon as its answer is in).
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "fiskalmodul/tests/TestniRacuni.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <string>
#include <sys/resource.h>

namespace {

// CPU time of the whole process (every thread: the dialogs, the workers and the fake service).
double procesCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void BM_NaknadnaFiskalizacija(benchmark::State& state) {
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::FakeFiscalService fake;
    fiskaltest::Env env;
    env.pointAt(fake);
    const auto& pki = fiskaltest::pki();
    // The request and answer files go into the run's own folder; the fake service's certificate is
    // trusted through its own authority, as an installation names the service's.
    QDir().mkpath(env.path("zahtjevi"));
    QDir().mkpath(env.path("odgovori"));
    const QString ro =
        conn.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije)"
                           " VALUES ('Bench', '" +
                           pki.clientOib + "', '2020-01-01') RETURNING ID")
            .toString();
    const QString pj =
        fiskalmodul::JednaVrijednost(
            conn,
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ,"
            " FisOznakaSlijednosti, FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass,"
            " FisNoviEncodeDecodePass, FisPutanjaZahtjevXML, FisPutanjaOdgovorXML) VALUES (:RO, 'PJ', 'PJ1', "
            "'P',"
            " :Mapa, 'fiskal.pfx', :L, 1, :Z, :O)"
            " RETURNING ID",
            {{"RO", ro},
             {"Mapa", env.path("certifikati")},
             {"L", shell::sakrijLozinkuZaPostavke(pki.clientPassword)},
             {"Z", env.path("zahtjevi/")},
             {"O", env.path("odgovori/")}})
            .toString();
    const QString b = fiskalmodul::JednaVrijednost(
                          conn,
                          "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                          " FiskalnaOznakaBlagajne) VALUES (:RO, :PJ, '1') RETURNING ID",
                          {{"RO", ro}, {"PJ", pj}})
                          .toString();
    fiskalmodul::Izvrsi(
        conn,
        "UPDATE PostavkeOpce SET FisSOAP_URL = :U, FisSOAP_Port = :P, FisSOAP_Action = :A,"
        " FisSOAP_Timeout = 5000, FisSOAP_CAFile = :CA",
        {{"U", fake.url()}, {"P", fake.port()}, {"A", fake.action()}, {"CA", pki.serviceCaPem}});
    fiskalmodul::fiskalneUsluge().FiskalizirajRacun = [&](const QString&, const QString& id, bool, bool) {
        return fiskaltest::fiskalizirajPOSRacun(conn, *env.kwf, id);
    };
    int broj = 0;
    // The receipts go one after another, so on an idle machine the wall time is about the
    // process's CPU time plus the database's; under load the difference is waiting for a core.
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fiskalmodul::Izvrsi(conn,
                            "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                            " PosBlagajnaBlagajnaID, Datum, Broj, FisIznosUkupno, FisZastitniKodIzdavatelja)"
                            " SELECT :RO, :PJ, :B, localtimestamp, :Od + g, 10, 'NEDODIJELJEN' FROM "
                            "generate_series(1, 100) g",
                            {{"RO", ro}, {"PJ", pj}, {"B", b}, {"Od", broj}});
        broj += 100;
        fake.clearReceived();
        state.ResumeTiming();
        const double cpuPrije = procesCpuMs();
        fiskalmodul::NaknadnaFiskalizacija n(conn, *env.kwf, "POS blagajna", ro);
        const int gotovo = n.Fiskaliziraj(n.Ucitaj());
        cpu += procesCpuMs() - cpuPrije;
        if (gotovo != 100) {
            // A skipped run stops here: the timer may not be paused again after an error.
            state.SkipWithError(
                ("not every receipt received a JIR: " + std::to_string(gotovo) + " of 100").c_str());
            break;
        }
    }
    fiskalmodul::fiskalneUsluge().FiskalizirajRacun.reset();
    state.counters["process_cpu_ms"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NaknadnaFiskalizacija)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
