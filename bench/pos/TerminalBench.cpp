// One approved card transaction against the scripted terminal on loopback TCP, as the payment
// dialog runs it: the journal row begun, the sale frame sent, the card-read event, the reader
// state and the 81-field response read and parsed, the row updated, and the confirmation sent
// on its own connection. One transaction per repetition; median and p99 are reported.
#include "platform/ado/TADOConnection.h"
#include "pos/uredaji/ECRTCPMessageProtocol.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCardTerminal.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_CardTerminalRoundTrip(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::FakeCardTerminal terminal;
    c.Execute("DELETE FROM PostavkePaymentPOS");
    const QString posId =
        c.ExecuteScalar(
             "INSERT INTO PostavkePaymentPOS (Oznaka, NazivTerminala, TCP_IP, TCP_Port) VALUES ('ePay', "
             "'62350498', '127.0.0.1', '" +
             terminal.portTekst() + "') RETURNING ID::text")
            .toString();
    pos::uredaji::CRTTCP kontrola(c);
    for (auto _ : state) {
        state.PauseTiming();
        terminal.dodaj(testsupport::FakeCardTerminal::odobri());
        state.ResumeTiming();
        bool ok = false;
        pos::uredaji::TOdgovor o;
        kontrola.CRTCPClientControl("Transaction", ok, o, 1, "PRODUCTION", "62350498|010||1250|||||ML||||||",
                                    posId, "ePay");
        if (!ok)
            state.SkipWithError("the transaction was not approved");
    }
}

BENCHMARK(BM_CardTerminalRoundTrip)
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
