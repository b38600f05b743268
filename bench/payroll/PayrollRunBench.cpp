// A payroll run of 1,000 employees of one entity, each with five gross wage lines, calculated
// and saved by the payroll clerk: the time of one calculation of the whole run (lines,
// contributions, tax, deductions and payout of every employee, one transaction).
#include "PlacaBench.h"
#include "payroll/obracun/ObracunPlace.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kDjelatnika = 1000;
constexpr int kStavaka = 5;
QString obracun;

void prepare() {
    obracun = placebench::PripremiObracun(kDjelatnika, kStavaka);
}

void BM_PayrollRun(benchmark::State& state) {
    payroll::obracun::ObracunPlace calc(testsupport::connMain());
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!calc.Izracunaj(obracun))
            state.SkipWithError(calc.Greska().toStdString().c_str());
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    const payroll::obracun::Sume s = calc.SumeObracuna(obracun);
    if (s.value("broj").toInt() != kDjelatnika || s.value("iznosisplatanaruke").toDouble() <= 0)
        state.SkipWithError("the run does not hold every employee calculated");
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["employees"] = s.value("broj").toInt();
}
BENCHMARK(BM_PayrollRun)->Unit(benchmark::kMillisecond)->Iterations(5);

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
