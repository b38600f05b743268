// The goods reports over 1,000,000 document lines of one year: 10,000 documents of 100 lines
// (5,000 receipts and 5,000 issue notes) over 1,000 goods items, every item on 1,000 lines.
// BM_StockCard: one item's card of the whole year at purchase price (the statement with its
// opening and running sums, the page written to the report file); goal under 100 ms.
// BM_InventoryBook: the inventory book of the year, one row per document; goal under 2 s.
#include "framework/izvjestaj/ReportEnvironment.h"
#include "goods/izvjestaji/KarticaRobe.h"
#include "goods/izvjestaji/KnjigaPopisa.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// These sizes must divide evenly: 1,000 goods over documents of 100 lines means ten consecutive
// documents cover the whole range of goods once, so 10,000 documents give each item 1,000 lines.
constexpr int kRobe = 1000, kDokumenata = 10000, kStavki = 100;
// Filled by prepare(), so it has to run before the benchmarks, which take ro as their filter.
QString ro, pj;

void prepare(const QString& program) {
    ado::TADOConnection& c = testsupport::connMain();
    ado::TADOConnection& v = testsupport::vlasnikVeze(c);
    v.CommandTimeout = 0; // the fixture's million lines take their time
    // Appends RETURNING ID to the text, so the statement passed in must be a single-row INSERT
    // without a closing semicolon.
    const auto id = [&v](const QString& sql) { return v.ExecuteScalar(sql + " RETURNING ID").toString(); };
    ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench')");
    pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" + ro +
            "', 'Skladište', 'S1')");
    const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Primke')");
    const QString primka = id("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Ulazni, Dugovni) "
                              "VALUES ('Primka', 'PRI', '" +
                              klasa + "', 1, 1)");
    const QString izdatnica =
        id("INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, Izlazni, Potrazni) "
           "VALUES ('Izdatnica', 'IZD', '" +
           klasa + "', 1, 1)");
    const QString partner = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Partner')");
    // The key is computed from the item number instead of being generated, so the document lines
    // and BM_StockCard can work out an item's ID again without a lookup. Numbers run from 0 to
    // 999.
    v.Execute(
        QStringLiteral("INSERT INTO FakturiranjeRoba (ID, Naziv, Oznaka, Roba) SELECT md5('r' || i)::uuid, "
                       "'Roba ' || i, 'R' || i, 1 FROM generate_series(0, %1) i")
            .arg(kRobe - 1));
    // Even h becomes a receipt and odd h an issue note. Dates wrap after a year: h = 364 falls on
    // 31 December and h = 365 on 1 January again. QString::arg does not treat %% as an escape, so
    // the final replace turns it into the single % of SQL's modulo.
    v.Execute(
        QStringLiteral(
            "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID, Broj, Datum, PoslovniPartnerID) SELECT md5('z' || h)::uuid, '%1', "
            "'%2', CASE WHEN h %% 2 = 0 THEN '%3'::uuid ELSE '%4'::uuid END, h + 1, date '2026-01-01' + "
            "(h %% 365), '%5' FROM generate_series(0, %6) h")
            .arg(ro, pj, primka, izdatnica, partner)
            .arg(kDokumenata - 1)
            .replace("%%", "%"));
    // The goods number is (h * 100 + n) % 1000: document h = 12 at n = 7 gives 1207 % 1000, item
    // 207. A CASE without ELSE yields NULL, so a receipt line leaves the issue columns empty and
    // the reverse. Amounts are written ready-made and must agree with quantity times price: 10 *
    // 4.5 = 45 and 2 * 4.5 = 9. The chained arg calls fill the lowest remaining marker, so their
    // order matters.
    v.Execute(
        QStringLiteral(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
            "UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, IzlaznaKolicina, IzlaznaNabavnaCijena, "
            "IzlaznaNabavnaCijenaIznos, IzlazniIznos, PorezNaDodanuVrijednostPosto) SELECT md5('z' || "
            "h)::uuid, n + 1, md5('r' || ((h * %1 + n) %% %2))::uuid, CASE WHEN h %% 2 = 0 THEN 10 END, "
            "CASE WHEN h %% 2 = 0 THEN 4.5 END, CASE WHEN h %% 2 = 0 THEN 45 END, CASE WHEN h %% 2 = 1 THEN "
            "2 END, CASE WHEN h %% 2 = 1 THEN 4.5 END, CASE WHEN h %% 2 = 1 THEN 9 END, CASE WHEN h %% 2 = "
            "1 THEN 12.5 END, 25 FROM generate_series(0, %3) h CROSS JOIN generate_series(0, %4) n")
            .arg(kStavki)
            .arg(kRobe)
            .arg(kDokumenata - 1)
            .arg(kStavki - 1)
            .replace("%%", "%"));
    // Gives the planner statistics of the loaded tables; without them the first reports could be
    // planned on stale row counts.
    v.Execute("ANALYZE FakturiranjeZaglavlja; ANALYZE FakturiranjeStavke; ANALYZE FakturiranjeRoba; ANALYZE "
              "FakturiranjeDokumenti");
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    QDir(program).mkdir("izvjestaji");
    env.programFolder = program + "/";
    env.userName = "bench";
    env.connection = &c;
    // Needs no capture because ro has static storage; it is read at the time of the call.
    env.currentEntityId = [] { return ro; };
}

void BM_StockCard(benchmark::State& state) {
    goods::izvjestaji::ParametriKartice p;
    p.RadnaOrganizacijaID = ro;
    p.modul = QStringLiteral("Skladišno poslovanje");
    p.od = QDate(2026, 1, 1);
    p.do_ = QDate(2026, 12, 31);
    // The same md5 formula as in prepare(); a change to one must be made in the other. Item 7
    // stands at n = 7 of documents h = 0, 10, 20 and so on, all even, so its 1,000 lines are
    // receipts.
    p.robaID = testsupport::connMain().ExecuteScalar("SELECT md5('r' || 7)::uuid").toString();
    p.robaOpis = QStringLiteral("Roba 7");
    for (auto _ : state)
        goods::izvjestaji::IspisiKarticu(testsupport::connMain(), nullptr, p, false);
    state.counters["lines"] = kDokumenata * kStavki;
    state.counters["itemLines"] = kDokumenata * kStavki / kRobe;
}
// A fixed count replaces the library's own search for a number of iterations.
BENCHMARK(BM_StockCard)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_InventoryBook(benchmark::State& state) {
    goods::izvjestaji::FiltriRobe f;
    f.RadnaOrganizacijaID = ro;
    f.od = QDate(2026, 1, 1);
    f.do_ = QDate(2026, 12, 31);
    // The dialog's kinds: every one but "Usluga".
    for (int k = 1; k < goods::izvjestaji::kVrsta; ++k)
        f.vrste[k] = true;
    for (auto _ : state)
        goods::izvjestaji::IspisiKnjiguPopisa(testsupport::connMain(), nullptr, f, false);
    state.counters["lines"] = kDokumenata * kStavki;
    state.counters["documents"] = kDokumenata;
}
BENCHMARK(BM_InventoryBook)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    // Lives until main returns, so it covers the preparation and the benchmarks alike.
    testsupport::ScriptedDialogs noBlockingDialogs;
    noBlockingDialogs.allowUnscriptedNotices(true);
    benchmark::Initialize(&argc, argv);
    // The directory is deleted when this object goes out of scope, so it has to outlive the
    // benchmark run that uses its path.
    QTemporaryDir program;
    prepare(program.path());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testsupport::dropSuiteObjects();
    return 0;
}
