// The ageing of analytic balances ("Analiza dospjelosti stanja analitike") over the open
// invoices of 50,000 partners: two issued invoices each on a receivable account with their
// VAT-book rows and due dates spread over a year, and one payment that closes half of the
// first. The whole report is run as the bookkeeper runs it: its one statement and the page.
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/izvjestaji/AnalizaDospjelosti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

ado::TADOConnection& c() {
    return testsupport::connMain();
}
QString id(const QString& sql) {
    return c().ExecuteScalar(sql + " RETURNING ID").toString();
}

constexpr int kPartnera = 50000;

struct Knjiga {
    QString ro;
    Knjiga() {
        c().CommandTimeout = 0;
        ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench dospjelost')");
        QString analiticki =
            c().ExecuteScalar("SELECT ID FROM VrsteKonta WHERE Naziv = 'Analitički' LIMIT 1").toString();
        if (analiticki.isEmpty())
            analiticki = id("INSERT INTO VrsteKonta (Naziv) VALUES ('Analitički')");
        const QString konto =
            id("INSERT INTO KontniPlan (Konto, KontoStari, Naziv, VrstaKontaID) VALUES ('12099', "
               "'1209', 'Kupci bench', '" +
               analiticki + "')");
        const QString prihod = id("INSERT INTO KontniPlan (Konto, Naziv) VALUES ('75099', 'Prihodi bench')");
        const QString dok =
            id("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('Izlazni računi bench')");
        c().Execute(
            QStringLiteral(
                "CREATE TEMP TABLE bench_p AS SELECT gen_random_uuid() AS ID, i FROM generate_series(1, %1) "
                "i;"
                "INSERT INTO PoslovniPartneri (ID, Naziv1) SELECT ID, 'Dospjelost ' || i FROM bench_p;"
                "CREATE TEMP TABLE bench_z AS SELECT gen_random_uuid() AS ID, d FROM generate_series(0, 364) "
                "d;"
                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                "Datum) "
                "SELECT ID, '%2', '%3', d + 1, DATE '2026-01-01' + d FROM bench_z;"
                "CREATE TEMP TABLE bench_s AS SELECT gen_random_uuid() AS ID, p.ID AS partner, p.i, k.n, "
                "z.ID AS zaglavlje, z.d FROM bench_p p CROSS JOIN generate_series(1, 2) k(n) JOIN bench_z z "
                "ON "
                "z.d = (p.i * 7 + k.n * 91) % 365;"
                "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                "Opis, "
                "Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) SELECT ID, zaglavlje, i * 2 + n, '%4', "
                "partner, 'Račun', 100 + i % 900, 0, 100 + i % 900, 0 FROM bench_s;"
                "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
                "DugovniOtvoren, PotrazniOtvoren) SELECT ID, 1000000, '%5', 'Prihod', 0, 1, 0, 0 FROM "
                "bench_z;"
                "INSERT INTO FinancijskoIRA (StavkaID, DatumDokumenta, DatumValute) SELECT ID, DATE "
                "'2026-01-01' + d, CASE WHEN n = 1 THEN DATE '2026-01-01' + d + 30 END FROM bench_s;")
                .arg(kPartnera)
                .arg(ro, dok, konto, prihod));
        testsupport::connOwner().Execute("ANALYZE PoslovniPartneri, FinancijskoZaglavlja, FinancijskoStavke, "
                                         "FinancijskoIRA, FinancijskoURA, FinancijskoVeze");
        framework::shellHooks().connMain = &c();
    }
};

Knjiga* knjiga = nullptr;

ledger::izvjestaji::Filteri filteri() {
    ledger::izvjestaji::Filteri f;
    f.RadnaOrganizacijaID = knjiga->ro;
    f.Od = QDate(2026, 1, 1);
    f.Do = QDate(2026, 12, 31);
    f.DomacaValuta = "EUR";
    return f;
}

