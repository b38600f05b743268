// Ledger items written one by one through the data layer, and the ledger document search over
// 1,000,000 items.
#include "framework/Upit.h"
#include "ledger/UvidKnjizenja.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kUnos = 100000;
constexpr int kStavaka = 1000000;
// Empty until prepare has run, so main calls it before any benchmark.
QString ro, dokument, partner, konto, partnerUnosa, kontoUnosa;

// The bookkeeper who searches and posts: a program user made by KreirajKorisnika, on a
// connection of its own (the owner only makes the data).
std::unique_ptr<ado::TADOConnection> knjigovodja;

// Usable only between the end of prepare and the reset in main; outside that span the pointer is
// null.
ado::TADOConnection& korisnik() {
    return *knjigovodja;
}

// Turns a key into a quoted SQL literal without braces, so {ab-12} becomes 'ab-12'. Quotes inside
// are not doubled, so it serves for keys and not for free text.
QString lit(const QString& id) {
    return "'" + QString(id).remove('{').remove('}') + "'";
}

void prepare() {
    ado::TADOConnection& c = testsupport::connMain();
    // Making a million items takes longer than a statement of the program may.
    c.CommandTimeout = 1800;
    ro = c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench d.o.o.') RETURNING ID")
             .toString();
    const QString vrsta =
        c.ExecuteScalar("INSERT INTO VrsteKonta (Naziv) VALUES ('Analitički') RETURNING ID").toString();
    c.Execute("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID) SELECT (1200 + i)::text, 'Konto ' || i, " +
              lit(vrsta) + " FROM generate_series(0, 39) i");
    dokument = c.ExecuteScalar(
                    "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('Temeljnica') RETURNING ID")
                   .toString();
    c.Execute("INSERT INTO PoslovniPartneri (Naziv1) SELECT 'Partner ' || i FROM generate_series(1, 5000) i");
    // 20,000 vouchers over three years, 50 items each, partners and accounts spread over them.
    c.Execute(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) SELECT " +
        lit(ro) + ", " + lit(dokument) +
        ", DATE '2023-01-01' + (i % 1095), i FROM generate_series(1, 20000) i");
    // This and the next two tables number vouchers, partners and accounts from 1 without gaps, so
    // the item insert can reach them by plain arithmetic.
    c.Execute("CREATE TEMP TABLE bz AS SELECT ID, row_number() OVER (ORDER BY Broj) AS n FROM "
              "FinancijskoZaglavlja");
    // Names sort as text, so n is a position and not the number in the name: 'Partner 10' comes
    // before 'Partner 2'.
    c.Execute(
        "CREATE TEMP TABLE bp AS SELECT ID, row_number() OVER (ORDER BY Naziv1) AS n FROM PoslovniPartneri");
    c.Execute("CREATE TEMP TABLE bk AS SELECT ID, row_number() OVER (ORDER BY Konto) AS n FROM KontniPlan");
    // Each g from 0 to 999,999 gives one item, hence kStavaka - 1 as the inclusive end. For g = 76
    // that is voucher 76 / 50 + 1 = 2, item number 27, partner 77, account 37 and, as g is even, a
    // debit of 100 + 76 = 176; odd values go to credit.
    c.Execute(
        QString(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Opis, "
            "Dugovni,"
            " Potrazni) SELECT z.ID, g % 50 + 1, k.ID, p.ID, 'Račun ' || g, CASE WHEN g % 2 = 0 THEN 100 + g "
            "% 900"
            " ELSE 0 END, CASE WHEN g % 2 = 1 THEN 100 + g % 900 ELSE 0 END FROM generate_series(0, %1) g"
            " JOIN bz z ON z.n = g / 50 + 1 JOIN bp p ON p.n = g % 5000 + 1 JOIN bk k ON k.n = g % 40 + 1")
            .arg(kStavaka - 1));
    // PostgreSQL refuses VACUUM inside a transaction block, and several statements sent as one
    // text count as one, so each table has a call of its own.
    testsupport::connOwner().Execute("VACUUM ANALYZE FinancijskoStavke");
    testsupport::connOwner().Execute("VACUUM ANALYZE FinancijskoZaglavlja");
    partner = c.ExecuteScalar("SELECT ID FROM bp WHERE n = 77").toString();
    // Partner 77 posts to account 37 (g % 5000 = 76, so g % 40 = 36).
    konto = c.ExecuteScalar("SELECT ID FROM bk WHERE n = 37").toString();
    // The items written one by one go to another partner and account than the search reads.
    partnerUnosa = c.ExecuteScalar("SELECT ID FROM bp WHERE n = 4999").toString();
    // Partner 4999 has this account in the made data too: 4998 % 40 = 38.
    kontoUnosa = c.ExecuteScalar("SELECT ID FROM bk WHERE n = 39").toString();
    // Logins are shared by the whole database server, so the process ID keeps the names of
    // separate runs apart.
    const QString ime = "bench_knjigovodja_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Bench-1");
    // The bookkeeper's rights on the ledger, as the users screen gives them: a login alone may
    // read and write nothing.
    for (const char* op : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Financijsko knjigovodstvo"), op);
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Bench-1";
    knjigovodja = std::make_unique<ado::TADOConnection>();
    knjigovodja->Open(p);
}

