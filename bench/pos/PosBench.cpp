// Writing one item into a till receipt that already holds 20: the line number under the
// counter, the item's amounts, the insert with its position stamp, and the receipt total
// recalculated into the header. Each repetition writes one item; median and p99 are reported.
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void BM_PosWriteItem(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    static postest::Blagajna b(c);
    static const bool pripremljeno = [] {
        pos::prodaja::DodajTempZaglavlje(testsupport::connMain(), 3, b.pozicija(1));
        pos::prodaja::UpisStavke upis(testsupport::connMain(), b.t, b.uvjeti(), 1);
        for (int i = 0; i < 20; ++i)
            upis.DodajStavku(b.roba(QString("Artikl %1").arg(i), 1.10 + i, i % 2 ? 25 : 13), 1 + i % 3, 5,
                             b.datum);
        return true;
    }();
    (void)pripremljeno;
    static const pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 1);
    pos::prodaja::ZakljucakProdaje zakljucak(c, b.t, 1);
    for (auto _ : state) {
        const QString id = upis.DodajStavku(kava, 2, 5, b.datum);
        benchmark::DoNotOptimize(zakljucak.SpremiUkupanIznos());
        state.PauseTiming();
        upis.ObrisiStavku(id);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PosWriteItem)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(300)
    ->ComputeStatistics("p99", testsupport::p99)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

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
