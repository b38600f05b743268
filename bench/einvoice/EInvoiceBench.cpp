// The e-invoice of a 100-line invoice written to XML: the mandatory-data check, the amounts
// and the document (goal: median under 20 ms).
#include "einvoice/tests/PrimjeriERacuna.h"
#include "einvoice/zapis/PisacERacuna.h"

#include <benchmark/benchmark.h>

namespace {

// The 100 lines cycle through three VAT rates, so 34 carry 25 and 33 each carry 13 and 5, which
// gives the amounts several rates to total.
einvoice::zapis::ERacun racunSaStotinuStavaka() {
    using namespace einvoice;
    zapis::ERacun r = test::OsnovniRacun();
    r.stavke.clear();
    const double stope[] = {25, 13, 5};
    for (int i = 0; i < 100; ++i) {
        // The "&" in each name has to be escaped in the XML, so that work is measured too.
        zapis::StavkaERacuna s = test::Stavka(QStringLiteral("Artikl broj %1 & opis").arg(i), 1 + i % 7,
                                              3.17 + i * 0.41, test::Pdv(stope[i % 3]));
        // Zero padding to five digits keeps each barcode at 13 characters: i = 7 gives
        // 3850123400007.
        s.barkod = QStringLiteral("38501234%1").arg(i, 5, 10, QLatin1Char('0'));
        s.popust = i % 4 == 0 ? 0.5 : 0;
        r.stavke.append(s);
    }
    r.popusti = {{QStringLiteral("Popust 1"), 5}};
    return r;
}

void BM_EInvoiceWrite(benchmark::State& state) {
    // Built once before the loop, so its cost stays out of the measured time.
    const einvoice::zapis::ERacun r = racunSaStotinuStavaka();
    for (auto _ : state) {
        const einvoice::zapis::RezultatERacuna rez = einvoice::zapis::NapraviERacun(r);
        if (!rez.uspjeh())
            state.SkipWithError("the invoice was refused");
        benchmark::DoNotOptimize(rez.xml.data());
    }
}
BENCHMARK(BM_EInvoiceWrite)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
