// The annual tax reconciliation of 1,000 employees over the twelve runs of 2026: the calculated
// run of the payroll benchmarks (paid in February) and eleven copies of its headers paid in the
// other months, December's the one reconciled. Target: under 3 s for the pass (the employee list,
// the year's sums, the annual allowances and the corrections written).
#include "PlacaBench.h"
#include "payroll/izvjestaji/GodisnjiObracun.h"
#include "payroll/obracun/ObracunPlace.h"
#include "testsupport/NeutralneKuke.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kDjelatnika = 1000;
QString prosinac, placa;

// Builds the year the benchmark reconciles and leaves its two results in the file's globals:
// `placa`, the ID of the income type, and `prosinac`, the ID of the December run.
// BM_AnnualTaxReconciliation reads both, so this has to finish first.
void prepare() {
    testsupport::postaviNeutralneKuke();
    const QString veljaca = placebench::PripremiObracun(kDjelatnika, 5);
    ado::TADOConnection& c = testsupport::connMain();
    payroll::obracun::ObracunPlace calc(c);
    // The calculation must precede the copying, because the loop below copies the headers as they
    // stand. A failure ends the process through qFatal, so no times are taken on an unfinished
    // run.
    if (!calc.Izracunaj(veljaca))
        qFatal("%s", qPrintable(calc.Greska()));
    placa = c.ExecuteScalar("SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = 'Plaća'").toString();
    // The header columns are read from the catalogue, so a column added to the table is copied
    // too. `id` is left out so that each copy gets its own, and `obracunid` because it is replaced
    // by the new run's.
    const QString stupci =
        c.ExecuteScalar(
             "SELECT string_agg(column_name, ', ') FROM information_schema.columns WHERE table_name = "
             "'placazaglavlja' AND column_name NOT IN ('id', 'obracunid')")
            .toString();
    // For m = 3 the run gets month 3 and both dates 2026-03-10. February is skipped because the
    // calculated run is already the one paid in that month.
    for (int m = 1; m <= 12; ++m) {
        if (m == 2)
            continue;
        const QString isplata = QDate(2026, m, 10).toString(Qt::ISODate);
        const QString run =
            c.ExecuteScalar(
                 "INSERT INTO PlacaObracunParametri (RadnaOrganizacijaID, VrstaDohotkaID, GodinaObracuna, "
                 "MjesecObracuna, BrojObracunaUGodini, DatumObracuna, DatumIsplate) SELECT "
                 "RadnaOrganizacijaID, VrstaDohotkaID, 2026, " +
                 QString::number(m) + ", 1, DATE '" + isplata + "', DATE '" + isplata +
                 "' FROM PlacaObracunParametri WHERE ID = '" + veljaca + "' RETURNING ID::text")
                .toString();
        // The same column string names the targets and the sources, which keeps the two lists in
        // step. Only headers are copied; the wage lines stay with the February run.
        c.Execute("INSERT INTO PlacaZaglavlja (ObracunID, " + stupci + ") SELECT '" + run + "', " + stupci +
                  " FROM PlacaZaglavlja WHERE ObracunID = '" + veljaca + "'");
        if (m == 12)
            prosinac = run;
    }
    // The year here has to agree with the 2026 passed to Obracunaj. This row goes in through the
    // owner's connection, while the runs above use `c`.
    testsupport::connOwner().Execute(
        "INSERT INTO PlacaPoreziGodisnjeStope (ZaGodinu, PrvaPoreznaStopa, "
        "PrvaPoreznaGranica, DrugaPoreznaStopa, DrugaPoreznaGranica) VALUES (2026, 20, "
        "60000, 30, 99999999)");
    // Refreshes PostgreSQL's planner statistics after the bulk inserts, so that the timed queries
    // are not planned on outdated row counts.
    c.Execute("ANALYZE");
}

void BM_AnnualTaxReconciliation(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    payroll::izvjestaji::OpcijeGodisnjegObracuna o;
    o.minIznosKorekcije = 0;
    std::vector<double> ms;
    payroll::izvjestaji::RezultatGodisnjegObracuna r;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        r = payroll::izvjestaji::GodisnjiObracun(c, placa).Obracunaj(prosinac, 2026, o);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    // `r` is overwritten by each pass, so this check and the counters below describe the last one.
    if (!r.greska.isEmpty() || r.obradjeno != kDjelatnika)
        state.SkipWithError(("not every employee was reconciled: " + r.greska).toStdString().c_str());
    // Sorting puts the median in the middle: with three passes it is ms[1].
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["employees"] = r.obradjeno;
    state.counters["corrected"] = r.korigirano;
}
BENCHMARK(BM_AnnualTaxReconciliation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
