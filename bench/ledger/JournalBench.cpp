// The general-ledger journal: a voucher of 500 items made current in the open journal (its
// items and sums read), 10,000 invoice items matched against their payments in one batch of the
// ledger's matching routine (with the effects of the per-pair function "&Potvrdi" calls), and
// one partner's card over a ledger of 1,000,000 items.
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Uparivanje.h"
#include "ledger/knjizenje/KarticaPartnera.h"
#include "ledger/knjizenje/Modul.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ProcesorPosluzitelja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using Sat = std::chrono::steady_clock;

// The temporary tables bench_partneri and bench_parovi live in this one session, so each method
// that uses them must go through this connection.
ado::TADOConnection& c() {
    return testsupport::connMain();
}
// RETURNING ID is appended to the text, so the statement must be a plain INSERT with no closing
// semicolon. The key comes back as text, ready to be spliced into the next statement.
QString id(const QString& sql) {
    return c().ExecuteScalar(sql + " RETURNING ID").toString();
}
double ms(Sat::time_point od) {
    return std::chrono::duration<double, std::milli>(Sat::now() - od).count();
}

// The constructor must come first, since puno and parovi both attach to its entity, account,
// document kinds and partners. What puno adds stays in the ledger, while the rows of parovi are
// deleted after each matching run.
struct Knjiga {
    QString ro, konto, ura, bi, partner, velika, mala;
    // Voucher dates, the ranges in the settings and the card's period all derive from this, so
    // they stay in the same year whenever the benchmark runs.
    int godina = QDate::currentDate().year();

