// The literal and format routines every statement and printed amount goes through.

#include "shell/CommonSql.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// Measures the cost of single calls to the quoting, number conversion and amount formatting
// routines. Each benchmark builds five inputs before its loop and cycles through them by i++ % 5,
// so the reported time is an average over the mix; the 5 has to match the number of inputs.
void BM_QuotedStr(benchmark::State& state) {
    const QStringList texts = {
        "Prodaja", "O'Brien d.o.o.", QString::fromUtf8("Šibenik, Ulica kralja Zvonimira 12"),
        "C:\\izvjestaji\\racun.txt", "Naziv robe s 'navodnicima' i dugim opisom artikla 123"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shell::QuotedStr(texts[static_cast<qsizetype>(i++ % 5)]));
    }
}
BENCHMARK(BM_QuotedStr);

void BM_BrojZaSQL(benchmark::State& state) {
    const QStringList texts = {"1.234.567,891", "12,50", "-3", "0,0001", "999.999.999,99"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shell::BrojZaSQL(texts[static_cast<qsizetype>(i++ % 5)]));
    }
}
BENCHMARK(BM_BrojZaSQL);

// An amount as a double (rounded by ZaokruziNa, then formatted) ...
void BM_FormatIznos(benchmark::State& state) {
    const long double values[] = {1234567.5L, -2.345L, 0.0L, 99.99L, 123456789.125L};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shell::FormatirajIznos(values[i++ % 5], 2));
    }
}
BENCHMARK(BM_FormatIznos);

// ... and as a fixed-point amount read from numeric(19,4).
void BM_FormatIznos_Currency(benchmark::State& state) {
    // Raw values count ten-thousandths, so 12345675000 is 1234567.5 and -23450 is -2.345. These
    // are the same five amounts in the same order as in BM_FormatIznos, which makes the two
    // timings comparable.
    const rtl::Currency values[] = {rtl::Currency::fromRaw(12345675000), rtl::Currency::fromRaw(-23450),
                                    rtl::Currency(), rtl::Currency::fromRaw(999900),
                                    rtl::Currency::fromRaw(1234567891250)};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shell::FormatirajIznos(values[i++ % 5], 2));
    }
}
BENCHMARK(BM_FormatIznos_Currency);

} // namespace

// Supplies main; no Qt application object is created here.
BENCHMARK_MAIN();
