// The year-end transfer of a ledger of 1,000,000 items of one entity's year (2,000 partners,
// a synthetic bank account and an analytic customers' account), 20,000 of them still open: each
// run writes the three opening vouchers (the balances and every open item) in one transaction;
// between runs the opening vouchers are deleted again.
#include "ledger/zakljucak/GodisnjiPrijenos.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace {

ado::TADOConnection& c() {
    return testsupport::connMain();
}
QString id(const QString& sql) {
    return c().ExecuteScalar(sql + " RETURNING ID").toString();
}

struct Godina {
    QString ro, pst;
    static constexpr int kStavke = 1000000, kOtvorene = 20000;

    Godina() {
        c().CommandTimeout = 0;
        ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench prijenos')");
        const auto vrsta = [](const char* naziv) {
            return c()
                .ExecuteScalar(
                    QStringLiteral("INSERT INTO VrsteKonta (Naziv) SELECT '%1' WHERE NOT EXISTS (SELECT 1 "
                                   "FROM VrsteKonta WHERE Naziv = '%1') RETURNING ID")
                        .arg(QString::fromUtf8(naziv)))
                .toString();
        };
        vrsta("Analitički");
        vrsta("Sintetički");
        const QString an =
            c().ExecuteScalar("SELECT ID FROM VrsteKonta WHERE Naziv = 'Analitički' LIMIT 1").toString();
        const QString si =
            c().ExecuteScalar("SELECT ID FROM VrsteKonta WHERE Naziv = 'Sintetički' LIMIT 1").toString();
        const QString kupci =
            id("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID, NijeOsnovniKonto) VALUES "
               "('1200-prijenos', 'Kupci', '" +
               an + "', 0)");
        const QString banka =
            id("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID, NijeOsnovniKonto) VALUES "
               "('1000-prijenos', 'Banka', '" +
               si + "', 0)");
        const QString opis = id("INSERT INTO OpisiDokumenataKnjizenja (Naziv) VALUES ('PST')");
        pst =
            id("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID) VALUES ('Početno "
               "stanje bench', '" +
               opis + "')");
        const QString ira = id("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('Izlazni bench')");
        c().Execute(
            "CREATE TEMP TABLE bench_partneri AS SELECT gen_random_uuid() AS ID, i FROM generate_series(1, "
            "2000) i; INSERT INTO PoslovniPartneri (ID, Naziv1) SELECT ID, 'Prijenos partner ' || i FROM "
            "bench_partneri");
        // The bulk of the year is loaded with the item rules off, which only the server's
        // superuser may do: a fixture of the benchmark, not work of the program's user. Half the
        // items are invoices on the customers' account, half their payments on the bank; the
        // first 20,000 invoices keep their whole amount open.
        ado::TADOConnection& su = testsupport::connSuperuser();
        su.CommandTimeout = 0;
        su.Execute(
            QStringLiteral(
                "SET session_replication_role = replica;"
                "CREATE TEMP TABLE bench_z AS SELECT gen_random_uuid() AS ID, i FROM generate_series(1, %1 / "
                "100) i;"
                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                "Datum, "
                "Godina) SELECT ID, '%2', '%3', i, DATE '2025-01-01' + (i % 365), 2025 FROM bench_z;"
                "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
                "Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) SELECT z.ID, r, CASE WHEN r %% 2 = 1 "
                "THEN "
                "'%4'::uuid ELSE '%5'::uuid END, CASE WHEN r %% 2 = 1 THEN p.ID END, 'R-' || z.i || '-' || "
                "r, "
                "10 + r, 0, CASE WHEN r %% 2 = 1 AND (z.i - 1) * 50 + (r + 1) / 2 <= %6 THEN 10 + r ELSE 0 "
                "END, 0 FROM bench_z z CROSS JOIN generate_series(1, 100) r JOIN (SELECT ID, substr(Naziv1, "
                "18)::int AS i FROM PoslovniPartneri WHERE Naziv1 LIKE 'Prijenos partner %%') p ON p.i = 1 "
                "+ (z.i * 100 + r) %% 2000;"
                "SET session_replication_role = origin;"
                "ANALYZE FinancijskoStavke; ANALYZE FinancijskoZaglavlja")
                .arg(kStavke)
                .arg(ro, ira, kupci, banka)
                .arg(kOtvorene)
                .replace(QStringLiteral("%%"), QStringLiteral("%")));
    }

    // The transfer's opening vouchers are automatic ones, which the ledger deletes only in a
    // transaction that opened them for it: the superuser opens them and deletes them in one, as a
    // step of the fixture between runs.
    void obrisiPocetnoStanje() {
        const QString uvjet = "FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = '" + ro +
                              "' AND DokumentKnjizenjaID = '" + pst + "'";
        testsupport::connSuperuser().Execute(
            "INSERT INTO knjizenje_oznake.BrisanjeZaglavljaTransakcije (ZaglavljeID, Transakcija) SELECT ID, "
            "pg_current_xact_id() " +
            uvjet + "; DELETE " + uvjet +
            "; DELETE FROM knjizenje_oznake.BrisanjeZaglavljaTransakcije WHERE Transakcija = "
            "pg_current_xact_id()");
    }
};

void BM_YearEndTransfer(benchmark::State& state) {
    static Godina g;
    ledger::zakljucak::ParametriPrijenosa p{g.ro, 2025, QDate(2026, 1, 1), g.pst, true, true, true, {}};
    int otvorene = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.obrisiPocetnoStanje();
        state.ResumeTiming();
        const auto r = ledger::zakljucak::ObaviPrijenos(c(), p);
        otvorene = r.Stavke2;
        if (r.Stavke2 != Godina::kOtvorene || r.Stavke1 != 1)
            state.SkipWithError("the opening vouchers do not hold the open items and the balance");
    }
    state.counters["items"] = Godina::kStavke;
    state.counters["open_items_carried"] = otvorene;
}
BENCHMARK(BM_YearEndTransfer)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
