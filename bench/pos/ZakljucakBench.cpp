// The till day's closing over 10,000 receipts (figures, breakdowns, VAT per rate, cancelled
// receipts and the closing written), and the receipt register's first rows over 100,000
// receipts. Rows are made set-based once; each repetition reopens the day or the list.
#include "pos/registar/EvidencijaRacuna.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "pos/zakljucak/SaldoBlagajne.h"
#include "pos/zakljucak/ZakljucakBlagajne.h"
#include "testsupport/BenchStatistika.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using postest::g;

// Measures closing a till's day and opening the receipt register over rows that racuniBench()
// inserts with a few large statements. Both benchmarks use the one till from blagajnaBench(),
// created on first use, and prepare their rows in a static initialiser that runs once per process,
// ahead of the timed loop. They also share the receipts: the closing is registered first and adds
// 10,000, and the register then adds 90,000 to reach its 100,000.
postest::Blagajna& blagajnaBench() {
    static postest::Blagajna b(testsupport::connMain());
    return b;
}

// n receipts from number `od` on the day, two items each (25 % and 13 %), every tenth by card,
// every hundredth a storno; the kind is a cash-receipt kind.
void racuniBench(int od, int n, const QString& datum) {
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna& b = blagajnaBench();
    // racuniBench() runs ten times, so the class is inserted only when it is missing.
    c.Execute("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) SELECT 'Gotovinski računi' WHERE NOT EXISTS "
              "(SELECT 1 "
              "FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Gotovinski računi')");
    c.Execute("UPDATE FakturiranjeDokumenti SET KlasaID = (SELECT ID FROM FakturiranjeKlaseDokumenata WHERE "
              "Naziv = "
              "'Gotovinski računi' LIMIT 1) WHERE ID = " +
              g(b.dok));
    // Receipt 10 is paid 4.10 by card, receipt 11 is 4.10 in cash, and receipts 1 and 101 are
    // -4.10 in cash. A storno is never a card receipt, since i % 100 = 1 rules out i % 10 = 0. In
    // 10,000 receipts that makes 1,000 by card and 100 stornos. Keep the space after each modulo
    // sign: QString::arg() would take "%10" for a placeholder.
    c.Execute(
        QString(
            "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID, "
            "POSBlagajnaBlagajnaID, Datum, Broj, FakturiraID, Gotovina, Kartice, IznosUkupnoPotrazuje, "
            "NagradaKartice) SELECT %1, %2, %3, %4, '%5', i, %6, CASE WHEN i % 10 = 0 THEN 0 WHEN i % 100 = "
            "1 "
            "THEN -4.10 ELSE 4.10 END, CASE WHEN i % 10 = 0 THEN 4.10 ELSE 0 END, CASE WHEN i % 100 = 1 THEN "
            "-4.10 ELSE 4.10 END, CASE WHEN i % 50 = 0 THEN 0.50 ELSE 0 END FROM generate_series(%7, %8) i")
            .arg(g(b.ro), g(b.pj), g(b.dok), g(b.blagajna), datum, g(b.djelatnik))
            .arg(od)
            .arg(od + n - 1));
    // The two items, 1.60 and 2.50, add up to the 4.10 of the header; a storno turns quantity and
    // amount negative but keeps the price. The condition on till, number range and date must pick
    // only the headers of this call, or earlier receipts would get their items a second time.
    c.Execute(
        QString("INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaNaziv, IzlaznaKolicina, "
                "IzlaznaCijena, "
                "IzlazniIznos, PorezNaDodanuVrijednostPosto) SELECT z.ID, s.r, 'Artikl', CASE WHEN z.Broj % "
                "100 = 1 "
                "THEN -1 ELSE 1 END, s.c, CASE WHEN z.Broj % 100 = 1 THEN -s.c ELSE s.c END, s.p FROM "
                "POSBlagajnaZaglavlja z CROSS JOIN (VALUES (1, 1.60, 25), (2, 2.50, 13)) s(r, c, p) WHERE "
                "z.POSBlagajnaBlagajnaID = %1 AND z.Broj BETWEEN %2 AND %3 AND z.Datum = '%4'")
            .arg(g(b.blagajna))
            .arg(od)
            .arg(od + n - 1)
            .arg(datum));
    // Both tables have just grown by thousands of rows, so their statistics are renewed before
    // anything is measured. This goes through the owner's connection, as ANALYZE needs rights on
    // the table.
    testsupport::connOwner().Execute("ANALYZE POSBlagajnaZaglavlja");
    testsupport::connOwner().Execute("ANALYZE POSBlagajnaStavke");
}

