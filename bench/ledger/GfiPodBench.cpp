// GFI-POD 2017 filled from a year of 1,000,000 ledger items of one entity (and 100,000 of the
// year before) on 60 accounts mapped to the three pages, a third of the asset accounts with a
// correction account: each run is the whole fill with the sums, both columns.
#include "ledger/gfipod/Punjenje.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Times PopuniIzKnjiga over a ledger that is generated in the database once, before the first
// timed run. The small master rows go in through the ordinary connection and the bulk through the
// superuser's, which takes their IDs as parameters. The benchmark then repeats the fill for 2026
// on the ordinary connection and checks that a value came out.
ado::TADOConnection& c() {
    return testsupport::connMain();
}

struct Knjige {
    QString ro;
    static constexpr int kStavke = 1000000;

    // Builds the whole ledger and keeps only the entity's ID, which the benchmark passes to the
    // fill.
    Knjige() {
        c().CommandTimeout = 0;
        // The entity and the document kind are created first, because the script below writes
        // their IDs into every voucher as %1 and %2.
        ro = c().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench GFI-POD') RETURNING ID")
                 .toString();
        const QString dok =
            c().ExecuteScalar(
                   "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('Temeljnica GFI bench') "
                   "RETURNING ID")
                .toString();
        ado::TADOConnection& su = testsupport::connSuperuser();
        // No time limit for the script, which writes 1,100,000 items in one go. In the replica
        // role PostgreSQL skips ordinary triggers and foreign key checks, so the script itself
        // must use IDs that exist. Vouchers 1 to 1,000 fall in 2025 and the other 10,000 in 2026,
        // with 100 items each. Items 1 to 67 go to the 60 accounts in rotation, the rest to the
        // correction accounts; odd items are debits and even ones credits of 10 + r. Voucher 1,
        // item 1 thus debits 11 to account 1 + 2 % 60 = 3.
        su.CommandTimeout = 0;
        // 60 accounts: 20 assets (debit balance, every third corrected by an account of its own),
        // 20 costs and revenues (turnover) with an additional-data code, 20 liabilities (credit
        // balance). The bulk is loaded with the item rules off, a fixture of the benchmark.
        su.Execute(
            QStringLiteral(
                "SET session_replication_role = replica;"
                "CREATE TEMP TABLE bench_k AS SELECT gen_random_uuid() AS ID, i FROM generate_series(1, 60) "
                "i;"
                "INSERT INTO KontniPlan (ID, Konto, Naziv, NijeOsnovniKonto, AopOznakaGfiPodBil, "
                "AopOznakaGfiPodRdg, AopOznakaGfiPodDop, KontoDugovni, KontoPotrazni, KontoSaldo) SELECT ID, "
                "'GFI-' || i, 'Bench ' || i, 0, CASE WHEN i <= 20 THEN lpad((3 + i)::text, 3, '0') WHEN i > "
                "40 "
                "THEN lpad((67 + i)::text, 3, '0') END, CASE WHEN i > 20 AND i <= 40 THEN lpad((105 + "
                "i)::text, 3, '0') END, CASE WHEN i > 20 AND i <= 40 THEN lpad((225 + i)::text, 3, '0') END, "
                "CASE WHEN i <= 30 THEN 1 ELSE 0 END, CASE WHEN i > 30 THEN 1 ELSE 0 END, CASE WHEN i <= 20 "
                "OR i > 40 THEN 1 ELSE 0 END FROM bench_k;"
                "CREATE TEMP TABLE bench_i AS SELECT gen_random_uuid() AS ID, i FROM generate_series(1, 7) i;"
                "INSERT INTO KontniPlan (ID, Konto, Naziv, NijeOsnovniKonto, KontoPotrazni, KontoSaldo) "
                "SELECT ID, 'GFI-I' || i, 'Ispravak ' || i, 0, 1, 1 FROM bench_i;"
                "INSERT INTO KontniPlanKontaIspravka (KontoID, KontoIspravkaID) SELECT k.ID, x.ID FROM "
                "bench_k "
                "k JOIN bench_i x ON x.i * 3 = k.i;"
                "CREATE TEMP TABLE bench_z AS SELECT gen_random_uuid() AS ID, i FROM generate_series(1, "
                "11000) i;"
                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                "Datum, "
                "Godina) SELECT ID, '%1', '%2', i, CASE WHEN i <= 1000 THEN DATE '2025-01-01' + (i % 365) "
                "ELSE "
                "DATE '2026-01-01' + (i % 365) END, CASE WHEN i <= 1000 THEN 2025 ELSE 2026 END FROM bench_z;"
                "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni) "
                "SELECT z.ID, r, CASE WHEN r <= 67 THEN (SELECT ID FROM bench_k WHERE i = 1 + (z.i + r) % "
                "60) "
                "ELSE (SELECT ID FROM bench_i WHERE i = 1 + (z.i + r) % 7) END, 'GFI', CASE WHEN r % 2 = 1 "
                "THEN 10 + r ELSE 0 END, CASE WHEN r % 2 = 0 THEN 10 + r ELSE 0 END FROM bench_z z CROSS "
                "JOIN "
                "generate_series(1, 100) r;"
                "SET session_replication_role = origin;"
                "ANALYZE FinancijskoStavke; ANALYZE FinancijskoZaglavlja; ANALYZE KontniPlan")
                .arg(ro, dok));
    }
};

void BM_GfiPodFill(benchmark::State& state) {
    // Static and ahead of the loop, so the ledger is loaded once and its loading is not timed.
    static Knjige k;
    // One object serves all runs, which keeps its construction out of the measurement.
    ledger::gfipod::IznosiGfiPod i;
    for (auto _ : state) {
        ledger::gfipod::PopuniIzKnjiga(c(), k.ro, 2026, i);
        // A fill that finds no items could look very fast; an empty or zero value here reports an
        // error instead.
        if (i.b[65].isEmpty() || i.b[65] == QLatin1String("0"))
            state.SkipWithError("the statement holds no assets");
    }
    // 11,000 vouchers of 100 items, both years together. The figure is written by hand and must
    // follow the script.
    state.counters["items"] = 1100000;
}
BENCHMARK(BM_GfiPodFill)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// The ledger is created inside the benchmark, after the application object exists, and the cleanup
// waits until all runs are over.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
