// A backup of a database holding 1,000,000 sales document lines (in 10,000 documents): pg_dump
// in the custom format, as the backup run makes it. Reports the file's size.
#include "admin/SigurnosnaKopija.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fills the tables through the program's connection; the limit lifted here stays lifted for later
// statements on it.
void napuni() {
    ado::TADOConnection& c = testsupport::connMain();
    c.CommandTimeout = 0; // the fill takes longer than a screen's statement may
    c.Execute("INSERT INTO FakturiranjeZaglavlja (Datum) SELECT timestamp '2026-01-01' + g * interval '1 "
              "hour' FROM generate_series(1, 10000) g");
    // Line g goes to header 1 + g % 10000, as SQL arrays count from 1: g = 9999 takes the last
    // header and g = 10000 the first, which gives each header 100 lines.
    c.Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaNaziv, Opis, IzlazniIznos, "
              "PorezNaDodanuVrijednostPosto, IzlaznaOsnovnaCijena, InsertTime, InsertUser) "
              "SELECT z.a[1 + g % 10000], 'Artikl ' || (g % 5000), 'Stavka ' || g, (g % 997) * 1.37, 25, "
              "(g % 89) * 2.5, now(), 'bench' FROM (SELECT array_agg(ID) AS a FROM FakturiranjeZaglavlja) z, "
              "generate_series(1, 1000000) g");
    testsupport::connOwner().Execute("ANALYZE");
}

void BM_Backup(benchmark::State& state) {
    // A static initializer runs once, so a repeated call of the benchmark does not fill the tables
    // again.
    static const bool napunjeno = (napuni(), true);
    (void)napunjeno;
    QTemporaryDir mapa;
    const QString datoteka = mapa.filePath("KWBaza.bak");
    admin::SigurnosnaKopija kopija(testsupport::superuserParams());
    // The fill and the setup stay outside the timed loop.
    for (auto _ : state)
        kopija.IzradiKopiju(testsupport::suiteDatabaseName(), datoteka);
    // The size is read before the function returns, because the temporary folder is deleted with
    // its file.
    state.counters["MB"] = QFileInfo(datoteka).size() / 1048576.0;
    state.counters["stavke"] =
        testsupport::connMain().ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke").toDouble();
}
BENCHMARK(BM_Backup)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The tables are dropped only after the benchmarks have finished with them.
    testsupport::dropSuiteObjects();
    return 0;
}
