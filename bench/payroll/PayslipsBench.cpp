// The payslips of a calculated run of 1,000 employees as one batch: the records read from the
// run, the classic payslips written as one HTML report (a page per employee), and that report
// turned into one PDF (tables of text, drawn by the program itself). Target: under 2 s for the
// HTML and PDF together.
#include "PlacaBench.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "payroll/izvjestaji/PlatniListici.h"
#include "payroll/obracun/ObracunPlace.h"
#include "testsupport/NeutralneKuke.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kDjelatnika = 1000;
QString obracun;
// Points to the temporary directory owned by main, which sets it before prepare() runs. The
// directory outlives the benchmarks and is removed when main returns.
QTemporaryDir* program = nullptr;

void prepare() {
    testsupport::postaviNeutralneKuke();
    obracun = placebench::PripremiObracun(kDjelatnika, 5);
    ado::TADOConnection& c = testsupport::connMain();
    payroll::obracun::ObracunPlace calc(c);
    if (!calc.Izracunaj(obracun))
        qFatal("%s", qPrintable(calc.Greska()));
    // QTemporaryDir gives its path without a closing slash, so one is added both here and for the
    // program folder below. The subfolder is created before the report environment is pointed at
    // this directory.
    QDir(program->path()).mkdir("izvjestaji");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = program->path() + "/";
    env.userName = "bench";
    env.connection = &c;
}

// Both lists are read from one timer that is never restarted. `html` covers reading the records
// and writing the report, `pdf` all of that plus the drawing: readings of 600 and 1500 ms mean 900
// ms for the PDF alone.
void BM_Payslips(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    payroll::izvjestaji::UvjetiListica u;
    u.obracuni = {obracun};
    u.tekuciObracun = obracun;
    std::vector<double> html, pdf;
    int listica = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QList<payroll::izvjestaji::recListaDjelatnika> lista =
            payroll::izvjestaji::ProcitajListice(c, u);
        // The report is opened with the number of payslips, written row by row and closed. Closing
        // has to come before the conversion, which takes the finished file from disk.
        framework::izvjestaj::RepBegin(static_cast<int>(lista.size()), false);
        for (const QString& red : payroll::izvjestaji::IspisiIzvjesce(lista, {}))
            framework::izvjestaj::RepWrite(red);
        framework::izvjestaj::RepClose();
        html.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        listica = static_cast<int>(lista.size());
        QString greska;
        if (!framework::izvjestaj::renderFileToPdf(
                framework::izvjestaj::reportEnvironment().reportFile(false), program->path() + "/listici.pdf",
                false, 10.0, &greska))
            state.SkipWithError(greska.toStdString().c_str());
        pdf.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    // Only the last pass's count is compared. It guards against a good time reached by printing
    // fewer payslips.
    if (listica != kDjelatnika)
        state.SkipWithError("not every employee has his payslip");
    // The lists are sorted separately, so the two medians may come from different passes, and
    // their difference is only roughly the time of the PDF.
    std::sort(html.begin(), html.end());
    std::sort(pdf.begin(), pdf.end());
    state.counters["html_median_ms"] = html[html.size() / 2];
    state.counters["html_pdf_median_ms"] = pdf[pdf.size() / 2];
    state.counters["payslips"] = listica;
}
BENCHMARK(BM_Payslips)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Stands before QApplication because Qt WebEngine needs its process-wide settings in place
    // before the application object exists.
    framework::izvjestaj::prepareWebEngine();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    program = &dir;
    benchmark::Initialize(&argc, argv);
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