    Knjiga() {
        c().CommandTimeout = 0; // the ledger is made in a few long statements
        ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench knjiga')");
        const QString analiticki = id("INSERT INTO VrsteKonta (Naziv) VALUES ('Analitički')");
        konto = id("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID, NijeOsnovniKonto) VALUES ('2200', "
                   "'Dobavljači', '" +
                   analiticki + "', 0)");
        const QString dug = id("INSERT INTO TipoviDokumenataKnjizenja (Naziv) VALUES ('Dugovni')");
        const QString pot = id("INSERT INTO TipoviDokumenataKnjizenja (Naziv) VALUES ('Potražni')");
        const QString opisURA = id("INSERT INTO OpisiDokumenataKnjizenja (Naziv) VALUES ('URA')");
        const QString opisBI = id("INSERT INTO OpisiDokumenataKnjizenja (Naziv) VALUES ('BI')");
        // BM_JournalOpenVoucher opens the journal with 'Ulazni računi' and the description 'URA',
        // so both names must stay the same here and there.
        ura = id("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID, "
                 "TipDokumentaKnjizenjaID) VALUES ('Ulazni računi', '" +
                 opisURA + "', '" + dug + "')");
        bi = id("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, OpisDokumentaKnjizenjaID, "
                "TipDokumentaKnjizenjaID) VALUES ('Bankovni izvod', '" +
                opisBI + "', '" + pot + "')");
        // The keys go into a temporary table first so that partner number i can be joined to its
        // ID afterwards. The name carries the number too: puno reads it back from character 15,
        // right after the 14 characters of 'Bench partner '.
        c().Execute(
            "CREATE TEMP TABLE bench_partneri AS SELECT gen_random_uuid() AS ID, i FROM "
            "generate_series(1, 2000) i;"
            "INSERT INTO PoslovniPartneri (ID, Naziv1, StatusNeaktivno) SELECT ID, 'Bench partner ' || i, "
            "0 FROM bench_partneri");
        partner = c().ExecuteScalar("SELECT ID FROM bench_partneri WHERE i = 1").toString();
        const QString g = QString::number(godina);
        c().Execute("UPDATE FinancijskoPostavke SET PrikazOdDatuma = '" + g + "-01-01', PrikazDoDatuma = '" +
                    g + "-12-31', KnjizenjeOdDatuma = '" + g + "-01-01', KnjizenjeDoDatuma = '" + g +
                    "-12-31'");
        c().Execute(
            "INSERT INTO FinancijskoPostavke (UserID, PrikazOdDatuma, PrikazDoDatuma, KnjizenjeOdDatuma, "
            "KnjizenjeDoDatuma) SELECT u.uid, '" +
            g + "-01-01', '" + g + "-12-31', '" + g + "-01-01', '" + g +
            "-12-31' FROM sysusers u WHERE u.login = current_user AND NOT EXISTS (SELECT 1 FROM "
            "FinancijskoPostavke p WHERE p.UserID = u.uid)");
        // Two vouchers of the incoming invoices: one of 500 items, one of 2.
        velika =
            id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) "
               "VALUES ('" +
               ro + "', '" + ura + "', 1, '" + g + "-03-01')");
        mala = id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, Datum) "
                  "VALUES ('" +
                  ro + "', '" + ura + "', 2, '" + g + "-03-02')");
        // Item n goes to partner 1 + n with a credit of n * 1.25, so item 500 goes to partner 501
        // with 625. Partner 1, whose card is measured, is not among them and gets the two items of
        // 10 on the small voucher.
        c().Execute(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
            "Dugovni, Potrazni) SELECT '" +
            velika + "', g.n, '" + konto +
            "', p.ID, 'R-' || g.n, 0, g.n * 1.25 "
            "FROM generate_series(1, 500) g(n) JOIN bench_partneri p ON p.i = 1 + g.n % 2000;"
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
            "Dugovni, Potrazni) SELECT '" +
            mala + "', i, '" + konto + "', '" + partner +
            "', 'M-' || i, "
            "0, 10 FROM generate_series(1, 2) i");
        // The hooks are global and the lambda keeps this object's address, so the Knjiga must stay
        // in place for as long as they can be called. A key other than ID gets an empty string.
        framework::shellHooks().connMain = &c();
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == "ID" ? ro : QString();
        };
    }

    // Invoice items and the payments of each, n of each, one voucher of each kind per 100.
    void parovi(int n) {
        const QString g = QString::number(godina);
        // The voucher keys zr and zp are used only where i % 100 = 1; other rows find their
        // voucher by integer division, so i = 250 gives (249 / 100) * 100 + 1 = 201. Both items of
        // that pair carry 100 + 250 % 900 = 350, one as credit and one as debit, so they can close
        // each other fully. The space after each modulo sign keeps QString::arg from taking it for
        // a placeholder.
        c().Execute(
            QStringLiteral(
                "CREATE TEMP TABLE bench_parovi AS SELECT i, gen_random_uuid() AS racun, gen_random_uuid() "
                "AS placanje, gen_random_uuid() AS zr, gen_random_uuid() AS zp FROM generate_series(1, %1) i;"
                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                "Datum) "
                "SELECT zr, '%2'::uuid, '%3'::uuid, 100 + i, '%5-04-01'::timestamp FROM bench_parovi WHERE i "
                "% 100 = 1 UNION ALL "
                "SELECT zp, '%2'::uuid, '%4'::uuid, i, '%5-05-01'::timestamp FROM bench_parovi WHERE i % 100 "
                "= 1;"
                "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                "Opis, "
                "Dugovni, Potrazni) SELECT b.racun, h.zr, b.i, '%6'::uuid, p.ID, 'R-' || b.i, 0, 100 + b.i % "
                "900 "
                "FROM bench_parovi b JOIN bench_parovi h ON h.i = ((b.i - 1) / 100) * 100 + 1 JOIN "
                "bench_partneri p ON p.i = 1 + b.i % 2000 UNION ALL SELECT b.placanje, h.zp, b.i, "
                "'%6'::uuid, "
                "p.ID, "
                "'P-' || b.i, 100 + b.i % 900, 0 FROM bench_parovi b JOIN bench_parovi h ON h.i = ((b.i - "
                "1) / 100) * 100 + 1 JOIN bench_partneri p ON p.i = 1 + b.i % 2000;")
                .arg(n)
                .arg(ro, ura, bi, g, konto));
        // The statistics of the new rows: only the tables' owner may gather them.
        testsupport::connOwner().Execute("ANALYZE FinancijskoStavke; ANALYZE FinancijskoZaglavlja");
    }

    // Items of other partners around the card's partner, up to a ledger of n items, on vouchers
    // numbered from 100,001 (clear of the matching's vouchers of the same kind and year). The bulk of other
    // items is loaded with the item rules off, which only the server's superuser may do: a fixture of the
    // benchmark, not work of the program's user.
    void puno(int n) {
        const QString g = QString::number(godina);
        testsupport::connSuperuser().CommandTimeout = 0;
        // 1,000,000 / 50 makes 20,000 vouchers of 50 items. The replica role keeps ordinary
        // triggers from firing, so the year and the open amounts, which the other inserts leave
        // out, are given here. Partners are found by name because bench_partneri belongs to
        // another session. Partner 1 gets an item when z.i * 50 + r is a multiple of 2000, first
        // at voucher 39, item 50, which makes 500 items in all. Setting origin again brings the
        // rules back for later work on this connection.
        testsupport::connSuperuser().Execute(
            QStringLiteral(
                "SET session_replication_role = replica;"
                "CREATE TEMP TABLE bench_zaglavlja AS SELECT gen_random_uuid() AS ID, i FROM "
                "generate_series(1, %1 / 50) i;"
                "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                "Datum, "
                "Godina) SELECT ID, '%2', '%3', 100000 + i, DATE '%4-01-01' + (i % 365), %4 FROM "
                "bench_zaglavlja;"
                "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
                "Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) SELECT z.ID, r, '%5', p.ID, 'S-' || z.i "
                "|| '-' || r, 0, r, 0, r FROM bench_zaglavlja z CROSS JOIN generate_series(1, 50) r JOIN "
                "(SELECT ID, substr(Naziv1, 15)::int AS i FROM PoslovniPartneri WHERE Naziv1 LIKE 'Bench "
                "partner %') p ON p.i = 1 + (z.i * 50 + r) % 2000;"
                "SET session_replication_role = origin;"
                "ANALYZE FinancijskoStavke; ANALYZE FinancijskoZaglavlja")
                .arg(n)
                .arg(ro, ura, g, konto));
    }
};

