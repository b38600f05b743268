// BM_ReportWrite10k: a report of 10,000 rows written through the report writer (RepBegin,
// the page head, RepHeader with its database query, one RepStep and four RepWrite calls
// per row, RepClose), as a report form writes it.
// BM_ReportPdf10k: the same report converted to PDF by the viewer's PDF path.
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/tests/SampleReport.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// Times writing a large report and converting it to PDF, both against one shared environment. That
// environment points the global report settings at a temporary folder, the test connection and a
// prepared entity, which the report code then uses. Each benchmark fetches it before its timed
// loop, so the database preparation is not measured.
struct Environment {
    QTemporaryDir dir;
    QWidget form;
    Environment() {
        QDir(dir.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = dir.path() + "/";
        env.userName = "bench";
        env.connection = &testsupport::connMain();
        const QString id = reporttest::prepareReportDatabase(
            *env.connection, framework::izvjestaj::defaultReportHeaderTemplate());
        env.currentEntityId = [id] { return id; };
        form.setWindowTitle("Financijsko knjigovodstvo - Kartica konta");
    }
};

// Built on the first call, by which time main has made the QApplication that the QWidget member
// needs. The library may call a benchmark function several times while it looks for an iteration
// count; the static keeps the preparation to one run.
Environment& environment() {
    static Environment e;
    return e;
}

void BM_ReportWrite10k(benchmark::State& state) {
    Environment& e = environment();
    for (auto _ : state) {
        reporttest::writeSampleReport(10000, &e.form);
        framework::izvjestaj::RepClose();
    }
    state.counters["bytes"] =
        double(QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false)).size());
}
// Wall time also covers waiting for the database server, which this process's CPU time would leave
// out.
BENCHMARK(BM_ReportWrite10k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportPdf10k(benchmark::State& state) {
    Environment& e = environment();
    // Writes its own report, so this benchmark also works when a filter runs it alone.
    reporttest::writeSampleReport(10000, &e.form);
    framework::izvjestaj::RepClose();
    const QString pdf = e.dir.path() + "/izvjestaji/bench.pdf";
    framework::izvjestaj::renderFileToPdf(framework::izvjestaj::reportEnvironment().reportFile(false),
                                          pdf); // engine start-up
    for (auto _ : state) {
        QString error;
        if (!framework::izvjestaj::renderFileToPdf(
                framework::izvjestaj::reportEnvironment().reportFile(false), pdf, false, 10.0, &error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["pdf_bytes"] = double(QFileInfo(pdf).size());
}
BENCHMARK(BM_ReportPdf10k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Stands before the QApplication because Qt WebEngine has to be set up before the application
    // object exists.
    framework::izvjestaj::prepareWebEngine();
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
