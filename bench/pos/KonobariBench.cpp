// The waiters' server under load from wrk over loopback: 8 connections for 10 seconds on a
// catalogue endpoint (the goods with their current prices, and the full list with the kitchen
// messages) of a catalogue of 20 groups and 400 goods, every request checked as a paired
// device's with a known waiter, after two unmeasured seconds. Counters: requests per second, the 99th
// percentile latency, 5xx answers and connection errors.
#include "fiskal/TKWF.h"
#include "pos/konobari/POSHttpServer.h"
#include "pos/konobari/UredjajiKonobara.h"
#include "pos/konobari/UslugeKonobara.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Puts load on the waiters' server, which runs in this process, from a separate wrk process, and
// turns the one line printed by a Lua script into benchmark counters. KonobariBlagajna fills the
// database, starts the server and pairs a device once; both endpoints are then measured against
// it. In the script each wrk thread has its own Lua state and counts in its own globals, which
// done() reads through the thread list kept by setup() and adds up. The device's secret reaches
// the script through an environment variable. BM_KonobariWrk parses the "WELMO key=value" line, so
// its keys must match on both sides.
const char* const kWrkKonobari = R"(
wrk.headers["Authorization"] = "Bearer " .. os.getenv("WELMO_UREDJAJ")
wrk.headers["X-Konobar"] = "11"
local threads = {}
function setup(thread) table.insert(threads, thread) end
function init(args) s5xx = 0; sArtikli = 0 end
function response(status, headers, body)
  if status >= 500 then s5xx = s5xx + 1 end
  if string.find(body, "Artikl 1", 1, true) then sArtikli = sArtikli + 1 end
end
function done(summary, latency, requests)
  local a, b = 0, 0
  for _, t in ipairs(threads) do a = a + t:get("s5xx"); b = b + t:get("sArtikli") end
  io.write(string.format("WELMO rps=%.1f p99us=%d s5xx=%d artikli=%d greske=%d\n",
    summary.requests / (summary.duration / 1e6), latency:percentile(99), a, b,
    summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout))
end
)";

// The constructor does all the work and its order matters: the rows first, then the hooks, the
// server, the till's data and at last the pairing, which needs the ids of the earlier steps. tajna
// is the secret that requests send as their bearer token.
struct KonobariBlagajna {
    QString tajna;
    KonobariBlagajna() {
        auto& c = testsupport::connMain();
        const QString pj =
            c.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana') RETURNING ID")
                .toString();
        const QString jedinica =
            c.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, "
                            "Naziv) VALUES ('" +
                            pj + "', 'Kavana') RETURNING ID")
                .toString();
        // Identifikator '11' is the waiter named in the X-Konobar header. The 400 goods spread
        // evenly, 20 to a group, because OFFSET g % 20 walks through the 20 groups. Prices run
        // from 1.10 for g = 1 to 41.00 for g = 400. Goods whose Oznaka divides by 10 get the
        // message 'Bez leda', 40 in all, such as g = 10 with Oznaka 1010.
        c.Execute(
            "INSERT INTO FakturiranjeDjelatnici (Ime, Naziv, Identifikator, OIB, Oznaka) VALUES ('Ana', "
            "'Ana', '11', "
            "'12345678903', 'ANA');"
            "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Euro', 'EUR', '978');"
            "INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) SELECT ID, '2020-01-01', '2099-12-31' "
            "FROM "
            "Valute;"
            "INSERT INTO FakturiranjeKlasifikatori (Naziv, Oznaka, BrziPristup) SELECT 'Grupa ' || g, "
            "g::text, 'G' "
            "|| g FROM generate_series(1, 20) g;"
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, CijenaSPDV, CijenaSPDVEuro) SELECT "
            "'Artikl ' "
            "|| g, (1000 + g)::text, (SELECT ID FROM FakturiranjeKlasifikatori ORDER BY Naziv OFFSET g % 20 "
            "LIMIT 1), "
            "1 + g / 10.0, 1 + g / 10.0 FROM generate_series(1, 400) g;"
            "INSERT INTO FakturiranjeRobaAtributi (RobaID, Oznaka, Naziv) SELECT ID, 'P', 'Bez leda' FROM "
            "FakturiranjeRoba WHERE Oznaka::int % 10 = 0;");
        // Runs after the goods exist, since it selects from them. Goods with an even Oznaka get a
        // list price of 90 %, so g = 2 goes from 1.20 to 1.08, while the odd ones have no price
        // list row. The subselect for ZaglavljeID must yield a single row, which holds as long as
        // Valute has one currency.
        c.Execute(
            "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Vazeci, ValutaID, PoslovnaJedinicaID) "
            "SELECT 'Cjenik', 1, ID, '" +
            jedinica +
            "' FROM Valute;"
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, CijenaSPDV) "
            "SELECT "
            "(SELECT ID FROM FakturiranjeProdajniCjenikZaglavlja), ID, 1, CijenaSPDV * 0.9 FROM "
            "FakturiranjeRoba WHERE Oznaka::int % 2 = 0;");
        // Refreshes the planner's statistics after the bulk inserts, so queries are not planned on
        // figures from before them.
        testsupport::connOwner().Execute("ANALYZE");
        pos::konobari::UslugeKonobara& u = pos::konobari::uslugeKonobara();
        // The hooks are set before the server starts, so the first request already finds the
        // suite's connection parameters. The error hook does nothing, so no message from it can
        // hold up the run.
        u.ParametriVeze = [] { return testsupport::suiteParams(); };
        u.PrikaziGresku = [](const QString&) {};
        pos::konobari::OpcijeKonobara o;
        // Port 0 lets the system pick a free port, so the wrk addresses ask POSHttpServerPort()
        // for the real one.
        pos::konobari::TPOSHttpServer([](fiskal::TPOSHttpServerParametri& p) { p.Port = 0; }, o);
        const QString blagajnaID =
            c.ExecuteScalar("INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, Oznaka) VALUES ('" + pj +
                            "', 1) RETURNING ID")
                .toString();
        pos::konobari::TPodaciPOSBlagajne b;
        // The ids are passed on in braces and upper case, so one ending in "ab" ends in "AB}". The
        // pairing below uses these same three strings, which keeps the device and the till's data
        // in the same form.
        b.RadnaOrganizacijaID = "{" + pj.toUpper() + "}";
        b.PoslovnaJedinicaID = "{" + jedinica.toUpper() + "}";
        b.PosBlagajnaBlagajnaID = "{" + blagajnaID.toUpper() + "}";
        pos::konobari::PostaviPodatkePOSBlagajne(b);
        // The device every request comes from, paired with the till.
        tajna = pos::konobari::UpariUredjaj(c, "wrk", b.RadnaOrganizacijaID, b.PoslovnaJedinicaID,
                                            b.PosBlagajnaBlagajnaID);
    }
};

