// Every POS report over 100,000 receipts (250 a day from 1 January 2026, testsupport's rule):
// the query and the whole page written into the report file. One benchmark per report, each
// repetition one page; the target is under 2 s per report.
#include "framework/DialogSeam.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "pos/izvjestaji/IzvjestajiPOS.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/POSProbniRacuni.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const testsupport::POSProbniRacuni& podaci() {
    static QTemporaryDir program;
    static const testsupport::POSProbniRacuni f = [] {
        testsupport::postaviNeutralneKuke();
        ado::TADOConnection& c = testsupport::connMain();
        testsupport::oslobodiJedinstvenePodatke(c);
        auto r = testsupport::NapuniPOSProbneRacune(c, 100000, 250, QDate(2026, 1, 1));
        // Statistics are the owner's to gather.
        testsupport::connOwner().Execute("ANALYZE");
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = "bench";
        env.connection = &c;
        return r;
    }();
    return f;
}

// A message of a report (a failed query) is printed and ends the run instead of waiting for a
// click that never comes.
struct PorukaPrekida : framework::DialogSeam {
    int message(const framework::MessageRequest& r) override {
        std::fprintf(stderr, "%s\n", r.text.toUtf8().constData());
        std::abort();
    }
    int showModal(QDialog&) override { return 0; }
};

void BM_PosReports(benchmark::State& state) {
    const testsupport::POSProbniRacuni& f = podaci();
    const pos::izvjestaji::OpisPOSIzvjestaja& opis = pos::izvjestaji::OpisiPOSIzvjestaja().at(state.range(0));
    state.SetLabel(opis.klasa);
    framework::izvjestaj::reportEnvironment().currentEntityId = [&f] { return f.ro; };
    pos::izvjestaji::ParametriPOS p;
    p.radnaOrganizacijaID = f.ro;
    p.od = QDate(2026, 1, 1);
    p.do_ = QDate(2027, 12, 31);
    p.sada = QDateTime(QDate(2026, 3, 11), QTime(8, 0));
    if (opis.grupe & pos::izvjestaji::gJedinicaObvezna)
        p.jedinica = {f.centar, "Centar"};
    if (opis.grupe & pos::izvjestaji::gObrazac) {
        p.roba = {f.dizel, "Plavi dizel"};
        p.blagajna = {f.blagajna1, "Blagajna 1"};
    }
    if (opis.grupe & pos::izvjestaji::gUvjeti)
        p.uvjeti[0] = {true, "<", "0"};
    for (auto _ : state) {
        framework::izvjestaj::RepBegin(10, false);
        opis.pisi(testsupport::connMain(), p, "EUR");
        framework::izvjestaj::RepClose(nullptr, false);
    }
}

BENCHMARK(BM_PosReports)
    ->DenseRange(0, 8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("p99", testsupport::p99)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    static PorukaPrekida prekid;
    framework::setDialogSeam(&prekid);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
