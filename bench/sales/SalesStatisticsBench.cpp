// Sales statistics by period of invoice issue over a year of 100,000 invoice lines (25,000
// invoices of 4 lines, issued through the year at every hour): the whole page of one kind of
// statistics (its query, chart and tables), per kind; goal under 2 s.
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "sales/izvjestaji/StatistikaProdaje.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fills a test database with invoices that come out the same on every run, then times the writing
// of complete report pages from them. main calls prepare once, before any benchmark runs, so the
// inserts stay out of the measured time. prepare leaves the entity's ID in the shared ro and
// points the global report environment at a temporary folder and the main test connection; the
// benchmark then runs once per kind.
constexpr int kDokumenata = 25000, kStavki = 4;
QString ro;

void prepare(const QString& program) {
    ado::TADOConnection& c = testsupport::connMain();
    // RETURNING ID turns the insert into a scalar query for the new key, so the text passed in
    // must not end with its own RETURNING.
    const auto id = [&c](const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID").toString(); };
    ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench')");
    const QString pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" +
                          ro + "', 'Dućan')");
    const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
    const QString racun = id(
        "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni) VALUES ('Račun', '" + klasa + "', 1)");
    c.Execute(
        "INSERT INTO FakturiranjeDjelatnici (Oznaka, Naziv, Ime) SELECT i::text, 'Djelatnik ' || i, 'D' || i "
        "FROM generate_series(1, 20) i");
    c.Execute("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) SELECT 'K' || i, 'Klasa ' || i FROM "
              "generate_series(1, 10) i");
    c.Execute(
        "INSERT INTO FakturiranjeRoba (Naziv, KlasifikatorID) SELECT 'Roba ' || i, (SELECT ID FROM "
        "FakturiranjeKlasifikatori ORDER BY Oznaka OFFSET i % 10 LIMIT 1) FROM generate_series(1, 500) i");
    // Invoices are 1261 seconds apart, so their hour drifts round the clock. 25,000 steps make
    // 31,525,000 seconds, which puts the last one on 31 December 2025 at 20:56:40, still inside
    // the benchmark's period. The first arg fills %1 to %3 together and leaves %4 for the count.
    c.Execute(QStringLiteral(
                  "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Broj, Datum, FisDatumVrijemeIzdavanja, FakturiraID) SELECT '%1', "
                  "'%2', '%3', i, date_trunc('day', t), t, (SELECT ID FROM FakturiranjeDjelatnici ORDER BY "
                  "Oznaka OFFSET i % 20 LIMIT 1) FROM (SELECT i, timestamp '2025-01-01' + (i * interval "
                  "'1261 seconds') AS t FROM generate_series(1, %4) i) x")
                  .arg(ro, pj, racun)
                  .arg(kDokumenata));
    // Invoice 1 gets the goods at offsets 2 to 5 of the list sorted by name, with amounts 6 to 9;
    // the modulo keeps amounts between 1 and 97. The single arg fills both places of %1.
    c.Execute(QStringLiteral(
                  "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlazniIznos, IzlaznaKolicina) "
                  "SELECT z.ID, r.ID, 1 + (z.Broj * %1 + n) % 97, 1 FROM FakturiranjeZaglavlja z CROSS JOIN "
                  "generate_series(1, %1) n JOIN LATERAL (SELECT ID FROM FakturiranjeRoba ORDER BY Naziv "
                  "OFFSET (z.Broj + n) % 500 LIMIT 1) r ON true")
                  .arg(kStavki));
    testsupport::connOwner().Execute(
        "ANALYZE FakturiranjeZaglavlja; ANALYZE FakturiranjeStavke; ANALYZE FakturiranjeRoba");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    QDir(program).mkdir("izvjestaji");
    env.programFolder = program + "/";
    env.userName = "bench";
    env.connection = &c;
}

void BM_SalesStatistics(benchmark::State& state) {
    sales::izvjestaji::ParametriStatistike p;
    p.radnaOrganizacijaID = ro;
    p.vrsta = static_cast<sales::izvjestaji::VrstaStatistike>(state.range(0));
    p.od = QDate(2025, 1, 1);
    p.do_ = QDate(2025, 12, 31);
    p.pocetniSat = "0";
    p.brojSati = "4";
    // Opening and closing the report belong to the timed work, so each iteration pays for a
    // complete page.
    for (auto _ : state) {
        framework::izvjestaj::RepBegin(100, false);
        sales::izvjestaji::IspisiStatistiku(testsupport::connMain(), p, "EUR");
        framework::izvjestaj::RepClose(nullptr, false);
    }
    state.counters["lines"] = kDokumenata * kStavki;
}
// Months, days, hours, daily average by hours, employees, hour intervals.
BENCHMARK(BM_SalesStatistics)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform while the application object is built, so this has to come first; a
    // value set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs noBlockingDialogs;
    noBlockingDialogs.allowUnscriptedNotices(true);
    benchmark::Initialize(&argc, argv);
    // The folder is deleted when this object goes out of scope, so it has to outlive the
    // benchmarks.
    QTemporaryDir program;
    prepare(program.path());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
