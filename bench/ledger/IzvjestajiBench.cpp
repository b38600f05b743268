// The general-ledger reports over a ledger of 1,000,000 items of one entity (2,000 partners,
// 1,000 accounts, a year, every other invoice matched by a payment): one account's card, one
// partner's open-items card and the balances of the whole chart, each the whole run of the
// report (its statement, the page written to the report file).
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/izvjestaji/Izvjestaj.h"
#include "ledger/izvjestaji/KarticaKonta.h"
#include "ledger/izvjestaji/OtvoreneStavke.h"
#include "ledger/izvjestaji/StanjePoKontima.h"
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
using namespace ledger::izvjestaji;

ado::TADOConnection& c() {
    return testsupport::connMain();
}

struct Glavna {
    QString ro, partner;
    int godina = 2026;

    // The ledger, loaded with the item rules off (only the server's superuser may do that): a
    // fixture of the benchmark, not work of the program's user.
    Glavna() {
        ado::TADOConnection& su = testsupport::connSuperuser();
        su.CommandTimeout = 0;
        ro =
            su.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench izvještaji') RETURNING ID")
                .toString();
        su.Execute(
            QStringLiteral(
                "SET session_replication_role = replica;"
                "INSERT INTO VrsteKonta (Naziv) SELECT 'Analitički' WHERE NOT EXISTS (SELECT 1 FROM "
                "VrsteKonta WHERE Naziv = 'Analitički');"
                "CREATE TEMP TABLE b_konta AS SELECT gen_random_uuid() AS ID, i FROM generate_series(0, 999) "
                "i;"
                "INSERT INTO KontniPlan (ID, Konto, KontoStari, Naziv, VrstaKontaID) SELECT b.ID, 'B' || "
                "lpad(i::text, 4, '0'), 'S' || lpad(i::text, 4, '0'), 'Konto ' || i, (SELECT ID FROM "
                "VrsteKonta WHERE Naziv = 'Analitički' LIMIT 1) FROM b_konta b;"
                "CREATE TEMP TABLE b_partneri AS SELECT gen_random_uuid() AS ID, i FROM generate_series(0, "
                "1999) i;"
                "INSERT INTO PoslovniPartneri (ID, Naziv1) SELECT ID, 'Bench partner ' || i FROM b_partneri;"
                "CREATE TEMP TABLE b_dok AS SELECT gen_random_uuid() AS ID;"
                "INSERT INTO FinancijskoDokumentiKnjizenja (ID, Naziv, KratkiNaziv) SELECT ID, 'Bench "
                "temeljnica', 'BT' FROM b_dok;"
                "CREATE TEMP TABLE b_z AS SELECT gen_random_uuid() AS ID, i FROM generate_series(0, 19999) i;"
                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                "Datum, Godina) SELECT z.ID, '%1', (SELECT ID FROM b_dok), i, DATE '2026-01-01' + (i % "
                "365), 2026 FROM b_z z;"
                // 50 items per voucher: an invoice (debit) and its payment (credit) side by side.
                "CREATE TEMP TABLE b_s AS SELECT gen_random_uuid() AS ID, z.ID AS ZaglavljeID, z.i * 50 + r "
                "AS n, r FROM b_z z CROSS JOIN generate_series(0, 49) r;"
                "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                "Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) SELECT s.ID, s.ZaglavljeID, s.r, "
                "k.ID, p.ID, 'S-' || s.n, CASE WHEN s.n % 2 = 0 THEN 100 + s.n % 900 ELSE 0 END, CASE WHEN "
                "s.n % 2 = 1 THEN 100 + (s.n - 1) % 900 ELSE 0 END, 0, 0 FROM b_s s JOIN b_konta k ON k.i = "
                "(s.n / 2) % 1000 JOIN b_partneri p ON p.i = (s.n / 2) % 2000;"
                // Every other invoice is matched by the payment beside it.
                "INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) SELECT a.ID, b.ID, "
                "0, 100 + a.n % 900, 0 FROM b_s a JOIN b_s b ON b.n = a.n + 1 WHERE a.n % 4 = 0;"
                "SET session_replication_role = origin;"
                "ANALYZE KontniPlan; ANALYZE PoslovniPartneri; ANALYZE FinancijskoStavke; ANALYZE "
                "FinancijskoZaglavlja; ANALYZE FinancijskoVeze;")
                .arg(ro));
        partner = su.ExecuteScalar("SELECT ID FROM b_partneri WHERE i = 7").toString();
    }

    Filteri filteri() const {
        Filteri f;
        f.RadnaOrganizacijaID = ro;
        f.Od = QDate(godina, 1, 1);
        f.Do = QDate(godina, 12, 31);
        f.PrikazOdDatuma = QDate(godina, 1, 1);
        f.DomacaValuta = QStringLiteral("EUR");
        return f;
    }
};
Glavna* glavna = nullptr;