void BM_TillClosing(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna& b = blagajnaBench();
    static const bool pripremljeno = [] {
        racuniBench(1, 10000, "2026-03-14");
        postest::Blagajna& bb = blagajnaBench();
        // The closing needs a status row for the day that is still open, so one is inserted with
        // Zakljucena = 0.
        testsupport::connMain().Execute(
            "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, "
            "Datum, Zakljucena, IznosPologa) VALUES (" +
            g(bb.pj) + ", " + g(bb.blagajna) + ", '2026-03-14', 0, 50)");
        return true;
    }();
    (void)pripremljeno;
    pos::zakljucak::UvjetiSalda u;
    u.RadnaOrganizacijaID = b.ro;
    u.PoslovnaJedinicaID = b.pj;
    u.BlagajnaID = b.blagajna;
    u.Datum = QDate(2026, 3, 14);
    u.zakljucak = true;
    for (auto _ : state) {
        // The figures are collected first because Zakljuci() needs bioZakljucen from them. Both
        // calls get the same conditions u, so what is closed is the day that was summed.
        pos::zakljucak::PodaciSalda p = pos::zakljucak::SaldoBlagajne(c).Prikupi(u);
        benchmark::DoNotOptimize(p.UkupnoPromet);
        if (pos::zakljucak::ZakljucakBlagajne(c).Zakljuci(u, p.bioZakljucen) !=
            pos::zakljucak::IshodZakljucka::Zakljucen)
            state.SkipWithError("the day was not closed");
        state.PauseTiming();
        // Opens the day again with the clock paused; otherwise the next repetition would start
        // from a closed day.
        testsupport::connOwner().Execute("UPDATE POSBlagajnaStatusiBlagajne SET Zakljucena = 0");
        state.ResumeTiming();
    }
}

void BM_ReceiptRegisterOpen(benchmark::State& state) {
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna& b = blagajnaBench();
    // Nine batches, a week apart, fall on 10 January to 7 March, so none lands on 14 March and the
    // day of the closing keeps its 10,000 receipts. Their numbers run from 20000 to 109999, clear
    // of the 1 to 10000 used there.
    static const bool pripremljeno = [] {
        // 100,000 receipts over a year, 10,000 of them on the closing's day.
        for (int dan = 0; dan < 9; ++dan)
            racuniBench(20000 + dan * 10000, 10000,
                        QDate(2026, 1, 10).addDays(dan * 7).toString("yyyy-MM-dd"));
        return true;
    }();
    (void)pripremljeno;
    // The range takes in the whole of 2026, so every receipt made here meets the conditions and
    // the register opens over the full set.
    pos::registar::UvjetiEvidencije u;
    u.RadnaOrganizacijaID = b.ro;
    u.DokumentFakturiranjaID = b.dok;
    u.OdDatuma = QDate(2026, 1, 1);
    u.DoDatuma = QDate(2026, 12, 31);
    // Guards the size the result is reported for: when a filter runs this benchmark alone, the
    // closing's receipts are absent, only 90,000 are there, and it is marked as failed.
    if (c.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt() < 100000)
        state.SkipWithError("fewer than 100,000 receipts");
    for (auto _ : state) {
        // A new model for each pass means that no rows from the previous opening are reused.
        pos::registar::ModelZaglavljaEvidencije m(c);
        m.Otvori(u);
        benchmark::DoNotOptimize(m.rowCount());
    }
}

// Registration order matters, as the benchmarks run in it and the register counts on the rows of
// the closing. With one iteration per repetition, each sample is one closing.
BENCHMARK(BM_TillClosing)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ComputeStatistics("p99", testsupport::p99)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(BM_ReceiptRegisterOpen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ComputeStatistics("p99", testsupport::p99)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::postaviNeutralneKuke();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The rows serve all repetitions of both benchmarks, so they are dropped only after the last
    // one.
    testsupport::dropSuiteObjects();
    return 0;
}
