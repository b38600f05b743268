// The data layer against raw libpq on the same connection and data: 100,000 rows of ten
// columns (key, texts, money, float, date, bit, integers) opened and walked to the end,
// reading one integer column per row; the post of one new row; a client-side filter set
// anew for each row of a report.
#include "platform/ado/RawLibpq.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
const char* kSelect = "SELECT ID, Naziv, Opis, Iznos, Kolicina, Datum, Aktivan, RedniBroj, Broj, Oznaka "
                      "FROM BenchRedovi ORDER BY RedniBroj";

ado::TADOConnection& conn() {
    static bool ready = false;
    ado::TADOConnection& c = testsupport::connMain();
    if (!ready) {
        // The benchmark's own tables are the owner's; the program user reads and writes them.
        testsupport::vlasnikVeze(c).Execute(
            "DROP TABLE IF EXISTS BenchRedovi;"
            "CREATE TABLE BenchRedovi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Naziv citext, "
            "Opis text, Iznos numeric(19,4), Kolicina float8, Datum timestamp, Aktivan kwbit, "
            "RedniBroj integer, Broj bigint, Oznaka varchar(20));"
            "INSERT INTO BenchRedovi (Naziv, Opis, Iznos, Kolicina, Datum, Aktivan, RedniBroj, Broj, Oznaka) "
            "SELECT 'Artikl ' || g, 'Opis artikla broj ' || g, (g % 10000) / 100.0, g / 7.0, "
            "timestamp '2025-01-01' + g * interval '1 minute', g % 2, g, g * 1000, 'OZ' || (g % 997) "
            "FROM generate_series(1, 100000) g;"
            "ANALYZE BenchRedovi;"
            "DROP TABLE IF EXISTS BenchPost;"
            "CREATE TABLE BenchPost (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Naziv citext NOT NULL, "
            "Iznos numeric(19,4), Datum timestamp DEFAULT now(), Aktivan kwbit NOT NULL DEFAULT 0)");
        ready = true;
    }
    return c;
}

void BM_RawLibpqOpen(benchmark::State& state) {
    ado::TADOConnection& c = conn();
    for (auto _ : state) {
        const long long sum = ado::rawLibpqSumColumn(c, kSelect, 7);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AdoOpen(benchmark::State& state) {
    ado::TADOQuery q(nullptr, "qBench");
    q.SetConnection(&conn());
    q.SQL.SetText(kSelect);
    for (auto _ : state) {
        q.Open();
        ado::TField& redniBroj = q.FieldByName("RedniBroj");
        long long sum = 0;
        while (!q.Eof()) {
            sum += redniBroj.AsInteger();
            q.Next();
        }
        benchmark::DoNotOptimize(sum);
        if (q.RecordCount() != kRows)
            state.SkipWithError("wrong row count");
        q.Close();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AdoPostRow(benchmark::State& state) {
    ado::TADOQuery q(nullptr, "qPost");
    q.SetConnection(&conn());
    q.SQL.SetText("SELECT ID, Naziv, Iznos, Datum, Aktivan FROM BenchPost WHERE false");
    q.Open();
    int i = 0;
    for (auto _ : state) {
        q.Append();
        q.FieldByName("Naziv").SetAsString(QString("Red %1").arg(++i));
        q.FieldByName("Iznos").SetAsString("12,50");
        q.FieldByName("Aktivan").SetAsBoolean(true);
        q.Post();
    }
}

// A report that filters a set of 5,000 links to each of its rows in turn (one filter text
// per row, two GUID comparisons per link).
void BM_AdoRefilterPerRow(benchmark::State& state) {
    testsupport::vlasnikVeze(conn()).Execute(
        "DROP TABLE IF EXISTS BenchVeze;"
        "CREATE TABLE BenchVeze (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Stavka1ID uuid, "
        "Stavka2ID uuid, Iznos numeric(19,4));"
        "INSERT INTO BenchVeze (Stavka1ID, Stavka2ID, Iznos) "
        "SELECT gen_random_uuid(), gen_random_uuid(), g FROM generate_series(1, 5000) g");
    ado::TADOQuery links(nullptr, "qPlaceno");
    links.SetConnection(&conn());
    links.SQL.SetText("SELECT ID, Stavka1ID, Stavka2ID, Iznos FROM BenchVeze");
    links.Open();
    QStringList keys;
    for (links.First(); !links.Eof() && keys.size() < 100; links.Next())
        keys << links.FieldByName("Stavka2ID").AsString();
    for (auto _ : state) {
        for (const QString& k : keys) {
            links.SetFilter("Stavka1ID = '" + k + "' OR Stavka2ID = '" + k + "'");
            links.SetFiltered(true);
            benchmark::DoNotOptimize(links.RecordCount());
        }
    }
    state.SetItemsProcessed(state.iterations() * keys.size());
}

BENCHMARK(BM_RawLibpqOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AdoOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AdoPostRow)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_AdoRefilterPerRow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
