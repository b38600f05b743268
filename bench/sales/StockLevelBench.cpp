// The stock level report of one business unit over 100,000 goods items and 1,000,000 document
// lines (2,000 receipts and 8,000 invoices of 100 lines, every item on ten of them), at the book
// sale price with VAT and grouped by 20 classifiers: the grouped statement, the walk of its
// 100,000 rows and the HTML page written to the report file; goal under 2 s.
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/analize/IspisStanjaZaliha.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ProcesorPosluzitelja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kRobe = 100000, kDokumenata = 10000, kStavki = 100;
QString ro, pj;

void prepare(const QString& program) {
    ado::TADOConnection& c = testsupport::connMain();
    ado::TADOConnection& v = testsupport::vlasnikVeze(c);
    v.CommandTimeout = 0; // the fixture's million lines take their time
    const auto id = [&v](const QString& sql) { return v.ExecuteScalar(sql + " RETURNING ID").toString(); };
    ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench')");
    pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" + ro +
            "', 'Skladište', 'S1')");
    const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Primke')");
    const QString primka =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Ulazni, Dugovni) VALUES ('Primka', '" + klasa +
           "', 1, 1)");
    const QString racun =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, Potrazni) VALUES ('Račun', '" +
           klasa + "', 1, 1)");
    v.Execute("INSERT INTO FakturiranjeKlasifikatori (ID, Oznaka, Naziv) SELECT md5('k' || i)::uuid, 'K' || "
              "lpad(i::text, "
              "2, '0'), 'Klasa ' || i FROM generate_series(0, 19) i");
    v.Execute(QStringLiteral(
                  "INSERT INTO FakturiranjeRoba (ID, Naziv, Oznaka, KlasifikatorID, Roba) SELECT md5('r' || "
                  "i)::uuid, 'Roba ' || i, 'R' || i, md5('k' || (i %% 20))::uuid, 1 FROM generate_series(0, "
                  "%1) i")
                  .arg(kRobe - 1)
                  .replace("%%", "%"));
    v.Execute(QStringLiteral(
                  "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Broj, Datum) SELECT md5('z' || h)::uuid, '%1', '%2', CASE WHEN h "
                  "< 2000 THEN '%3'::uuid ELSE '%4'::uuid END, h + 1, date '2026-01-01' + (h %% 300) FROM "
                  "generate_series(0, %5) h")
                  .arg(ro, pj, primka, racun)
                  .arg(kDokumenata - 1)
                  .replace("%%", "%"));
    v.Execute(
        QStringLiteral(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, IzlaznaKolicina, "
            "IzlazniIznos, ProdajniIznosSPDVom, PorezNaDodanuVrijednostPosto) SELECT md5('z' || h)::uuid, "
            "md5('r' || ((h * %1 + n) %% %2))::uuid, CASE WHEN h < 2000 THEN 10 ELSE 0 END, CASE WHEN h "
            ">= 2000 THEN 1 ELSE 0 END, CASE WHEN h >= 2000 THEN 12.5 ELSE 0 END, CASE WHEN h < 2000 "
            "THEN 125 ELSE 0 END, 25 FROM generate_series(0, %3) h CROSS JOIN generate_series(0, %4) n")
            .arg(kStavki)
            .arg(kRobe)
            .arg(kDokumenata - 1)
            .arg(kStavki - 1)
            .replace("%%", "%"));
    // Every table the statement reads has its statistics, the small ones (document kinds and classes, units)
    // too, as a database has them once the statistics service has run or autovacuum has analyzed them (a
    // table of a few rows changed fewer than fifty times it never does); those estimates decide how the
    // planner spreads the lines over its processes.
    v.Execute("ANALYZE FakturiranjeZaglavlja; ANALYZE FakturiranjeStavke; ANALYZE FakturiranjeRoba; ANALYZE "
              "FakturiranjeKlasifikatori; ANALYZE FakturiranjeDokumenti; ANALYZE "
              "FakturiranjeKlaseDokumenata; ANALYZE "
              "FakturiranjePoslovneJedinice");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    QDir(program).mkdir("izvjestaji");
    env.programFolder = program + "/";
    env.userName = "bench";
    env.connection = &c;
    env.currentEntityId = [] { return ro; };
}

void BM_StockLevelReport(benchmark::State& state) {
    reports::ParametriStanja p;
    p.RadnaOrganizacijaID = ro;
    p.modul = QStringLiteral("Skladišno poslovanje");
    p.od = QDate(2026, 1, 1);
    p.do_ = QDate(2026, 12, 31);
    p.PoslovnaJedinicaID = pj;
    p.PoslovnaJedinica = QStringLiteral("Skladište");
    p.osnova = reports::OsnovaCijene::KnjigovodstvenaSPDV;
    p.grupirajPoKlasifikatoru = true;
    // The server's processor time is counted apart (load on the machine distorts it less than the
    // wall time); with WELMO_BENCH_IZLAZ naming a folder the page is kept there, so that two builds'
    // output can be compared byte for byte.
    const testsupport::ProcesorPosluzitelja posluzitelj(testsupport::connMain());
    double posluziteljMs = 0;
    std::vector<double> vremena;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double prije = posluzitelj.ms();
        sales::analize::IspisiStanjeZaliha(testsupport::connMain(), nullptr, p, false);
        posluziteljMs += posluzitelj.ms() - prije;
        vremena.push_back(t.nsecsElapsed() / 1e6);
    }
    state.counters["server_cpu_ms"] = posluziteljMs / static_cast<double>(state.iterations());
    // The yardstick: the same lines' quantities and values summed by goods with nothing else, best
    // of three in this run. The outer query reads the sums: a sum that nothing reads is left out by
    // the planner, which then only groups the lines.
    const QString gola =
        QStringLiteral(
            "SELECT count(*), sum(a.Kolicina), sum(a.Vrijednost) FROM (SELECT s.RobaID, "
            "sum(s.UlaznaKolicina - s.IzlaznaKolicina) AS Kolicina, "
            "sum(s.ProdajniIznosSPDVom - s.IzlazniIznos) AS Vrijednost FROM FakturiranjeStavke s JOIN "
            "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = %1 AND "
            "z.PoslovnaJedinicaID = %2 AND z.Datum BETWEEN %3 AND %4 GROUP BY s.RobaID) a")
            .arg(rtl::QuotedStr(ro), rtl::QuotedStr(pj), rtl::QuotedStr(p.od.toString(Qt::ISODate)),
                 rtl::QuotedStr(p.do_.toString(Qt::ISODate)));
    const double golo = testsupport::najboljeMs(3, [&] { testsupport::connMain().ExecuteScalar(gola); });
    state.counters["bare_sql_ms"] = golo;
    if (golo > 0)
        state.counters["ratio_to_bare"] = testsupport::median(vremena) / golo;
    const QString mapa = qEnvironmentVariable("WELMO_BENCH_IZLAZ");
    if (!mapa.isEmpty()) {
        const QString kopija = mapa + QStringLiteral("/stanje-zaliha.html");
        QFile::remove(kopija);
        if (!QFile::copy(framework::izvjestaj::reportEnvironment().reportFile(false), kopija))
            state.SkipWithError("the output folder cannot be written");
    }
    state.counters["goods"] = kRobe;
    state.counters["lines"] = kDokumenata * kStavki;
}
BENCHMARK(BM_StockLevelReport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs noBlockingDialogs;
    noBlockingDialogs.allowUnscriptedNotices(true);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir program;
    prepare(program.path());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