// Benchmark functions receive only a State, so the fixture reaches them through this pointer,
// which main sets before running them.
Knjiga* knjiga = nullptr;

void BM_JournalOpenVoucher(benchmark::State& state) {
    framework::FormRegistry registar;
    ledger::knjizenje::registriraj(registar);
    framework::FormArgs args;
    args.Modul = QStringLiteral("Financijsko knjigovodstvo");
    args.VrijednostFiltera = QStringLiteral("Ulazni računi");
    auto* form = qobject_cast<ledger::knjizenje::TfrmFinancijskoKnjizenje*>(
        registar.create(QStringLiteral("TfrmFinancijskoKnjizenje"), nullptr, args));
    form->resize(1280, 860);
    form->show();
    form->postaviVrstuDokumenta(QStringLiteral("OpisDokumentaKnjizenja = 'URA'"), args.VrijednostFiltera, {});
    // Events left over from opening the form are handled here, so they don't fall into the first
    // measurement.
    QApplication::processEvents();
    std::vector<double> vremena;
    for (auto _ : state) {
        // Going to the small voucher first, outside the timing, makes the next Locate a real move;
        // from the second run on, the cursor would otherwise already stand on the big one.
        form->qZaglavlja->Locate("ID", knjiga->mala, {});
        const auto t = Sat::now();
        form->qZaglavlja->Locate("ID", knjiga->velika, {});
        QApplication::processEvents();
        vremena.push_back(ms(t));
        state.SetIterationTime(vremena.back() / 1000.0);
        // Checked after the clock is read: a move that brought too few items would otherwise pass
        // as a fast result.
        if (form->qStavke->RecordCount() != 500)
            state.SkipWithError("the voucher did not bring its 500 items");
    }
    state.counters["p99_ms"] = testsupport::p99(vremena);
    // The form was created without a parent, so it is deleted here, while the registry still
    // exists.
    delete form;
}
BENCHMARK(BM_JournalOpenVoucher)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

