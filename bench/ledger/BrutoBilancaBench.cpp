// The trial balance over a ledger of 1,000,000 items of one entity (1,000 accounts, a year of
// 20,000 vouchers of 50 items, the first 400 of them opening vouchers of a kind described
// "PST"): the grouped report's whole run (its one statement, the page written to the report
// file), against the target of half a second, its own statement alone, and the bare aggregate of
// the same items (summed by account, nothing joined or written) with the report's ratio to it.
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/planovi/Bilanca.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using Sat = std::chrono::steady_clock;
using namespace ledger::planovi;

ado::TADOConnection& veza() {
    return testsupport::connMain();
}

struct Knjiga {
    QString ro;

    // The ledger, loaded with the item rules off (only the server's superuser may do that): a
    // fixture of the benchmark, not work of the program's user.
    Knjiga() {
        ado::TADOConnection& su = testsupport::connSuperuser();
        su.CommandTimeout = 0;
        ro = su.ExecuteScalar(
                   "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench bruto bilanca') RETURNING ID")
                 .toString();
        su.Execute(
            QStringLiteral(
                "SET session_replication_role = replica;"
                "INSERT INTO OpisiDokumenataKnjizenja (Naziv) SELECT 'PST' WHERE NOT EXISTS (SELECT 1 FROM "
                "OpisiDokumenataKnjizenja WHERE Naziv = 'PST');"
                "CREATE TEMP TABLE bb_konta AS SELECT gen_random_uuid() AS ID, i FROM generate_series(0, "
                "999) i;"
                "INSERT INTO KontniPlan (ID, Konto, Naziv) SELECT ID, 'T' || lpad(i::text, 4, '0'), 'Konto ' "
                "|| i "
                "FROM bb_konta;"
                "CREATE TEMP TABLE bb_dok AS SELECT gen_random_uuid() AS ID, p FROM (VALUES (true), (false)) "
                "v(p);"
                "INSERT INTO FinancijskoDokumentiKnjizenja (ID, Naziv, KratkiNaziv, "
                "OpisDokumentaKnjizenjaID) "
                "SELECT ID, CASE WHEN p THEN 'Bench PST' ELSE 'Bench TEM' END, 'BB', CASE WHEN p THEN "
                "(SELECT ID "
                "FROM OpisiDokumenataKnjizenja WHERE Naziv = 'PST' LIMIT 1) END FROM bb_dok;"
                "CREATE TEMP TABLE bb_z AS SELECT gen_random_uuid() AS ID, i FROM generate_series(0, 19999) "
                "i;"
                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                "Datum, "
                "Godina) SELECT z.ID, '%1', (SELECT ID FROM bb_dok WHERE p = (z.i < 400)), i, CASE WHEN z.i "
                "< 400 "
                "THEN DATE '2026-01-01' ELSE DATE '2026-01-01' + (i % 365) END, 2026 FROM bb_z z;"
                "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni, "
                "DugovniOtvoren, PotrazniOtvoren) SELECT z.ID, r, k.ID, 'S', CASE WHEN r % 2 = 0 THEN 100 + "
                "(z.i "
                "* 50 + r) % 900 ELSE 0 END, CASE WHEN r % 2 = 1 THEN 100 + (z.i * 50 + r - 1) % 900 ELSE 0 "
                "END, "
                "0, 0 FROM bb_z z CROSS JOIN generate_series(0, 49) r JOIN bb_konta k ON k.i = (z.i * 50 + "
                "r) % "
                "1000;"
                "SET session_replication_role = origin;"
                "ANALYZE KontniPlan; ANALYZE FinancijskoStavke; ANALYZE FinancijskoZaglavlja;")
                .arg(ro));
    }

    Filteri filteri() const {
        Filteri f;
        f.RadnaOrganizacijaID = ro;
        f.Od = QDate(2026, 1, 1);
        f.Do = QDate(2026, 12, 31);
        f.DomacaValuta = QStringLiteral("EUR");
        return f;
    }
};
Knjiga* knjiga = nullptr;

double ms(Sat::time_point od) {
    return std::chrono::duration<double, std::milli>(Sat::now() - od).count();
}

void BM_TrialBalance(benchmark::State& state) {
    GrupiranaBilanca b(Razina::Konto, {});
    const Filteri f = knjiga->filteri();
    std::vector<double> vremena;
    for (auto _ : state) {
        const auto t = Sat::now();
        ledger::izvjestaji::Pokreni(veza(), b, f, nullptr);
        vremena.push_back(ms(t));
        state.SetIterationTime(vremena.back() / 1000.0);
    }
    state.counters["p99_ms"] = testsupport::p99(vremena);
    state.counters["target_ms"] = 500;
    // The statement alone, read to its last row, best of three.
    const Upit u = UpitBrutoBilance(f, Razina::Konto);
    state.counters["statement_ms"] = testsupport::najboljeMs(3, [&] {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.SQL.SetText(u.sql);
        u.postavi(q);
        for (q.Open(); !q.Eof(); q.Next()) {
        }
    });
    // The yardstick: the period's items of the entity summed by account with nothing else, best of
    // three in this run: the opening sums and the turnover, debit and credit, the opening vouchers
    // told by their document kind's description read once (no names, no order). The outer query
    // reads the sums: a sum that nothing reads is left out by the planner, which then only groups
    // the items.
    const QString gola =
        QStringLiteral(
            "SELECT count(*), sum(a.PD), sum(a.PP), sum(a.TD), sum(a.TP) FROM (SELECT s.KontoID, "
            "sum(s.Dugovni) FILTER (WHERE z.DokumentKnjizenjaID = ANY (o.pst)) AS PD, sum(s.Potrazni) FILTER "
            "(WHERE z.DokumentKnjizenjaID = ANY (o.pst)) AS PP, sum(s.Dugovni) FILTER (WHERE NOT "
            "z.DokumentKnjizenjaID = ANY (o.pst)) AS TD, sum(s.Potrazni) FILTER (WHERE NOT "
            "z.DokumentKnjizenjaID = ANY (o.pst)) AS TP FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z "
            "ON z.ID = s.ZaglavljeID CROSS JOIN (SELECT ARRAY(SELECT d.ID FROM "
            "FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja od ON od.ID = "
            "d.OpisDokumentaKnjizenjaID WHERE od.Naziv = 'PST') AS pst) o WHERE z.RadnaOrganizacijaID = %1 "
            "AND z.Datum >= %2 AND z.Datum < %3 GROUP BY "
            "s.KontoID) a")
            .arg(rtl::QuotedStr(f.RadnaOrganizacijaID), rtl::QuotedStr(f.Od.toString(Qt::ISODate)),
                 rtl::QuotedStr(f.Do.addDays(1).toString(Qt::ISODate)));
    const double golo = testsupport::najboljeMs(3, [&] { veza().ExecuteScalar(gola); });
    state.counters["bare_sql_ms"] = golo;
    if (golo > 0)
        state.counters["ratio_to_bare"] = testsupport::median(vremena) / golo;
}
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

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
    QDir(program.path()).mkdir(QStringLiteral("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = program.path() + QStringLiteral("/");
    env.userName = QStringLiteral("bench");
    env.connection = &veza();
    framework::shellHooks().connMain = &veza();
    Knjiga k;
    knjiga = &k;
    env.currentEntityId = [&k] { return k.ro; };
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
