// The analysis by customers and goods over 1,000,000 sales lines (10,000 invoices of 100 lines
// for 200 customers, each buying 100 of 1,000 goods items in 20 classifiers), grouped by
// classifier, at the purchase value stored on the lines: the one grouped statement, the walk of
// its 20,000 rows and the HTML page written to the report file; goal under 0.5 s. The same run
// times the bare aggregate of the same lines (their amounts and purchase values summed by
// customer and goods, nothing joined or written) and reports the report's ratio to it.
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/analize/AnalizaPoKupcimaIRobi.h"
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

namespace {

constexpr int kRobe = 1000, kKupaca = 200, kDokumenata = 10000, kStavki = 100;
QString ro;

void prepare(const QString& program) {
    ado::TADOConnection& c = testsupport::connMain();
    ado::TADOConnection& v = testsupport::vlasnikVeze(c);
    v.CommandTimeout = 0; // the fixture's million lines take their time
    const auto id = [&v](const QString& sql) { return v.ExecuteScalar(sql + " RETURNING ID").toString(); };
    ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench')");
    const QString pj =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" + ro +
           "', 'Prodaja', 'P1')");
    const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
    const QString racun =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, Potrazni) VALUES ('Račun', '" +
           klasa + "', 1, 1)");
    const QString namjena =
        id("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Maloprodaja', 1, 1)");
    const auto sql = [&v](QString s) { v.Execute(s.replace("%%", "%")); };
    sql("INSERT INTO FakturiranjeKlasifikatori (ID, Oznaka, Naziv) SELECT md5('bk' || i)::uuid, 'BK' || "
        "lpad(i::text, 2, "
        "'0'), 'Klasa ' || i FROM generate_series(0, 19) i");
    sql(QStringLiteral(
            "INSERT INTO FakturiranjeRoba (ID, Naziv, Oznaka, KlasifikatorID, Roba) SELECT md5('br' || "
            "i)::uuid, "
            "'Roba ' || i, 'R' || i, md5('bk' || (i %% 20))::uuid, 1 FROM generate_series(0, %1) i")
            .arg(kRobe - 1));
    sql(QStringLiteral(
            "INSERT INTO PoslovniPartneri (ID, Naziv1) SELECT md5('bp' || i)::uuid, 'Kupac ' || i FROM "
            "generate_series(0, %1) i")
            .arg(kKupaca - 1));
    sql(QStringLiteral("INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                       "DokumentFakturiranjaID, PoslovniPartnerID, Broj, Datum) SELECT md5('bz' || h)::uuid, "
                       "'%1', '%2', "
                       "'%3', md5('bp' || (h %% %4))::uuid, h + 1, date '2026-01-01' + (h %% 300) FROM "
                       "generate_series(0, "
                       "%5) h")
            .arg(ro, pj, racun)
            .arg(kKupaca)
            .arg(kDokumenata - 1));
    // Customer c buys the goods 5c .. 5c + 99 (modulo the goods), each line at 25 % or 5 %. The
    // lines' own triggers (the checks of a document being edited) are the owner's to hold off
    // while the fixture loads a million lines at once.
    v.Execute("ALTER TABLE FakturiranjeStavke DISABLE TRIGGER USER");
    sql(QStringLiteral(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, NamjenaID, IzlaznaKolicina, IzlaznaCijena, "
            "IzlazniIznos, PorezNaDodanuVrijednostPosto, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos, "
            "Popust1) SELECT md5('bz' || h)::uuid, md5('br' || (((h %% %1) * 5 + n) %% %2))::uuid, '%3', 2, "
            "6.25, 12.5, CASE WHEN n %% 2 = 0 THEN 25 ELSE 5 END, 4, 8, n %% 10 FROM generate_series(0, %4) "
            "h "
            "CROSS JOIN generate_series(0, %5) n")
            .arg(kKupaca)
            .arg(kRobe)
            .arg(namjena)
            .arg(kDokumenata - 1)
            .arg(kStavki - 1));
    v.Execute("ALTER TABLE FakturiranjeStavke ENABLE TRIGGER USER");
    // Every table the statement reads has its statistics, the small ones (document kinds and classes, units,
    // purposes) too, as a database has them once the statistics service has run or autovacuum has analyzed
    // them (a table of a few rows changed fewer than fifty times it never does); those estimates decide how
    // the planner spreads the lines over its processes.
    v.Execute("ANALYZE FakturiranjeZaglavlja; ANALYZE FakturiranjeStavke; ANALYZE FakturiranjeRoba; ANALYZE "
              "PoslovniPartneri; ANALYZE FakturiranjeKlasifikatori; ANALYZE FakturiranjeDokumenti; ANALYZE "
              "FakturiranjeKlaseDokumenata; ANALYZE "
              "FakturiranjeNamjene; ANALYZE FakturiranjePoslovneJedinice");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    QDir(program).mkdir("izvjestaji");
    env.programFolder = program + "/";
    env.userName = "bench";
    env.connection = &c;
    env.currentEntityId = [] { return ro; };
}

void BM_AnalysisByCustomersAndGoods(benchmark::State& state) {
    sales::analize::ParametriKupacRoba p;
    p.RadnaOrganizacijaID = ro;
    p.od = QDate(2026, 1, 1);
    p.do_ = QDate(2026, 12, 31);
    p.osnova = reports::OsnovaNabavneCijene::Nabavna;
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
        sales::analize::IspisiAnalizuPoKupcimaIRobi(testsupport::connMain(), nullptr, p);
        posluziteljMs += posluzitelj.ms() - prije;
        vremena.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    state.counters["server_cpu_ms"] = posluziteljMs / static_cast<double>(state.iterations());
    // The yardstick: the period's lines of the entity summed by customer and goods with nothing
    // else, best of three in this run. The outer query reads the sums: a sum that nothing reads is
    // left out by the planner, which then only groups the lines.
    const QString gola =
        QStringLiteral(
            "SELECT count(*), sum(a.Iznos), sum(a.Nabavni), sum(a.Kolicina) FROM (SELECT "
            "z.PoslovniPartnerID, s.RobaID, sum(s.IzlazniIznos) AS Iznos, "
            "sum(s.IzlaznaNabavnaCijena * s.IzlaznaKolicina) AS Nabavni, sum(s.IzlaznaKolicina) AS "
            "Kolicina FROM "
            "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
            "z.RadnaOrganizacijaID = %1 AND z.Datum >= %2 AND z.Datum < %3 GROUP BY "
            "z.PoslovniPartnerID, s.RobaID) a")
            .arg(rtl::QuotedStr(ro), rtl::QuotedStr(p.od.toString(Qt::ISODate)),
                 rtl::QuotedStr(p.do_.addDays(1).toString(Qt::ISODate)));
    const double golo = testsupport::najboljeMs(3, [&] { testsupport::connMain().ExecuteScalar(gola); });
    state.counters["bare_sql_ms"] = golo;
    if (golo > 0)
        state.counters["ratio_to_bare"] = testsupport::median(vremena) / golo;
    const QString mapa = qEnvironmentVariable("WELMO_BENCH_IZLAZ");
    if (!mapa.isEmpty()) {
        const QString kopija = mapa + QStringLiteral("/analiza-po-kupcima-i-robi.html");
        QFile::remove(kopija);
        if (!QFile::copy(framework::izvjestaj::reportEnvironment().reportFile(false), kopija))
            state.SkipWithError("the output folder cannot be written");
    }
    state.counters["lines"] = kDokumenata * kStavki;
}
BENCHMARK(BM_AnalysisByCustomersAndGoods)->Unit(benchmark::kMillisecond)->Iterations(3);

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