void BM_MatchItems(benchmark::State& state) {
    constexpr int n = 10000;
    const testsupport::ProcesorPosluzitelja posluzitelj(c());
    double posluziteljMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The temporary table outlives an iteration, and parovi creates it without checking for an
        // old one.
        c().Execute("DROP TABLE IF EXISTS bench_parovi");
        knjiga->parovi(n);
        ado::TADOQuery q(nullptr, QStringLiteral("qParovi"));
        q.SetConnection(&c());
        // The amount repeats the formula in parovi; if the two differed, the pairs would not close
        // and the check for open items would fail.
        q.SQL.SetText(
            QStringLiteral("SELECT racun::text, placanje::text, 100 + i % 900 AS iznos FROM bench_parovi "
                           "ORDER BY i"));
        q.Open();
        std::vector<ledger::ParZatvaranja> parovi;
        // The payment (open debit) closes the invoice (open credit): "&Potvrdi" passes the
        // proposed credit-side amount.
        for (; !q.Eof(); q.Next())
            parovi.push_back({q.Fields(1).AsString(), q.Fields(0).AsString(), {}, q.Fields(2).AsCurrency()});
        const double prije = posluzitelj.ms();
        // Only the matching call runs on the clock; the data, the list of pairs and the first
        // processor reading are made while it is paused.
        state.ResumeTiming();
        if (ledger::ZatvoriParove(c(), ledger::Financijsko(), parovi) != n)
            state.SkipWithError("not every pair was matched");
        state.PauseTiming();
        posluziteljMs += posluzitelj.ms() - prije;
        // The returned count alone does not show that the amounts closed, so both open amounts
        // must be zero on each of the 20,000 items.
        if (c().ExecuteScalar(
                   "SELECT count(*) FROM FinancijskoStavke s JOIN bench_parovi b ON s.ID IN (b.racun, "
                   "b.placanje) WHERE s.DugovniOtvoren <> 0 OR s.PotrazniOtvoren <> 0")
                .toInt() != 0)
            state.SkipWithError("items left open");
        // Links go first, then items, then vouchers, so that no row is deleted while another still
        // refers to it. The links are found by the payment, the first ID of each pair passed
        // above. Clearing up keeps the ledger the same size for each run and frees the voucher
        // numbers, which parovi uses again.
        c().Execute(
            "DELETE FROM FinancijskoVeze WHERE Stavka1ID IN (SELECT placanje FROM bench_parovi);"
            "DELETE FROM FinancijskoStavke WHERE ID IN (SELECT racun FROM bench_parovi UNION ALL SELECT "
            "placanje FROM bench_parovi);"
            "DELETE FROM FinancijskoZaglavlja WHERE ID IN (SELECT zr FROM bench_parovi UNION ALL SELECT zp "
            "FROM bench_parovi)");
        // The next iteration starts with PauseTiming, which needs a running timer.
        state.ResumeTiming();
    }
    state.counters["pairs"] = n;
    state.counters["server_cpu_ms"] = posluziteljMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MatchItems)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PartnerCard(benchmark::State& state) {
    const QDate od(knjiga->godina, 1, 1), do_(knjiga->godina, 12, 31);
    std::vector<double> vremena;
    int redaka = 0;
    for (auto _ : state) {
        const auto t = Sat::now();
        ado::TADOQuery q(nullptr, QStringLiteral("qStavke"));
        q.SetConnection(&c());
        ledger::knjizenje::PostaviKarticuPartnera(q, knjiga->ro, knjiga->konto, knjiga->partner, od, do_);
        q.Open();
        // The fixture leaves partner 1 with 502 items in the year, 2 on the small voucher and 500
        // from puno. The row count is reported, not checked.
        redaka = q.RecordCount();
        vremena.push_back(ms(t));
        state.SetIterationTime(vremena.back() / 1000.0);
    }
    state.counters["items_total"] = c().ExecuteScalar("SELECT count(*) FROM FinancijskoStavke").toDouble();
    state.counters["card_rows"] = redaka;
    state.counters["p99_ms"] = testsupport::p99(vremena);
}
BENCHMARK(BM_PartnerCard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is made, which picks its platform then; a value already in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs noBlockingDialogs;
    benchmark::Initialize(&argc, argv);
    // Made after the neutral hooks, so that the connection and entity hooks set by its constructor
    // come last.
    Knjiga k;
    knjiga = &k;
    k.puno(1000000);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