// The search runs on the million items as made (before the insert benchmark adds its own).
void BM_AccountSearch(benchmark::State& state) {
    ado::TADOConnection& c = korisnik();
    ledger::KriterijUvida k;
    k.RadnaOrganizacijaID = ro;
    // This partner has one item in every 5,000, so 200 of the million, and all of them are on the
    // account chosen below; only the dates narrow the result further.
    k.PoslovniPartnerID = partner;
    k.SviDatumi = false;
    k.OdDatuma = "01.01.2024";
    k.DoDatuma = "31.12.2025";
    k.SvaKonta = false;
    k.KontoID = konto;
    k.Opis = "Račun";
    std::vector<double> ms;
    int redova = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ado::TADOQuery q;
        q.SetConnection(&c);
        ledger::PripremiUvid(q, k);
        q.Open();
        redova = q.RecordCount();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    // A search that finds nothing would be fast and look like a good result.
    if (redova == 0)
        state.SkipWithError("the search found nothing");
    std::sort(ms.begin(), ms.end());
    // With 20 runs this takes index 10, the higher of the two middle values.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["rows"] = redova;
    state.counters["items"] = kStavaka;
}
BENCHMARK(BM_AccountSearch)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LedgerItemsInsert(benchmark::State& state) {
    ado::TADOConnection& c = korisnik();
    // Each repetition writes vouchers of its own: a voucher number is unique per entity, kind and
    // year.
    static int ponavljanje = 0;
    // The first call takes numbers 100000 to 100999 and the next starts at 101000, all above the
    // 20,000 numbers used by prepare.
    const int prviBroj = 100000 + 1000 * ponavljanje++;
    std::vector<QString> zaglavlja;
    for (int i = 0; i < 1000; ++i)
        zaglavlja.push_back(framework::Skalar(c,
                                              "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, "
                                              "DokumentKnjizenjaID, Datum, Broj) VALUES (CAST(:RO AS uuid), "
                                              "CAST(:D AS uuid), DATE '2026-02-01', :B) RETURNING ID",
                                              {{"RO", ro}, {"D", dokument}, {"B", prviBroj + i}})
                                .toString());
    std::vector<double> poStavci;
    poStavci.reserve(kUnos);
    for (auto _ : state) {
        for (int i = 0; i < kUnos; ++i) {
            QElapsedTimer t;
            t.start();
            // Consecutive items go to different vouchers: i = 2345 goes to zaglavlja[345] as item
            // 3, and each voucher ends with items 1 to 100. Amounts travel as text and are cast to
            // numeric, so no binary rounding enters.
            framework::Izvrsi(
                c,
                "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                "Opis, Dugovni, Potrazni) VALUES (CAST(:Z AS uuid), :RB, CAST(:K AS uuid), "
                "CAST(:P AS uuid), :O, CAST(:DU AS numeric), CAST(:PO AS numeric))",
                {{"Z", zaglavlja[static_cast<std::size_t>(i % 1000)]},
                 {"RB", i / 1000 + 1},
                 {"K", kontoUnosa},
                 {"P", partnerUnosa},
                 {"O", QStringLiteral("Stavka %1").arg(i)},
                 {"DU", i % 2 ? "0" : "125.50"},
                 {"PO", i % 2 ? "125.50" : "0"}});
            poStavci.push_back(static_cast<double>(t.nsecsElapsed()) / 1e3);
        }
    }
    // Puts only the middle element in its place, which is enough for a median and cheaper than
    // sorting 100,000 values.
    std::nth_element(poStavci.begin(), poStavci.begin() + static_cast<long>(poStavci.size() / 2),
                     poStavci.end());
    state.counters["median_item_us"] = poStavci[poStavci.size() / 2];
    state.counters["items"] = kUnos;
}
// One iteration only: the vouchers are made once per call, so a second pass would write the same
// item numbers into them again.
BENCHMARK(BM_LedgerItemsInsert)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs tiho;
    tiho.allowUnscriptedNotices(true);
    benchmark::Initialize(&argc, argv);
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closed before the suite's objects are dropped, so the bookkeeper's session is no longer open
    // on them, and while the application object still exists.
    knjigovodja.reset();
    testsupport::dropSuiteObjects();
    return 0;
}