double ms(Sat::time_point od) {
    return std::chrono::duration<double, std::milli>(Sat::now() - od).count();
}

std::vector<double> Mjeri(benchmark::State& state, Izvjestaj& izvjestaj, const Filteri& f) {
    std::vector<double> vremena;
    for (auto _ : state) {
        const auto t = Sat::now();
        Pokreni(c(), izvjestaj, f, nullptr);
        vremena.push_back(ms(t));
        state.SetIterationTime(vremena.back() / 1000.0);
    }
    // The time is the mean: a mean far above the median tells of runs that fell to a slower plan.
    state.counters["median_ms"] = testsupport::median(vremena);
    state.counters["p99_ms"] = testsupport::p99(vremena);
    state.counters["page_kb"] =
        static_cast<double>(QFileInfo(framework::izvjestaj::reportEnvironment().reportFile(false)).size()) /
        1024.0;
    return vremena;
}

void BM_AccountCard(benchmark::State& state) {
    KarticaKonta k;
    Filteri f = glavna->filteri();
    f.RasponKonta = true;
    f.OdKonta = f.DoKonta = QStringLiteral("B0007");
    f.Opcije = {{QStringLiteral("cbIspisDugovniIznos"), true},
                {QStringLiteral("cbIspisPotrazniIznos"), true},
                {QStringLiteral("cbBrojRedova"), true}};
    Mjeri(state, k, f);
}
BENCHMARK(BM_AccountCard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_OpenItemsCard(benchmark::State& state) {
    OtvoreneStavke k;
    Filteri f = glavna->filteri();
    f.PartnerID = glavna->partner;
    Mjeri(state, k, f);
}
BENCHMARK(BM_OpenItemsCard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_BalancesByAccount(benchmark::State& state) {
    StanjePoKontima s;
    const Filteri f = glavna->filteri();
    const double izvjestaj = testsupport::median(Mjeri(state, s, f));
    // The yardstick: the same rows summed by account with nothing else, best of three in this run:
    // their debit and credit and the two balances (no names, no order). The outer query reads the
    // sums: a sum that nothing reads is left out by the planner, which then only groups the items.
    const QString gola =
        QStringLiteral("SELECT count(*), sum(a.D), sum(a.P), sum(GREATEST(a.D - a.P, 0)), sum(GREATEST(a.P - "
                       "a.D, 0)) FROM (SELECT s.KontoID, sum(s.Dugovni) AS D, sum(s.Potrazni) AS P FROM "
                       "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID "
                       "WHERE z.RadnaOrganizacijaID = %1 AND z.Datum >= %2 AND z.Datum < %3 GROUP BY "
                       "s.KontoID) a")
            .arg(rtl::QuotedStr(f.RadnaOrganizacijaID), rtl::QuotedStr(f.Od.toString(Qt::ISODate)),
                 rtl::QuotedStr(f.Do.addDays(1).toString(Qt::ISODate)));
    const double golo = testsupport::najboljeMs(3, [&] { c().ExecuteScalar(gola); });
    state.counters["bare_sql_ms"] = golo;
    if (golo > 0)
        state.counters["ratio_to_bare"] = izvjestaj / golo;
}
BENCHMARK(BM_BalancesByAccount)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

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
    env.connection = &c();
    framework::shellHooks().connMain = &c();
    Glavna g;
    glavna = &g;
    env.currentEntityId = [&g] { return g.ro; };
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
