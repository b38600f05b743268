// Opening a registry screen over 100,000 rows offscreen and scrolling its grid to the end.
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kRows = 100000;

// The query is set in the constructor, before the form is shown. Sifra is unique, so the order of
// the rows is fully determined.
class TfrmBenchPartneri : public framework::TfrmInheritAzuriranje {
public:
    explicit TfrmBenchPartneri(QWidget* owner) : TfrmInheritAzuriranje(owner, QStringLiteral("Bench")) {
        qMain->SQL.SetText(
            QStringLiteral("SELECT ID, Sifra, Naziv, Mjesto, Iznos FROM BenchPartneri ORDER BY Sifra"));
    }
};

// The second field of statm counts resident pages, hence the page size: 25600 pages of 4096 bytes
// are 100 MB. If the file cannot be read, the result is 0.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// On Linux ru_maxrss is in kilobytes and is the highest value since the process started, so it
// never falls between iterations.
double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void prepare() {
    ado::TADOConnection& c = testsupport::connMain();
    // Emptying the table first leaves exactly kRows rows even when it already existed. Codes are
    // padded to six digits, the width of 100000, so text order equals numeric order: 000002 comes
    // before 000010.
    testsupport::vlasnikVeze(c).Execute(
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS BenchPartneri (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
            "Sifra citext NOT NULL UNIQUE, Naziv citext NOT NULL, Mjesto citext, Iznos numeric(19,4));"
            "TRUNCATE BenchPartneri;"
            "INSERT INTO BenchPartneri (Sifra, Naziv, Mjesto, Iznos) SELECT lpad(i::text, 6, '0'), "
            "'Partner ' || i, 'Mjesto ' || (i % 500), i * 1.25 FROM generate_series(1, %1) AS i;"
            "ANALYZE BenchPartneri")
            .arg(kRows));
    framework::shellHooks().connMain = &c;
}

void BM_RegistryOpenScroll(benchmark::State& state) {
    double afterOpen = 0;
    for (auto _ : state) {
        auto* form = framework::CreateForm<TfrmBenchPartneri>(nullptr);
        form->resize(1200, 800);
        form->show();
        QApplication::processEvents();
        if (form->qMain->RecordCount() != kRows)
            state.SkipWithError("registry did not open all rows");
        // Overwritten on each pass, so the counter reports the last iteration, not a mean.
        afterOpen = residentMegabytes();
        // Scroll to the end as the user would: the last row becomes current and is painted.
        form->grdMain->setFocus();
        form->grdMain->verticalScrollBar()->setValue(form->grdMain->verticalScrollBar()->maximum());
        QApplication::processEvents();
        form->qMain->Last();
        QApplication::processEvents();
        if (form->qMain->RecNo() != kRows)
            state.SkipWithError("not at the last row");
        // The timer is not paused, so destroying the form and handling the events left behind
        // count in the iteration's time.
        delete form;
        QApplication::processEvents();
    }
    state.counters["rows"] = kRows;
    state.counters["rss_after_open_MB"] = afterOpen;
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_RegistryOpenScroll)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so the variable must be set
    // before that. A value already given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs noBlockingDialogs;
    benchmark::Initialize(&argc, argv);
    // The rows must exist before the benchmarks run, since each iteration opens the form on them.
    prepare();
    std::printf("resident before opening: %.1f MB\n", residentMegabytes());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
