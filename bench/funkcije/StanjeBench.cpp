// The stock rebuild over 100,000 document items (2,000 goods, 5 units, 2 years, 10,000 documents,
// 14,000 stock rows, input and output kinds), on the benchmark cluster.
#include "framework/ShellHooks.h"
#include "funkcije/StanjeZaliha.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Times a full stock rebuild in two situations: into an emptied table, and over rows an earlier
// rebuild has already put right. Both share the data that conn() generates once, together with the
// two shell hooks it sets. The documents and items stay fixed between runs, and only the stock
// table is cleared or filled.
ado::TADOConnection& conn() {
    static bool ready = false;
    ado::TADOConnection& c = testsupport::connMain();
    if (!ready) {
        // In ADO zero means no time limit. It stays set on the shared connection, so it covers the
        // rebuilds as well as this large insert.
        c.CommandTimeout = 0;
        // All values follow from the row number, so each run gets the same data. Item 20 goes to
        // header 21 and goods 1002 (1000 + 20 / 7), with input 7 (20 % 13) and output 6 (20 % 7).
        // Header 21 has year 2025, unit 2 and the input kind, as 21 divides by 3.
        c.Execute(
            "INSERT INTO RadneOrganizacije (ID, Naziv) VALUES ('5b000000-0000-4000-8000-000000000001', 'RO');"
            "INSERT INTO FakturiranjePoslovneJedinice (ID, Naziv) SELECT "
            "('5b000000-0000-4000-8000-0000000001' || "
            "lpad(i::text, 2, '0'))::uuid, 'PJ' || i FROM generate_series(1, 5) i;"
            "INSERT INTO FakturiranjeDokumenti (ID, Naziv, Ulazni, Izlazni) VALUES "
            "('5b000000-0000-4000-8000-000000000201', 'Primka', 1, 0), "
            "('5b000000-0000-4000-8000-000000000202', 'Račun', 0, 1);"
            "INSERT INTO FakturiranjeRoba (ID, Naziv) SELECT ('5b000000-0000-4000-8000-' || lpad(to_hex(i), "
            "12, "
            "'0'))::uuid, 'Roba ' || i FROM generate_series(1000, 2999) i;"
            "INSERT INTO FakturiranjeZaglavlja (ID, Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID) SELECT ('5c000000-0000-4000-8000-' || lpad(to_hex(i), 12, '0'))::uuid, "
            "2024 + i % 2, '5b000000-0000-4000-8000-000000000001', ('5b000000-0000-4000-8000-0000000001' || "
            "lpad((1 + i % 5)::text, 2, '0'))::uuid, CASE WHEN i % 3 = 0 THEN "
            "'5b000000-0000-4000-8000-000000000201'::uuid ELSE '5b000000-0000-4000-8000-000000000202'::uuid "
            "END "
            "FROM generate_series(1, 10000) i;"
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, IzlaznaKolicina) SELECT "
            "('5c000000-0000-4000-8000-' || lpad(to_hex(1 + i % 10000), 12, '0'))::uuid, "
            "('5b000000-0000-4000-8000-' || lpad(to_hex(1000 + (i / 7) % 2000), 12, '0'))::uuid, i % 13, i % "
            "7 "
            "FROM generate_series(1, 100000) i;");
        testsupport::connOwner().Execute("ANALYZE FakturiranjeStavke; ANALYZE FakturiranjeZaglavlja");
        // The hooks are set before conn() returns, hence before the first rebuild: one discards
        // its five strings, the other gives a constant name.
        framework::shellHooks().UpisiAktivnost = [](const QString&, const QString&, const QString&,
                                                    const QString&, const QString&) {};
        framework::shellHooks().NazivRadneOrganizacije = [] { return QString("RO"); };
        ready = true;
    }
    return c;
}

// Every stock row is written: the table starts empty each time.
void BM_StanjeRobeRebuild(benchmark::State& state) {
    ado::TADOConnection& c = conn();
    for (auto _ : state) {
        // Emptying the table is preparation, so the clock stands still until the rebuild itself
        // starts.
        state.PauseTiming();
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStanje");
        state.ResumeTiming();
        if (!funkcije::RobnoAzurirajStanjeZaliha(c, "", ""))
            state.SkipWithError("rebuild failed");
    }
    // Counted after the loop, outside the measured time, this shows how many rows the last rebuild
    // left.
    state.counters["retci"] = c.ExecuteScalar("SELECT count(*) FROM FakturiranjeStanje").toDouble();
}
// Ten repetitions, each reported on its own beside the aggregates, make the spread between runs
// visible.
BENCHMARK(BM_StanjeRobeRebuild)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(false);

// The rows are all right already: the rebuild compares and writes nothing.
void BM_StanjeRobeRebuild_BezPromjena(benchmark::State& state) {
    ado::TADOConnection& c = conn();
    // This untimed rebuild brings the table up to date first. Without it, a run of this benchmark
    // alone would write rows in its first iteration.
    funkcije::RobnoAzurirajStanjeZaliha(c, "", "");
    for (auto _ : state)
        if (!funkcije::RobnoAzurirajStanjeZaliha(c, "", ""))
            state.SkipWithError("rebuild failed");
}
BENCHMARK(BM_StanjeRobeRebuild_BezPromjena)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // no progress window
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