// The static fixture is built on the first call, before the timed loop, and shared by both
// arguments: 0 measures /api/allarticles, 1 measures /api/artikliFull.
void BM_KonobariWrk(benchmark::State& state) {
    static KonobariBlagajna blagajna;
    const char* putanja = state.range(0) == 0 ? "/api/allarticles" : "/api/artikliFull";
    QTemporaryDir dir;
    // wrk reads its script from disk, so the file is closed, and with that flushed, before wrk
    // starts. The folder is deleted when dir goes out of scope, after the last run.
    QFile skripta(dir.filePath("konobari.lua"));
    skripta.open(QIODevice::WriteOnly);
    skripta.write(kWrkKonobari);
    skripta.close();
    // Two unmeasured seconds first: the pool's connections opened, the catalogue read once.
    QProcessEnvironment okolina = QProcessEnvironment::systemEnvironment();
    okolina.insert("WELMO_UREDJAJ", blagajna.tajna);
    QProcess zagrijavanje;
    zagrijavanje.setProcessEnvironment(okolina);
    // The warm-up does not load the script, so the two headers that the script would set are given
    // with -H.
    zagrijavanje.start(
        "wrk", {"-t", "4", "-c", "8", "-d", "2s", "-H", "Authorization: Bearer " + blagajna.tajna, "-H",
                "X-Konobar: 11",
                QString("http://127.0.0.1:%1%2").arg(pos::konobari::POSHttpServerPort()).arg(putanja)});
    zagrijavanje.waitForFinished(30000);
    for (auto _ : state) {
        QProcess wrk;
        wrk.setProcessEnvironment(okolina);
        wrk.start("wrk",
                  {"-t", "4", "-c", "8", "-d", "10s", "--timeout", "5s", "--latency", "-s",
                   skripta.fileName(),
                   QString("http://127.0.0.1:%1%2").arg(pos::konobari::POSHttpServerPort()).arg(putanja)});
        // Covers a wrk that cannot be started, one still running after 60 seconds and one that
        // ends with a nonzero code. The limit leaves ample room over the 10-second run.
        if (!wrk.waitForFinished(60000) || wrk.exitCode() != 0) {
            state.SkipWithError("wrk did not run");
            return;
        }
        const QString izlaz = QString::fromUtf8(wrk.readAllStandardOutput());
        // wrk prints its own report to the same output, so the script's line is found by its
        // marker; the 6 added below is the length of "WELMO ".
        const qsizetype i = izlaz.indexOf("WELMO ");
        if (i < 0) {
            state.SkipWithError("no wrk summary");
            return;
        }
        QMap<QString, double> v;
        // Cuts the rest of that one line into pairs: "p99us=2100" becomes v["p99us"] = 2100 and is
        // reported as p99_ms = 2.1. A key that is not in the line reads as 0.
        for (const QString& par : izlaz.mid(i + 6).section('\n', 0, 0).split(' ', Qt::SkipEmptyParts))
            v[par.section('=', 0, 0)] = par.section('=', 1).toDouble();
        state.counters["rps"] = v["rps"];
        state.counters["p99_ms"] = v["p99us"] / 1000.0;
        state.counters["s5xx"] = v["s5xx"];
        state.counters["s_artiklima"] = v["artikli"];
        state.counters["greske_veze"] = v["greske"];
        // A high request rate means nothing if the answers are refusals. Those with status 4xx do
        // not count as s5xx, but they hold no "Artikl 1" either, so a run made only of them fails
        // on the second condition. Connection errors are just reported.
        if (v["s5xx"] > 0 || v["artikli"] == 0)
            state.SkipWithError("5xx answers, or no goods in the answers");
    }
    state.SetLabel(putanja);
}
// A single iteration is enough because wrk itself keeps the load up for 10 seconds; more would
// repeat the whole run.
BENCHMARK(BM_KonobariWrk)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The server stops before the database objects are dropped, so no request can still be using
    // them.
    pos::konobari::UgasiPOSHttpServer();
    testsupport::dropSuiteObjects();
    return 0;
}
