// The depreciation of a year over 10,000 fixed assets of one entity in three groups, each put
// into use in 2024 with that year's depreciation posted, every tenth upgraded under its own
// identifier and every seventh given a value increase within 2025: the run for months 1 to 12
// into the work table (BM_DepreciationRun), with the database server's processor time.
#include "assets/Amortizacija.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ProcesorPosluzitelja.h"
#include "testsupport/TestDatabase.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Sets both how many assets are generated and the fewest rows a run must return.
constexpr int kSredstava = 10000;
// The key of the benchmark's entity, filled by prepare() and read by the timed run.
QString ro;

void prepare() {
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Osnovna sredstva"), QString::fromLatin1(o));
    ado::TADOConnection& v = testsupport::connOwner();
    // The currency and the kind of book are added only if missing, since the inserts below look
    // them up by name.
    v.Execute(
        "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) SELECT 'Euro', '€', 'EUR' WHERE NOT EXISTS "
        "(SELECT 1 FROM Valute WHERE Naziv = 'Euro')");
    v.Execute(
        "INSERT INTO OsnovnaVrsteKnjiga (Naziv) SELECT 'Osnovno sredstvo' WHERE NOT EXISTS (SELECT 1 FROM "
        "OsnovnaVrsteKnjiga WHERE Naziv = 'Osnovno sredstvo')");
    ado::TADOConnection& c = testsupport::connMain();
    c.CommandTimeout = 1800;
    ro = c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench OS d.o.o.') RETURNING ID")
             .toString();
    const QString r = "'" + QString(ro).remove('{').remove('}') + "'::uuid";
    c.Execute(
        "INSERT INTO OsnovnaKnjige (Naziv, VrstaKnjigeID, ValutaID) SELECT 'Bench knjiga', (SELECT ID FROM "
        "OsnovnaVrsteKnjiga WHERE Naziv = 'Osnovno sredstvo'), (SELECT ID FROM Valute WHERE Naziv = 'Euro' "
        "LIMIT 1)");
    c.Execute(
        "INSERT INTO OsnovnaAmortizacijskeSkupine (Naziv, Stopa) VALUES ('Bench 25', 25), ('Bench 50', 50), "
        "('Bench 20', 20)");
    // The number i becomes InventurniBroj, from which the later inserts derive dates, amounts and
    // choices. The group is element 1 + i % 3: i = 1 takes 'Bench 50' and i = 3 takes 'Bench 25'.
    c.Execute("INSERT INTO OsnovnaZaglavlja (RadnaOrganizacijaID, KnjigaID, Naziv, InventurniBroj, "
              "ObracunAmortizacije, "
              "AmortizacijskaSkupinaID) SELECT " +
              r +
              ", (SELECT ID FROM OsnovnaKnjige WHERE Naziv = 'Bench knjiga'), 'Sredstvo ' || i, i, 1, "
              "(SELECT ID FROM "
              "OsnovnaAmortizacijskeSkupine WHERE Naziv = (ARRAY['Bench 25', 'Bench 50', 'Bench 20'])[1 + i "
              "% 3]) FROM "
              "generate_series(1, " +
              QString::number(kSredstava) + ") i");
    // Dates run from 1 January to 26 October 2024, before the depreciation line of 31 December.
    // Asset 100 costs 1000 + 137 = 1137.00.
    c.Execute(
        "INSERT INTO OsnovnaStavke (ZaglavljeID, RedniBroj, Datum, VeznaOznaka, Kolicina, "
        "NabavniDugovniIznos) "
        "SELECT ID, 1, DATE '2024-01-01' + (InventurniBroj % 300), 1, 1, 1000 + InventurniBroj * 1.37 FROM "
        "OsnovnaZaglavlja WHERE RadnaOrganizacijaID = " +
        r);
    // A flat 100 for each asset, not worked out from its rate or date.
    c.Execute("INSERT INTO OsnovnaStavke (ZaglavljeID, RedniBroj, Datum, VeznaOznaka, IspravakPotrazniIznos) "
              "SELECT ID, "
              "2, DATE '2024-12-31', 1, 100 FROM OsnovnaZaglavlja WHERE RadnaOrganizacijaID = " +
              r);
    // Identifier 2 sets the upgrade apart from the asset; 1,000 assets get one.
    c.Execute("INSERT INTO OsnovnaStavke (ZaglavljeID, RedniBroj, Datum, VeznaOznaka, NabavniDugovniIznos) "
              "SELECT ID, 3, "
              "DATE '2025-05-20', 2, 250 FROM OsnovnaZaglavlja WHERE RadnaOrganizacijaID = " +
              r + " AND InventurniBroj % 10 = 0");
    // Identifier 1 adds the increase to the asset itself, for 1,428 assets. Multiples of 70 have
    // both this line and the upgrade.
    c.Execute("INSERT INTO OsnovnaStavke (ZaglavljeID, RedniBroj, Datum, VeznaOznaka, NabavniDugovniIznos) "
              "SELECT ID, 4, "
              "DATE '2025-08-05', 1, 400 FROM OsnovnaZaglavlja WHERE RadnaOrganizacijaID = " +
              r + " AND InventurniBroj % 7 = 0");
    // Refreshes the planner's statistics after the bulk inserts, so the timed queries are not
    // planned on stale row counts.
    c.Execute("ANALYZE");
}

void BM_DepreciationRun(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    assets::Razdoblje r;
    r.godina = 2025;
    std::vector<double> ms;
    int redova = 0;
    const testsupport::ProcesorPosluzitelja posluzitelj(c);
    // The server's time is read once before and once after the loop, so it covers the runs
    // together and is divided by their number below.
    const double cpu0 = posluzitelj.ms();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Each run overwrites the count, so the check below looks at the last one.
        redova = assets::Obracunaj(c, ro, r);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    const double cpu = posluzitelj.ms() - cpu0;
    // More rows than assets are accepted, fewer are an error.
    if (redova < kSredstava)
        state.SkipWithError("not every asset has its row");
    std::sort(ms.begin(), ms.end());
    // With five runs this is the third of the sorted times, so one slow run does not shift it. The
    // fixed iteration count also keeps the list from being empty.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["rows"] = redova;
    state.counters["server_cpu_ms"] = cpu / static_cast<double>(ms.size());
}
BENCHMARK(BM_DepreciationRun)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
    benchmark::Initialize(&argc, argv);
    // The data is prepared before any benchmark runs, because the timed function expects ro to be
    // set and does not fill anything itself.
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