// The report's one statement, opened with the report's work memory and read to its end as the
// report reads it.
void BM_Ageing(benchmark::State& state) {
    const ledger::izvjestaji::Filteri f = filteri();
    ledger::izvjestaji::BezPrevodenjaUpita(c());
    const ledger::izvjestaji::AnalizaDospjelosti a{ledger::izvjestaji::OpcijeDospjelosti()};
    int redaka = 0;
    std::vector<double> vremena;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ado::TADOReportQry q;
        q.SetConnection(&c());
        a.Sastavi(f).postavi(q);
        ledger::izvjestaji::Otvori(c(), a, q);
        redaka = 0;
        for (; !q.Eof(); q.Next())
            ++redaka;
        vremena.push_back(t.nsecsElapsed() / 1e6);
    }
    // The yardstick: the same period's items summed by partner and account with nothing else, best
    // of three in this run: their turnover, and their open amounts by the four ages of the due date
    // their VAT-book rows give (no choice among several rows of one item, no names, no order). The
    // outer query reads the sums: a sum that nothing reads is left out by the planner, which then
    // only groups the items.
    const QString dospijece = QStringLiteral("COALESCE(r.DatumValute, r.DatumDokumenta + 15)");
    const QString kraj = rtl::QuotedStr(f.Do.toString(Qt::ISODate)) + QStringLiteral("::date");
    const QString otvoreno = QStringLiteral("sum(s.DugovniOtvoren - s.PotrazniOtvoren) FILTER (WHERE ");
    const QString gola =
        QStringLiteral(
            "SELECT count(*), sum(a.Dugovni), sum(a.Potrazni), sum(a.Nedospjelo), sum(a.Do30), sum(a.Do90), "
            "sum(a.Preko90) FROM (SELECT s.PoslovniPartnerID, s.KontoID, sum(s.Dugovni) AS Dugovni, "
            "sum(s.Potrazni) AS Potrazni, %1%2 >= %3) AS Nedospjelo, %1%3 - %2 BETWEEN 1 AND 30) AS Do30, "
            "%1%3 - %2 BETWEEN 31 AND 90) AS Do90, %1%3 - %2 > 90) AS Preko90 FROM FinancijskoStavke s JOIN "
            "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID LEFT JOIN (SELECT StavkaID, DatumDokumenta::date "
            "AS DatumDokumenta, DatumValute::date AS DatumValute FROM FinancijskoIRA UNION ALL SELECT "
            "StavkaID, DatumDokumenta::date, DatumValute::date FROM FinancijskoURA) r ON r.StavkaID = s.ID "
            "WHERE z.RadnaOrganizacijaID = %4 AND z.Datum >= %5 AND z.Datum < %6 AND s.PoslovniPartnerID "
            "IS NOT NULL GROUP BY s.PoslovniPartnerID, s.KontoID) a")
            .arg(otvoreno, dospijece, kraj, rtl::QuotedStr(f.RadnaOrganizacijaID),
                 rtl::QuotedStr(f.Od.toString(Qt::ISODate)),
                 rtl::QuotedStr(f.Do.addDays(1).toString(Qt::ISODate)));
    const double golo = testsupport::najboljeMs(3, [&] { c().ExecuteScalar(gola); });
    state.counters["bare_sql_ms"] = golo;
    if (golo > 0)
        state.counters["ratio_to_bare"] = testsupport::median(vremena) / golo;
    state.counters["partners"] = kPartnera;
    state.counters["rows"] = redaka;
    state.counters["items"] = c().ExecuteScalar("SELECT count(*) FROM FinancijskoStavke").toDouble();
}
BENCHMARK(BM_Ageing)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole report as the bookkeeper runs it: the statement and the page of 100,000 rows.
void BM_AgeingPage(benchmark::State& state) {
    QTemporaryDir program;
    QDir(program.path()).mkdir("izvjestaji");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = program.path() + "/";
    env.userName = "bench";
    env.connection = &c();
    env.openMdiForm = [](QWidget*) {};
    const ledger::izvjestaji::Filteri f = filteri();
    for (auto _ : state) {
        ledger::izvjestaji::AnalizaDospjelosti a{ledger::izvjestaji::OpcijeDospjelosti()};
        ledger::izvjestaji::Pokreni(c(), a, f, nullptr);
    }
}
BENCHMARK(BM_AgeingPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs noBlockingDialogs;
    noBlockingDialogs.allowUnscriptedNotices(true);
    benchmark::Initialize(&argc, argv);
    Knjiga k;
    knjiga = &k;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
