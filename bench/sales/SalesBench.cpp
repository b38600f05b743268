// The goods register over 100,000 articles and a VAT correction over 100,000 price-list items.
#include "framework/ShellHooks.h"
#include "masterdata/ProdajniCjenik.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

constexpr int kRows = 100000;
QString cjenik;

void prepare() {
    ado::TADOConnection& c = testsupport::connMain();
    c.Execute(
        QStringLiteral(
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, StatusAktivnosti, Cijena, CijenaSPDV) SELECT "
            "'Artikl ' || i, i::text, 0, 10 + i % 100, (10 + i % 100) * 1.25 FROM generate_series(1, %1) i")
            .arg(kRows));
    // A working database is vacuumed by the server in the background; the register's keys
    // are then read from the index alone.
    testsupport::connOwner().Execute(QStringLiteral("VACUUM ANALYZE FakturiranjeRoba"));
    cjenik = c.ExecuteScalar("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, Vazeci) VALUES "
                             "('Bench', '2024-01-01', 1) RETURNING ID")
                 .toString();
    c.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "NabavnaCijena) SELECT '" +
        cjenik + "', ID, 1, Cijena, CijenaSPDV, 5 FROM FakturiranjeRoba");
    testsupport::connOwner().Execute("ANALYZE FakturiranjeProdajniCjenikStavke");
    framework::shellHooks().connMain = &c;
}

// The register as the users open it (rows read when shown) and, for comparison, with the
// whole list read on open. The time reported is the first rows on the screen; the walk to the
// last row is the counter to_end_ms.
// The program's own CPU time in ms (the server's is not in it): on a loaded machine the wall
// time is mostly waiting for a core.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void otvoriRegistar(benchmark::State& state, bool naZahtjev) {
    double prvi = 0, kraj = 0, prozor = 0, otvaranje = 0, cpuPrvi = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuMs();
        auto* form = new masterdata::TfrmFakturiranjeRobaUsluge(nullptr, QString(), QString());
        if (!naZahtjev)
            form->qMain->FetchKey.clear();
        prozor = static_cast<double>(t.nsecsElapsed()) / 1e6;
        form->RunCreate();
        otvaranje = static_cast<double>(t.nsecsElapsed()) / 1e6 - prozor;
        form->resize(1200, 800);
        form->show();
        QApplication::processEvents();
        prvi = static_cast<double>(t.nsecsElapsed()) / 1e6;
        cpuPrvi = cpuMs() - cpu0;
        state.SetIterationTime(prvi / 1000.0);
        form->qMain->Last();
        QApplication::processEvents();
        kraj = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (form->qMain->RecordCount() != kRows)
            state.SkipWithError("the register did not show every active article");
        delete form;
        QApplication::processEvents();
    }
    // The parts of the first rows: the window built, the list opened, the window shown (with
    // the active-articles filter).
    state.counters["window_ms"] = prozor;
    state.counters["open_ms"] = otvaranje;
    state.counters["first_rows_ms"] = prvi;
    state.counters["first_rows_cpu_ms"] = cpuPrvi;
    state.counters["to_end_ms"] = kraj;
}

void BM_RobaRegistryOpen(benchmark::State& state) {
    otvoriRegistar(state, true);
}
BENCHMARK(BM_RobaRegistryOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_RobaRegistryOpenWhole(benchmark::State& state) {
    otvoriRegistar(state, false);
}
BENCHMARK(BM_RobaRegistryOpenWhole)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_CjenikKorekcijaPDV(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    masterdata::KorekcijaCjenika k;
    k.cjenikID = cjenik;
    k.datum = QDate(2024, 1, 1);
    bool trinaest = true;
    for (auto _ : state) {
        k.novaStopa = trinaest ? 13 : 25;
        trinaest = !trinaest;
        if (masterdata::KorigirajCjenik(c, k) != kRows)
            state.SkipWithError("not every item was corrected");
    }
    state.counters["items"] = kRows;
}
BENCHMARK(BM_CjenikKorekcijaPDV)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs noBlockingDialogs;
    noBlockingDialogs.allowUnscriptedNotices(true);
    benchmark::Initialize(&argc, argv);
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
